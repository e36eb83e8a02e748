// One frame of 200 skeleton nodes playing the hero's looping "walk" (each
// node's update: animation state, pose, world transforms; then visit, CPU
// transform, batching and drawing on the headless Mesa context), against the
// frame of 200 plain sprites (visit and drawing only), and the skeletons'
// updates alone. Prints the time per node and the skeleton / sprite
// frame-time ratio.
#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "engine/base/Mat4.h"
#include "engine/base/RefPtr.h"
#include "engine/director/Director.h"
#include "engine/director/EGLView.h"
#include "engine/nodes/Sprite.h"
#include "engine/platform/FileUtils.h"
#include "engine/renderer/Renderer.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonAssets.h"

using namespace engine;

namespace {

constexpr int kFrame = 512;
constexpr int kNodes = 200;
constexpr float kStep = 1.0f / 60.0f;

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

skeleton::SkeletonAssets* hero() {
    static RefPtr<skeleton::SkeletonAssets> assets = [] {
        FileUtils::getInstance()->setSearchPaths({std::string(YK_RESOURCES_DIR) + "/"});
        RefPtr<skeleton::SkeletonAssets> made(
            skeleton::SkeletonAssets::createFromFiles("skeleton/hero.json", "skeleton/hero.atlas", 1.0f));
        if (made) made->release();
        return made;
    }();
    return assets.get();
}

Vec2 place(int i) { return Vec2(float(24 + (i % 20) * 24), float(16 + (i / 20) * 48)); }

void finishFrame() {
    unsigned char px[4];
    glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, px); // waits for the frame
}

void perNode(benchmark::State& state) {
    state.counters["per_node"] =
        benchmark::Counter(kNodes, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_SkeletonNodes(benchmark::State& state) {
    if (!view() || !hero()) {
        state.SkipWithError(view() ? "no skeleton asset" : "no EGL context");
        return;
    }
    RefPtr<Node> root = Node::create();
    std::vector<skeleton::SkeletonAnimation*> nodes;
    for (int i = 0; i < kNodes; ++i) {
        auto* node = skeleton::SkeletonAnimation::createWithData(hero()->getSkeletonData(), hero());
        node->setPosition(place(i));
        node->setAnimation(0, "walk", true);
        node->update(float(i % 60) * kStep); // different phases
        root->addChild(node);
        nodes.push_back(node);
    }
    Renderer* renderer = Director::getInstance()->getRenderer();
    for (auto _ : state) {
        for (auto* node : nodes) node->update(kStep);
        renderer->clear();
        root->visit(renderer, Mat4::IDENTITY, 0);
        renderer->render();
        finishFrame();
    }
    state.counters["draw_calls"] = double(renderer->getDrawnBatches());
    perNode(state);
}

// The skeletons' share of the CPU work alone: the same 200 updates, no drawing.
void BM_SkeletonUpdatesOnly(benchmark::State& state) {
    if (!hero()) {
        state.SkipWithError("no skeleton asset");
        return;
    }
    RefPtr<Node> root = Node::create();
    std::vector<skeleton::SkeletonAnimation*> nodes;
    for (int i = 0; i < kNodes; ++i) {
        auto* node = skeleton::SkeletonAnimation::createWithData(hero()->getSkeletonData(), hero());
        node->setAnimation(0, "walk", true);
        node->update(float(i % 60) * kStep);
        root->addChild(node);
        nodes.push_back(node);
    }
    for (auto _ : state) {
        for (auto* node : nodes) node->update(kStep);
    }
    perNode(state);
}

void BM_PlainSprites(benchmark::State& state) {
    if (!view()) {
        state.SkipWithError("no EGL context");
        return;
    }
    RefPtr<Node> root = Node::create();
    for (int i = 0; i < kNodes; ++i) {
        Sprite* sprite = Sprite::create("skeleton/hero.png");
        if (!sprite) {
            state.SkipWithError("no picture");
            return;
        }
        sprite->setPosition(place(i));
        root->addChild(sprite);
    }
    Renderer* renderer = Director::getInstance()->getRenderer();
    for (auto _ : state) {
        renderer->clear();
        root->visit(renderer, Mat4::IDENTITY, 0);
        renderer->render();
        finishFrame();
    }
    state.counters["draw_calls"] = double(renderer->getDrawnBatches());
    perNode(state);
}

BENCHMARK(BM_SkeletonNodes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SkeletonUpdatesOnly)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainSprites)->Unit(benchmark::kMicrosecond);

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const auto& r : runs) {
            if (r.run_type == Run::RT_Iteration && !r.error_occurred) {
                times[r.run_name.function_name] = r.GetAdjustedRealTime();
            }
        }
    }
    std::map<std::string, double> times;
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    auto skeletons = reporter.times.find("BM_SkeletonNodes");
    auto sprites = reporter.times.find("BM_PlainSprites");
    if (skeletons != reporter.times.end() && sprites != reporter.times.end() && sprites->second > 0) {
        std::printf("skeleton / sprite frame time: %.2f\n", skeletons->second / sprites->second);
    }
    benchmark::Shutdown();
    return 0;
}
