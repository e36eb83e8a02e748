// One frame step of a scene of 1,000 animated nodes (scheduler tick, action
// steps, visit computing every transform), against a bare loop over plain
// structs doing the same interpolation and transform arithmetic. Prints the
// engine's time over the bare one; the goal is at most 4.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/director/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace {

constexpr int kNodes = 1000;
constexpr float kFrame = 1.0f / 60.0f;
// The animation of every node: forever, move by (kMoveX, kMoveY) over
// kPhase seconds, then fade to kFadeTo over kPhase seconds.
constexpr float kPhase = 0.5f;
constexpr float kMoveX = 12.0f, kMoveY = 7.0f;
constexpr float kFadeTo = 64.0f;
// Every node's fixed transform parts.
constexpr float kSize = 40.0f, kAnchor = 0.5f, kScaleX = 1.2f, kScaleY = 0.8f, kRotation = 15.0f;

void setPerNodeCounter(benchmark::State& state) {
    // Seconds per node (shown with an n suffix for nanoseconds).
    state.counters["per_node"] = benchmark::Counter(
        kNodes, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_EngineFrameStep(benchmark::State& state) {
    using namespace engine;
    Director* director = Director::getInstance();
    director->reset();
    Scene* scene = Scene::create();
    director->runWithScene(scene);
    for (int i = 0; i < kNodes; ++i) {
        Node* node = Node::create();
        node->setContentSize(Size(kSize, kSize));
        node->setAnchorPoint(Vec2(kAnchor, kAnchor));
        node->setScale(kScaleX, kScaleY);
        node->setRotation(kRotation);
        node->setPosition(static_cast<float>(i % 40) * 20.0f, static_cast<float>(i / 40) * 20.0f);
        scene->addChild(node);
        node->runAction(RepeatForever::create(
            Sequence::create(MoveBy::create(kPhase, Vec2(kMoveX, kMoveY)),
                             FadeTo::create(kPhase, static_cast<uint8_t>(kFadeTo)), nullptr)));
    }
    director->step(0.0f);

    for (auto _ : state) director->step(kFrame);

    setPerNodeCounter(state);
    director->reset();
}
BENCHMARK(BM_EngineFrameStep)->Unit(benchmark::kMicrosecond);

// The same animation and transforms, written directly over plain data.
struct Affine {
    float a, b, c, d, tx, ty;
};

struct PlainNode {
    float x, y, scaleX, scaleY, rotation, anchorX, anchorY;
    float opacity;
    // Animation state.
    float elapsed;        // within the current phase
    int phase;            // 0 move, 1 fade
    float startX, startY; // where the move started
    float fromOpacity;
    Affine world;
};

Affine multiply(const Affine& p, const Affine& m) {
    return {p.a * m.a + p.c * m.b,        p.b * m.a + p.d * m.b,
            p.a * m.c + p.c * m.d,        p.b * m.c + p.d * m.d,
            p.a * m.tx + p.c * m.ty + p.tx, p.b * m.tx + p.d * m.ty + p.ty};
}

void stepPlain(std::vector<PlainNode>& nodes, const Affine& parent, float dt) {
    constexpr float kDegToRad = 3.14159265358979f / 180.0f;
    for (PlainNode& n : nodes) {
        n.elapsed += dt;
        if (n.elapsed >= kPhase) {
            // Finish the phase at exactly t = 1, then start the other one.
            if (n.phase == 0) {
                n.x = n.startX + kMoveX;
                n.y = n.startY + kMoveY;
                n.fromOpacity = n.opacity;
            } else {
                n.opacity = kFadeTo;
                n.startX = n.x;
                n.startY = n.y;
            }
            n.phase ^= 1;
            n.elapsed -= kPhase;
        }
        const float t = n.elapsed / kPhase;
        if (n.phase == 0) {
            n.x = n.startX + kMoveX * t;
            n.y = n.startY + kMoveY * t;
        } else {
            n.opacity = std::round(n.fromOpacity * (1.0f - t) + kFadeTo * t);
        }
        // Node to parent: rotate and scale about the anchor, which lands on the position.
        const float r = -n.rotation * kDegToRad;
        const float a = std::cos(r) * n.scaleX, b = std::sin(r) * n.scaleX;
        const float c = -std::sin(r) * n.scaleY, d = std::cos(r) * n.scaleY;
        const float ax = n.anchorX * kSize, ay = n.anchorY * kSize;
        const Affine local{a, b, c, d, n.x - (a * ax + c * ay), n.y - (b * ax + d * ay)};
        n.world = multiply(parent, local);
    }
}

void BM_BareFrameStep(benchmark::State& state) {
    std::vector<PlainNode> nodes(kNodes);
    for (int i = 0; i < kNodes; ++i) {
        PlainNode& n = nodes[i];
        n = PlainNode{};
        n.x = n.startX = static_cast<float>(i % 40) * 20.0f;
        n.y = n.startY = static_cast<float>(i / 40) * 20.0f;
        n.scaleX = kScaleX;
        n.scaleY = kScaleY;
        n.rotation = kRotation;
        n.anchorX = n.anchorY = kAnchor;
        n.opacity = n.fromOpacity = 255.0f;
    }
    const Affine identity{1, 0, 0, 1, 0, 0};
    for (auto _ : state) {
        stepPlain(nodes, identity, kFrame);
        benchmark::DoNotOptimize(nodes.data());
        benchmark::ClobberMemory();
    }
    setPerNodeCounter(state);
}
BENCHMARK(BM_BareFrameStep)->Unit(benchmark::kMicrosecond);

// The console reporter, also keeping each benchmark's real time per iteration
// (the mean when repetitions are asked for).
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            const bool mean = run.run_type == Run::RT_Aggregate && run.aggregate_name == "mean";
            if (run.run_type == Run::RT_Iteration || mean)
                times[run.run_name.function_name] = run.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> times;
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    auto engine = reporter.times.find("BM_EngineFrameStep");
    auto bare = reporter.times.find("BM_BareFrameStep");
    if (engine != reporter.times.end() && bare != reporter.times.end() && bare->second > 0) {
        std::printf("engine / bare frame step: %.2f (goal: at most 4)\n",
                    engine->second / bare->second);
    }
    benchmark::Shutdown();
    return 0;
}
