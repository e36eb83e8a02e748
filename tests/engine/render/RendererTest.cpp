// The renderer's queue: ordering, batching rules and groups. These hold with
// or without a GL context (batches are counted either way).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Mat4.h"
#include "engine/base/RefPtr.h"
#include "engine/renderer/GLProgram.h"
#include "engine/renderer/ProgramCache.h"
#include "engine/renderer/ProgramState.h"
#include "engine/renderer/Renderer.h"
#include "engine/renderer/Shaders.h"
#include "engine/renderer/Texture2D.h"

using namespace engine;

namespace {

// The RefPtr holds a reference of its own, so release() gives up the one that came with new. The
// returned pointer is then the sole owner, and the texture goes away with the test.
RefPtr<Texture2D> tinyTexture() {
    unsigned char px[4] = {255, 255, 255, 255};
    RefPtr<Texture2D> t(new Texture2D());
    t->release();
    t->initWithData(px, 1, 1, true);
    return t;
}

// Just the four positions are set; the tests here look at where corners land and how many quads
// merge, not at colours or texture coordinates.
V3F_C4B_T2F_Quad unitQuad() {
    V3F_C4B_T2F_Quad q;
    q.bl.vertices = {0, 0, 0};
    q.br.vertices = {1, 0, 0};
    q.tl.vertices = {0, 1, 0};
    q.tr.vertices = {1, 1, 0};
    return q;
}

} // namespace

TEST(Renderer, StableSortByGlobalZ) {
    Renderer renderer;
    std::string order;
    std::vector<CustomCommand> cmds;
    // Sorted by z with ties in the order of adding: -1 gives b, e; 0 gives c, f; 1 gives a, d. An
    // unstable sort could swap the letters within a pair.
    const std::pair<float, char> entries[] = {{1, 'a'}, {-1, 'b'}, {0, 'c'}, {1, 'd'}, {-1, 'e'}, {0, 'f'}};
    cmds.reserve(std::size(entries));
    // A structured binding cannot be captured by name in C++17, hence the copy ch = ch. It also
    // gives each command its own letter after the loop moves on.
    for (auto [z, ch] : entries) cmds.emplace_back(z, [&order, ch = ch] { order += ch; });
    // Commands are queued by address, so this waits until the vector is complete and no growth can
    // move them.
    for (auto& c : cmds) renderer.addCommand(&c);
    renderer.render();
    EXPECT_EQ(order, "becfad");
    // The queue is empty afterwards.
    order.clear();
    renderer.render();
    EXPECT_EQ(order, "");
    // The list describes the latest render, so the empty second pass must replace the six commands
    // of the first.
    EXPECT_TRUE(renderer.getLastCommands().empty());
}

TEST(Renderer, BatchesQuadsThatShareTextureProgramAndBlend) {
    auto texA = tinyTexture();
    auto texB = tinyTexture();
    GLProgram* textured = ProgramCache::getInstance()->getGLProgram(ProgramCache::TEXTURE_COLOR_NO_MVP);
    GLProgram* other = ProgramCache::getInstance()->getGLProgram(ProgramCache::TEXTURE_COLOR);
    ASSERT_TRUE(textured && other);
    ProgramState* shared = ProgramState::getOrCreateWithGLProgram(textured);
    ProgramState* sharedOther = ProgramState::getOrCreateWithGLProgram(other);
    // Uses the same program as shared, but in a separate state that carries a uniform value. Both
    // quads of its case use this very state and still must not merge.
    RefPtr<ProgramState> withUniform = ProgramState::create(textured);
    withUniform->setUniformFloat("u_extra", 1.0f);

    struct Q {
        Texture2D* texture;
        ProgramState* state;
        BlendFunc blend;
        // Queues a custom command just ahead of this quad.
        bool customBefore;
    };
    struct Case {
        const char* name;
        std::vector<Q> quads;
        size_t batches;
    };
    const BlendFunc pm = BlendFunc::ALPHA_PREMULTIPLIED;
    // Merging looks at neighbours in the queue: textures A, B, A give 3 batches, since the two A
    // quads are not brought together. With a custom command before the second of three quads, the
    // first stands alone and the other two merge, giving 2; the custom command itself adds nothing
    // to the count.
    const Case cases[] = {
        {"same everything",
         {{texA.get(), shared, pm, false}, {texA.get(), shared, pm, false}, {texA.get(), shared, pm, false}},
         1},
        {"texture changes",
         {{texA.get(), shared, pm, false}, {texB.get(), shared, pm, false}, {texA.get(), shared, pm, false}},
         3},
        {"program changes", {{texA.get(), shared, pm, false}, {texA.get(), sharedOther, pm, false}}, 2},
        {"blend changes", {{texA.get(), shared, pm, false}, {texA.get(), shared, BlendFunc::ADDITIVE, false}}, 2},
        {"own uniforms never batch",
         {{texA.get(), withUniform.get(), pm, false}, {texA.get(), withUniform.get(), pm, false}},
         2},
        {"custom command flushes",
         {{texA.get(), shared, pm, false}, {texA.get(), shared, pm, true}, {texA.get(), shared, pm, false}},
         2},
    };
    const V3F_C4B_T2F_Quad quad = unitQuad();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Renderer renderer;
        // Both vectors get their full size up front and live past render(), because the renderer
        // is given pointers to their elements.
        std::vector<QuadCommand> quads(c.quads.size());
        std::vector<CustomCommand> customs(c.quads.size());
        for (size_t i = 0; i < c.quads.size(); ++i) {
            const Q& q = c.quads[i];
            if (q.customBefore) renderer.addCommand(&customs[i]);
            quads[i].init(0, q.texture, q.state, q.blend, &quad, 1, Mat4::IDENTITY);
            renderer.addCommand(&quads[i]);
        }
        renderer.render();
        EXPECT_EQ(renderer.getDrawnBatches(), c.batches);
        // Each quad counts as two triangles of three vertices, so three quads give 18 however they
        // were batched.
        EXPECT_EQ(renderer.getDrawnVertices(), c.quads.size() * 6);
    }
}

