// Sprites sharing one texture drawn by the engine (visit, CPU transform,
// batching) on the headless Mesa context, against
// - the same 1,000 quads drawn with bare GL from one prepared vertex buffer
//   (engine / bare, goal at most 1.5), and
// - SDL2's own renderer (OpenGL ES 2 on Mesa, offscreen, a window of the
//   same size) copying the same texture to the same places, for 1,000,
//   10,000 and 50,000 sprites, and clearing an empty frame (engine / SDL,
//   goal at most 1).
// Prints the draw calls per engine frame and the ratios.
#include <GLES2/gl2.h>
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "engine/base/Mat4.h"
#include "engine/base/Random.h"
#include "engine/base/RefPtr.h"
#include "engine/director/Director.h"
#include "engine/director/EGLView.h"
#include "engine/nodes/Sprite.h"
#include "engine/renderer/GLProgram.h"
#include "engine/renderer/GLState.h"
#include "engine/renderer/ProgramCache.h"
#include "engine/renderer/Renderer.h"
#include "engine/renderer/Texture2D.h"
#include "bench/BenchSupport.h"

using namespace engine;

namespace {

// The game's design size.
constexpr int kFrameWidth = 768;
constexpr int kFrameHeight = 1363;
constexpr int kSprites = 1000;
// Side of the square texture in pixels, and also the margin that keeps sprite centres away from
// the frame's edges.
constexpr int kSide = 16;

EGLView* view() { return bench::sharedView(kFrameWidth, kFrameHeight); }

// Built once and handed to every sprite: batching depends on the sprites sharing a texture, and
// BM_BareGL binds this same one.
Texture2D* sharedTexture() {
    static RefPtr<Texture2D> texture = [] {
        std::vector<unsigned char> px(kSide * kSide * 4);
        for (size_t i = 0; i < px.size(); i += 4) {
            px[i] = 200;
            px[i + 1] = 120;
            px[i + 2] = 40;
            // Opaque, so blending leaves exactly the texture's colour wherever a sprite lands.
            px[i + 3] = 255;
        }
        RefPtr<Texture2D> t(new Texture2D());
        // The RefPtr took its own reference above, so the one from new is given back.
        t->release();
        t->initWithData(px.data(), kSide, kSide, true);
        return t;
    }();
    return texture.get();
}

// The sprites of every benchmark of one size: same places, same quads.
struct Scene {
    // Keeps the node tree alive; the raw pointers in sprites rely on it.
    RefPtr<Node> root;
    std::vector<Sprite*> sprites;
    explicit Scene(int count) {
        // Seeding again for each scene makes the places depend on the count alone, not on which
        // benchmarks ran before.
        random::seed(1);
        root = Node::create();
        for (int i = 0; i < count; ++i) {
            Sprite* s = Sprite::createWithTexture(sharedTexture());
            // Centres stay at least 16 pixels from each edge while a sprite reaches only 8 from
            // its centre, so none is clipped.
            s->setPosition(float(random::randomInt(kSide, kFrameWidth - kSide)),
                           float(random::randomInt(kSide, kFrameHeight - kSide)));
            root->addChild(s);
            sprites.push_back(s);
        }
    }
};

// Keeps one scene per count. The library may call a benchmark function several times while it
// looks for an iteration count, and those calls reuse the sprites. References returned earlier
// stay valid, since a std::map does not move its elements on insertion.
Scene& scene(int count) {
    static std::map<int, Scene> scenes;
    auto it = scenes.find(count);
    if (it == scenes.end()) it = scenes.emplace(count, Scene(count)).first;
    return it->second;
}

void BM_EngineSprites(benchmark::State& state) {
    if (!view()) {
        state.SkipWithError("no EGL context");
        return;
    }
    Renderer* renderer = Director::getInstance()->getRenderer();
    Node* root = scene(int(state.range(0))).root.get();
    for (auto _ : state) bench::drawFrame(renderer, root);
    state.counters["draw_calls"] = double(renderer->getDrawnBatches());
}

// A null root leaves no nodes to visit, so this times the fixed cost of a frame.
void BM_EngineEmptyFrame(benchmark::State& state) {
    if (!view()) {
        state.SkipWithError("no EGL context");
        return;
    }
    Renderer* renderer = Director::getInstance()->getRenderer();
    for (auto _ : state) bench::drawFrame(renderer, nullptr);
}

void BM_BareGL(benchmark::State& state) {
    if (!view()) {
        state.SkipWithError("no EGL context");
        return;
    }
    // The same quads, already in world space, in one static buffer.
    std::vector<V3F_C4B_T2F_Quad> quads;
    for (Sprite* s : scene(kSprites).sprites) {
        // A copy, so the sprite's own quad stays untouched for the other benchmarks.
        V3F_C4B_T2F_Quad q = s->getQuad();
        // Root is never moved, scaled or rotated, so the transform to the parent is already the
        // one to world space.
        Mat4 mv = s->getNodeToParentTransform();
        for (V3F_C4B_T2F* v : {&q.bl, &q.br, &q.tl, &q.tr}) {
            Vec3 p = mv.transformPoint(Vec3(v->vertices.x, v->vertices.y, 0));
            v->vertices = {p.x, p.y, p.z};
        }
        quads.push_back(q);
    }
    std::vector<uint16_t> indices;
    for (int i = 0; i < kSprites; ++i) {
        // Two triangles per quad, sharing the edge between corners 1 and 2: quad 1 has b = 4 and
        // gives 4, 5, 6 and 6, 5, 7. The highest index is 999 * 4 + 3 = 3999; 16 bits would reach
        // up to 16,384 quads.
        auto b = uint16_t(i * 4);
        for (uint16_t k : {b, uint16_t(b + 1), uint16_t(b + 2), uint16_t(b + 2), uint16_t(b + 1), uint16_t(b + 3)})
            indices.push_back(k);
    }
    GLuint buffers[2];
    glGenBuffers(2, buffers);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    // Uploaded once before the loop, so the timed frames pay for drawing only.
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(quads.size() * sizeof(V3F_C4B_T2F_Quad)), quads.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * 2), indices.data(), GL_STATIC_DRAW);
    GLProgram* program = ProgramCache::getInstance()->getGLProgram(ProgramCache::TEXTURE_COLOR_NO_MVP);
    program->use();
    // The corners were transformed above, so no further model transform may be applied.
    program->setUniformsForBuiltins(Mat4::IDENTITY);
    gl::bindTexture2D(sharedTexture()->getName());
    gl::blendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    constexpr GLsizei stride = sizeof(V3F_C4B_T2F);
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glEnableVertexAttribArray(2);
    // With a buffer bound to GL_ARRAY_BUFFER, the last argument is a byte offset into it, not an
    // address. Locations 0, 1 and 2 have to match the program's position, colour and texture
    // coordinate attributes.
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(V3F_C4B_T2F, vertices)));
    // GL_TRUE scales the colour bytes from 0..255 to 0..1 for the shader.
    glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<void*>(offsetof(V3F_C4B_T2F, colors)));
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(V3F_C4B_T2F, texCoords)));
    for (auto _ : state) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        // The null pointer means offset 0 in the bound index buffer; 6,000 indices draw all 1,000
        // quads in one call.
        glDrawElements(GL_TRIANGLES, GLsizei(indices.size()), GL_UNSIGNED_SHORT, nullptr);
        bench::finishFrame();
    }
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    glDeleteBuffers(2, buffers);
    // The direct GL calls above bypassed the engine's cached state. Without this, the engine could
    // skip a bind or an enable it believes is still in effect.
    gl::invalidateStateCache();
    state.counters["draw_calls"] = 1;
}

