// One frame of 200 skeleton nodes playing the hero's looping "walk" (each
// node's update: animation state, pose, world transforms; then visit, CPU
// transform, batching and drawing on the headless Mesa context), against the
// frame of 200 plain sprites (visit and drawing only), and the skeletons'
// updates alone. Prints the time per node and the skeleton / sprite
// frame-time ratio.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/director/Director.h"
#include "engine/director/EGLView.h"
#include "engine/nodes/Sprite.h"
#include "engine/platform/FileUtils.h"
#include "engine/renderer/Renderer.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonAssets.h"
#include "bench/BenchSupport.h"

using namespace engine;

namespace {

// The grid from place() fits inside this square: 200 nodes fill ten rows, so positions run up to x
// = 480 and y = 448.
constexpr int kFrame = 512;
constexpr int kNodes = 200;
constexpr float kStep = 1.0f / 60.0f;

EGLView* view() { return bench::sharedView(kFrame, kFrame); }

// Loads the assets on the first call and keeps the result for the rest of the process, a failed
// load included: a null result is not retried, and callers skip their benchmark on it.
skeleton::SkeletonAssets* hero() {
    static RefPtr<skeleton::SkeletonAssets> assets = [] {
        FileUtils::getInstance()->setSearchPaths({std::string(YK_RESOURCES_DIR) + "/"});
        RefPtr<skeleton::SkeletonAssets> made(
            skeleton::SkeletonAssets::createFromFiles("skeleton/hero.json", "skeleton/hero.atlas", 1.0f));
        // The RefPtr holds a reference of its own, so the one that came with the new object is
        // given back, leaving the RefPtr as owner.
        if (made) made->release();
        return made;
    }();
    return assets.get();
}

// Twenty nodes to a row, 24 apart, with rows 48 apart. Node 47 is in column 7 of row 2, at (24 +
// 168, 16 + 96) = (192, 112).
Vec2 place(int i) { return Vec2(float(24 + (i % 20) * 24), float(16 + (i / 20) * 48)); }

void perNode(benchmark::State& state) { bench::perItem(state, "per_node", kNodes); }

void BM_SkeletonNodes(benchmark::State& state) {
    // The view is tested first, so without a context the assets are not even loaded, and the
    // message below names the missing part.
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
        // Node 59 starts 59/60 s into the walk and node 60 starts at 0 again, so the 200 nodes are
        // spread over 60 starting phases.
        node->update(float(i % 60) * kStep); // different phases
        root->addChild(node);
        nodes.push_back(node);
    }
    Renderer* renderer = Director::getInstance()->getRenderer();
    for (auto _ : state) {
        // A fixed step, whatever the frame really took, keeps the animation work independent of
        // the machine's speed.
        for (auto* node : nodes) node->update(kStep);
        bench::drawFrame(renderer, root.get());
    }
    // Read after the loop, so that the query is not part of the timing.
    state.counters["draw_calls"] = double(renderer->getDrawnBatches());
    perNode(state);
}

// The skeletons' share of the CPU work alone: the same 200 updates, no drawing.
void BM_SkeletonUpdatesOnly(benchmark::State& state) {
    // Only the assets are checked, because nothing is drawn here and no view is asked for.
    if (!hero()) {
        state.SkipWithError("no skeleton asset");
        return;
    }
    RefPtr<Node> root = Node::create();
    std::vector<skeleton::SkeletonAnimation*> nodes;
    for (int i = 0; i < kNodes; ++i) {
        auto* node = skeleton::SkeletonAnimation::createWithData(hero()->getSkeletonData(), hero());
        node->setAnimation(0, "walk", true);
        // The same staggered start as in BM_SkeletonNodes, so that both time the same mix of
        // poses.
        node->update(float(i % 60) * kStep);
        root->addChild(node);
        nodes.push_back(node);
    }
    for (auto _ : state) {
        for (auto* node : nodes) node->update(kStep);
    }
    perNode(state);
}

// The baseline for the ratio: as many nodes at the same places as BM_SkeletonNodes, but with no
// update calls in the loop.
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
    for (auto _ : state) bench::drawFrame(renderer, root.get());
    state.counters["draw_calls"] = double(renderer->getDrawnBatches());
    perNode(state);
}

BENCHMARK(BM_SkeletonNodes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SkeletonUpdatesOnly)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainSprites)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    bench::KeepingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // A negative ratio counts as no result, and the line is then left out.
    if (double r = reporter.ratio(reporter.time("BM_SkeletonNodes"), reporter.time("BM_PlainSprites")); r >= 0) {
        std::printf("skeleton / sprite frame time: %.2f\n", r);
    }
    benchmark::Shutdown();
    return 0;
}
