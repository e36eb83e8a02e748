// 1,000 sprites sharing one texture, drawn by the engine (visit, CPU
// transform, batching) against the same 1,000 quads drawn with bare GL from
// one prepared vertex buffer, on the headless Mesa context. Prints the draw
// calls per engine frame and the engine / bare frame-time ratio (goal <= 1.5).
#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "engine/base/Mat4.h"
#include "engine/base/Random.h"
#include "engine/base/RefPtr.h"
#include "engine/director/Director.h"
#include "engine/nodes/Sprite.h"
#include "engine/renderer/EGLView.h"
#include "engine/renderer/GLProgram.h"
#include "engine/renderer/GLState.h"
#include "engine/renderer/ProgramCache.h"
#include "engine/renderer/Renderer.h"
#include "engine/renderer/Texture2D.h"

using namespace engine;

namespace {

constexpr int kFrame = 512;
constexpr int kSprites = 1000;
constexpr int kSide = 16;

EGLView* view() {
    static EGLView* v = [] {
        EGLView* created = EGLView::create(Size(kFrame, kFrame));
        if (created) {
            created->retain();
            Director::getInstance()->setOpenGLView(created);
        }
        return created;
    }();
    return v;
}

Texture2D* sharedTexture() {
    static RefPtr<Texture2D> texture = [] {
        std::vector<unsigned char> px(kSide * kSide * 4);
        for (size_t i = 0; i < px.size(); i += 4) {
            px[i] = 200;
            px[i + 1] = 120;
            px[i + 2] = 40;
            px[i + 3] = 255;
        }
        RefPtr<Texture2D> t(new Texture2D());
        t->release();
        t->initWithData(px.data(), kSide, kSide, true);
        return t;
    }();
    return texture.get();
}

// The sprites of both benchmarks: same places, same quads.
struct Scene {
    RefPtr<Node> root;
    std::vector<Sprite*> sprites;
    Scene() {
        random::seed(1);
        root = Node::create();
        for (int i = 0; i < kSprites; ++i) {
            Sprite* s = Sprite::createWithTexture(sharedTexture());
            s->setPosition(float(random::randomInt(kSide, kFrame - kSide)),
                           float(random::randomInt(kSide, kFrame - kSide)));
            root->addChild(s);
            sprites.push_back(s);
        }
    }
};

Scene& scene() {
    static Scene s;
    return s;
}

void finishFrame() {
    unsigned char px[4];
    glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, px); // waits for the frame
}

void BM_EngineSprites(benchmark::State& state) {
    if (!view()) {
        state.SkipWithError("no EGL context");
        return;
    }
    Renderer* renderer = Director::getInstance()->getRenderer();
    Node* root = scene().root.get();
    for (auto _ : state) {
        renderer->clear();
        root->visit(renderer, Mat4::IDENTITY, 0);
        renderer->render();
        finishFrame();
    }
    state.counters["draw_calls"] = double(renderer->getDrawnBatches());
    state.counters["sprites"] = kSprites;
}

void BM_BareGL(benchmark::State& state) {
    if (!view()) {
        state.SkipWithError("no EGL context");
        return;
    }
    // The same quads, already in world space, in one static buffer.
    std::vector<V3F_C4B_T2F_Quad> quads;
    for (Sprite* s : scene().sprites) {
        V3F_C4B_T2F_Quad q = s->getQuad();
        Mat4 mv = s->getNodeToParentTransform();
        for (V3F_C4B_T2F* v : {&q.bl, &q.br, &q.tl, &q.tr}) {
            Vec3 p = mv.transformPoint(Vec3(v->vertices.x, v->vertices.y, 0));
            v->vertices = {p.x, p.y, p.z};
        }
        quads.push_back(q);
    }
    std::vector<uint16_t> indices;
    for (int i = 0; i < kSprites; ++i) {
        auto b = uint16_t(i * 4);
        for (uint16_t k : {b, uint16_t(b + 1), uint16_t(b + 2), uint16_t(b + 2), uint16_t(b + 1), uint16_t(b + 3)})
            indices.push_back(k);
    }
    GLuint buffers[2];
    glGenBuffers(2, buffers);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(quads.size() * sizeof(V3F_C4B_T2F_Quad)), quads.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * 2), indices.data(), GL_STATIC_DRAW);
    GLProgram* program = ProgramCache::getInstance()->getGLProgram(ProgramCache::TEXTURE_COLOR_NO_MVP);
    program->use();
    program->setUniformsForBuiltins(Mat4::IDENTITY);
    gl::bindTexture2D(sharedTexture()->getName());
    gl::blendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    constexpr GLsizei stride = sizeof(V3F_C4B_T2F);
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(V3F_C4B_T2F, vertices)));
    glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<void*>(offsetof(V3F_C4B_T2F, colors)));
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(V3F_C4B_T2F, texCoords)));
    for (auto _ : state) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glDrawElements(GL_TRIANGLES, GLsizei(indices.size()), GL_UNSIGNED_SHORT, nullptr);
        finishFrame();
    }
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    glDeleteBuffers(2, buffers);
    gl::invalidateStateCache();
    state.counters["draw_calls"] = 1;
}

BENCHMARK(BM_EngineSprites)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareGL)->Unit(benchmark::kMicrosecond);

// Console output plus the mean real time per benchmark, for the ratio.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const auto& r : runs) {
            if (r.run_type == Run::RT_Iteration && !r.error_occurred) times[r.run_name.function_name] = r.GetAdjustedRealTime();
        }
    }
    std::map<std::string, double> times;
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    auto engine = reporter.times.find("BM_EngineSprites");
    auto bare = reporter.times.find("BM_BareGL");
    if (engine != reporter.times.end() && bare != reporter.times.end() && bare->second > 0) {
        std::printf("engine/bare frame time: %.2f (goal <= 1.5)\n", engine->second / bare->second);
    }
    benchmark::Shutdown();
    return 0;
}