// SDL2's renderer in an offscreen window of the frame size, with the same
// texture; created after the engine's benchmarks, whose context it replaces.
struct SdlRenderer {
    // The members stay null from the step that failed onwards, and the benchmarks test them to
    // decide whether to skip.
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    SdlRenderer() {
        // Both hints come before the calls that read them: the video driver is chosen in SDL_Init,
        // the render driver in SDL_CreateRenderer.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
        if (SDL_Init(SDL_INIT_VIDEO) != 0) return;
        window = SDL_CreateWindow("bench", 0, 0, kFrameWidth, kFrameHeight, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        if (window) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
        if (!renderer) return;
        // From the low byte up, 0xC8, 0x78, 0x28 and 0xFF are 200, 120, 40 and 255, as in
        // sharedTexture().
        std::vector<uint32_t> px(kSide * kSide, 0xFF2878C8u); // the engine texture's colour, ABGR in memory
        // The surface only borrows the pixels, so px must outlive it. The texture gets its own
        // copy, which is why both can go afterwards.
        SDL_Surface* surface =
            SDL_CreateRGBSurfaceWithFormatFrom(px.data(), kSide, kSide, 32, kSide * 4, SDL_PIXELFORMAT_RGBA32);
        texture = SDL_CreateTextureFromSurface(renderer, surface);
        SDL_FreeSurface(surface);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    }
    // Waits for the frame, as finishFrame does for the engine.
    void finish() {
        uint32_t pixel;
        SDL_Rect one{0, 0, 1, 1};
        // Reading pixels back forces SDL to send its queued commands and wait for the result; a
        // single pixel keeps the copy itself small.
        SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
    }
};

// A function's static is built on the first call, so the engine's context is not replaced until an
// SDL benchmark runs.
SdlRenderer& sdl() {
    static SdlRenderer r;
    return r;
}

void BM_SdlSprites(benchmark::State& state) {
    SdlRenderer& r = sdl();
    if (!r.texture) {
        state.SkipWithError("no SDL renderer");
        return;
    }
    std::vector<SDL_Rect> places;
    for (Sprite* s : scene(int(state.range(0))).sprites) {
        // The engine places a sprite by its centre with y up, SDL by its top-left corner with y
        // down. A centre at (100, 200) becomes x = 100 - 8 = 92 and y = 1363 - 200 - 8 = 1155.
        places.push_back(
            {int(s->getPositionX()) - kSide / 2, kFrameHeight - int(s->getPositionY()) - kSide / 2, kSide, kSide});
    }
    for (auto _ : state) {
        // SDL_RenderClear fills with the current draw colour, so it is set first, to the same
        // opaque black as in BM_BareGL.
        SDL_SetRenderDrawColor(r.renderer, 0, 0, 0, 255);
        SDL_RenderClear(r.renderer);
        for (const SDL_Rect& place : places) SDL_RenderCopy(r.renderer, r.texture, nullptr, &place);
        r.finish();
    }
}

void BM_SdlEmptyFrame(benchmark::State& state) {
    SdlRenderer& r = sdl();
    // No texture is needed to clear, so only the renderer is checked.
    if (!r.renderer) {
        state.SkipWithError("no SDL renderer");
        return;
    }
    for (auto _ : state) {
        SDL_SetRenderDrawColor(r.renderer, 0, 0, 0, 255);
        SDL_RenderClear(r.renderer);
        r.finish();
    }
}

// Benchmarks run in the order they are registered, so the SDL ones must stay after those that need
// the engine's context. Each Arg arrives as state.range(0).
BENCHMARK(BM_EngineSprites)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EngineEmptyFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareGL)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SdlSprites)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SdlEmptyFrame)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    bench::KeepingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // BM_BareGL draws kSprites quads, so only the 1,000-sprite engine run compares with it.
    if (double r = reporter.ratio(reporter.time("BM_EngineSprites", "1000"), reporter.time("BM_BareGL")); r >= 0)
        std::printf("engine / bare GL frame time, 1,000 sprites: %.2f (goal: at most 1.5)\n", r);
    // These strings have to match the Arg values registered above, as they select the runs to
    // compare.
    for (const char* n : {"1000", "10000", "50000"}) {
        if (double r = reporter.ratio(reporter.time("BM_EngineSprites", n), reporter.time("BM_SdlSprites", n)); r >= 0)
            std::printf("engine / SDL renderer frame time, %s sprites: %.2f (goal: at most 1)\n", n, r);
    }
    if (double r = reporter.ratio(reporter.time("BM_EngineEmptyFrame"), reporter.time("BM_SdlEmptyFrame")); r >= 0)
        std::printf("engine / SDL renderer, empty frame: %.2f (goal: at most 1)\n", r);
    benchmark::Shutdown();
    return 0;
}