TEST(Renderer, QuadCommandTransformsOnTheCpuAndKeepsItsCopy) {
    V3F_C4B_T2F_Quad quad = unitQuad();
    QuadCommand cmd;
    // The scale applies first, then the translation: corner (1, 1) becomes (2, 3) and then (12,
    // 23).
    Mat4 mv = Mat4::createTranslation(10, 20, 0) * Mat4::createScale(2, 3, 1);
    cmd.init(0, nullptr, nullptr, BlendFunc::DISABLE, &quad, 1, mv);
    // Changing the source after init() must not reach the command, which has already stored its
    // transformed corners.
    quad.tr.vertices = {99, 99, 99};
    const auto& q = cmd.getQuads().at(0);
    EXPECT_FLOAT_EQ(q.bl.vertices.x, 10);
    EXPECT_FLOAT_EQ(q.bl.vertices.y, 20);
    EXPECT_FLOAT_EQ(q.tr.vertices.x, 12);
    EXPECT_FLOAT_EQ(q.tr.vertices.y, 23);
}

TEST(Renderer, GroupsRunAtTheirPlaceInTheParentQueue) {
    Renderer renderer;
    std::string order;
    CustomCommand before(0, [&] { order += 'a'; });
    // The values 5 and -5 order the two inner commands between themselves. If they were compared
    // with the parent queue, the result would be "wazx".
    CustomCommand inside1(5, [&] { order += 'x'; });
    CustomCommand inside0(-5, [&] { order += 'w'; });
    CustomCommand after(2, [&] { order += 'z'; });
    GroupCommand group;
    renderer.addCommand(&before);
    // init() comes before getRenderQueueId() is read below, and gives the group z 1, between
    // before at 0 and after at 2.
    group.init(1, &renderer);
    renderer.addCommand(&group);
    // From here until popGroup(), added commands go to the group's queue instead of the parent's.
    renderer.pushGroup(group.getRenderQueueId());
    renderer.addCommand(&inside1);
    renderer.addCommand(&inside0);
    renderer.popGroup();
    renderer.addCommand(&after);
    renderer.render();
    EXPECT_EQ(order, "awxz");
}

TEST(Renderer, CommandsAddedDuringRenderWaitForTheNextOne) {
    Renderer renderer;
    int late = 0;
    CustomCommand lateCmd(0, [&] { ++late; });
    // Both commands have z 0, so it is the time of adding, not the sort, that puts lateCmd off to
    // the next render.
    CustomCommand adder(0, [&] { renderer.addCommand(&lateCmd); });
    renderer.addCommand(&adder);
    renderer.render();
    EXPECT_EQ(late, 0);
    renderer.render();
    // The adder was queued once and does not run again, so the second render holds lateCmd alone.
    EXPECT_EQ(late, 1);
}
