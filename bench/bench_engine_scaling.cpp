// How the engine's costs grow with the amount of work. Each pattern runs at
// N and 8N and the program prints the growth of the time per operation (8N
// over N; 1 means flat, the goal is at most 1.3). The frame step of a scene
// of animated nodes runs at 1,000 and 100,000 nodes against a bare loop over
// plain structs doing the same arithmetic, and prints engine / bare at both
// sizes (goals: at most 2.5 and at most 5). Headless, no GL context.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/director/Director.h"
#include "engine/director/Scheduler.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouch.h"
#include "engine/events/EventTouch.h"
#include "engine/events/Touch.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "bench/BenchSupport.h"

using namespace engine;

namespace {

constexpr int kN = 2500;
constexpr int kDispatchNodes = 10000;
constexpr int kListeners = 100;
constexpr int kFrameNodes = 1000;
constexpr float kFrame = 1.0f / 60.0f;

// Seconds per operation, `ops` operations per iteration.
void perOp(benchmark::State& state, int64_t ops) { bench::perItem(state, "per_op", double(ops)); }

// A fresh Director with a running scene, dropped again at the end.
struct Stage {
    Stage() {
        Director::getInstance()->reset();
        scene = Scene::create();
        Director::getInstance()->runWithScene(scene);
        Director::getInstance()->step(0.0f);
    }
    ~Stage() {
        Director::getInstance()->reset();
        AutoreleasePool::getInstance()->clear();
    }
    Scene* scene = nullptr;
};

// Indexes 0..n-1 in the order later operations visit what earlier ones
// made: in order, or shuffled with YK_BENCH_SHUFFLE=1 (which adds the cache
// misses of a random walk over N entries).
std::vector<int> visitOrder(int n) {
    std::vector<int> order(n);
    for (int i = 0; i < n; ++i) order[i] = i;
    const char* shuffle = std::getenv("YK_BENCH_SHUFFLE");
    if (shuffle && std::string(shuffle) == "1") std::shuffle(order.begin(), order.end(), std::mt19937(7));
    return order;
}

Action* longMove() { return MoveBy::create(1000.0f, Vec2(1, 1)); }

// Drops an iteration's actions and empties the autorelease pool, as the end
// of a frame would, outside the timed part: otherwise every iteration's
// nodes and actions pile up in the pool until the benchmark ends, and the
// benchmarks after it start with their memory in the order of that pile.
void dropFrameObjects(std::vector<RefPtr<Action>>& actions) {
    actions.clear();
    AutoreleasePool::getInstance()->clear();
}

// --- actions ---------------------------------------------------------------

void BM_RunActionOnOneNode(benchmark::State& state) {
    const int n = int(state.range(0));
    Stage stage;
    for (auto _ : state) {
        state.PauseTiming();
        RefPtr<Node> node(Node::create());
        stage.scene->addChild(node);
        std::vector<RefPtr<Action>> actions;
        for (int i = 0; i < n; ++i) actions.emplace_back(longMove());
        state.ResumeTiming();
        for (int i = 0; i < n; ++i) node->runAction(actions[i]);
        state.PauseTiming();
        node->removeFromParent();
        dropFrameObjects(actions);
        state.ResumeTiming();
    }
    perOp(state, n);
}
BENCHMARK(BM_RunActionOnOneNode)->Arg(kN)->Arg(8 * kN)->Unit(benchmark::kMicrosecond);

void BM_StopAction(benchmark::State& state) {
    const int n = int(state.range(0));
    Stage stage;
    const std::vector<int> order = visitOrder(n);
    for (auto _ : state) {
        state.PauseTiming();
        RefPtr<Node> node(Node::create());
        stage.scene->addChild(node);
        std::vector<RefPtr<Action>> actions;
        for (int i = 0; i < n; ++i) actions.emplace_back(node->runAction(longMove()));
        state.ResumeTiming();
        for (int i : order) node->stopAction(actions[i]);
        state.PauseTiming();
        node->removeFromParent();
        dropFrameObjects(actions);
        state.ResumeTiming();
    }
    perOp(state, n);
}
BENCHMARK(BM_StopAction)->Arg(kN)->Arg(8 * kN)->Unit(benchmark::kMicrosecond);

// --- scheduler ---------------------------------------------------------------

std::vector<std::string> keys(int n) {
    std::vector<std::string> out;
    for (int i = 0; i < n; ++i) out.push_back("callback." + std::to_string(i));
    return out;
}

void BM_KeyedCallbacksOnOneNode(benchmark::State& state) {
    const int n = int(state.range(0));
    Scheduler scheduler;
    int target = 0;
    const std::vector<std::string> names = keys(n);
    const std::vector<int> order = visitOrder(n);
    for (auto _ : state) {
        for (const std::string& key : names) scheduler.schedule([](float) {}, &target, 0, false, key);
        for (int i : order) scheduler.unschedule(names[i], &target);
    }
    perOp(state, n);
}
BENCHMARK(BM_KeyedCallbacksOnOneNode)->Arg(kN)->Arg(8 * kN)->Unit(benchmark::kMicrosecond);

void BM_OneKeyedCallbackOnEachNode(benchmark::State& state) {
    const int n = int(state.range(0));
    Scheduler scheduler;
    std::vector<int> targets(n);
    const std::vector<int> order = visitOrder(n);
    const std::string key = "callback";
    for (auto _ : state) {
        for (int& target : targets) scheduler.schedule([](float) {}, &target, 0, false, key);
        for (int i : order) scheduler.unschedule(key, &targets[i]);
    }
    perOp(state, n);
}
BENCHMARK(BM_OneKeyedCallbackOnEachNode)->Arg(kN)->Arg(8 * kN)->Unit(benchmark::kMicrosecond);

void BM_OneShotsFiringInOneFrame(benchmark::State& state) {
    const int n = int(state.range(0));
    Scheduler scheduler;
    std::vector<int> targets(n);
    int fired = 0;
    for (auto _ : state) {
        for (int& target : targets) scheduler.schedule([&](float) { ++fired; }, &target, 0, 0, 0, false, "once");
        scheduler.update(kFrame);
        scheduler.update(kFrame);
    }
    benchmark::DoNotOptimize(fired);
    perOp(state, n);
}
BENCHMARK(BM_OneShotsFiringInOneFrame)->Arg(kN)->Arg(8 * kN)->Unit(benchmark::kMicrosecond);

struct Updatable {
    float total = 0;
    void update(float dt) { total += dt; }
};

void BM_ScheduleAndUnscheduleUpdate(benchmark::State& state) {
    const int n = int(state.range(0));
    Scheduler scheduler;
    std::vector<Updatable> targets(n);
    const std::vector<int> order = visitOrder(n);
    for (auto _ : state) {
        for (size_t i = 0; i < targets.size(); ++i) scheduler.scheduleUpdate(&targets[i], int(i % 3), false);
        for (int i : order) scheduler.unscheduleUpdate(&targets[i]);
    }
    perOp(state, n);
}
BENCHMARK(BM_ScheduleAndUnscheduleUpdate)->Arg(kN)->Arg(8 * kN)->Unit(benchmark::kMicrosecond);

// --- children and listeners --------------------------------------------------

// Removes every child of a running parent, `newestFirst` or oldest first;
// `withListener` gives each child a touch listener at scene-graph priority.
void removeChildren(benchmark::State& state, bool withListener, bool newestFirst) {
    const int n = int(state.range(0));
    Stage stage;
    EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
    for (auto _ : state) {
        state.PauseTiming();
        RefPtr<Node> parent(Node::create());
        stage.scene->addChild(parent);
        std::vector<Node*> children;
        for (int i = 0; i < n; ++i) {
            Node* child = Node::create();
            parent->addChild(child);
            children.push_back(child);
            if (withListener) {
                auto* listener = EventListenerTouchOneByOne::create();
                listener->onTouchBegan = [](Touch*, Event*) { return false; };
                dispatcher->addEventListenerWithSceneGraphPriority(listener, child);
            }
        }
        if (newestFirst) std::reverse(children.begin(), children.end());
        AutoreleasePool::getInstance()->clear(); // the parent holds the only reference
        state.ResumeTiming();
        for (Node* child : children) parent->removeChild(child);
        state.PauseTiming();
        parent->removeFromParent();
        state.ResumeTiming();
    }
    perOp(state, n);
}

void BM_RemoveChildrenOldestFirst(benchmark::State& state) { removeChildren(state, false, false); }
BENCHMARK(BM_RemoveChildrenOldestFirst)->Arg(kN)->Arg(8 * kN)->Unit(benchmark::kMicrosecond);
void BM_RemoveChildrenNewestFirst(benchmark::State& state) { removeChildren(state, false, true); }
BENCHMARK(BM_RemoveChildrenNewestFirst)->Arg(kN)->Arg(8 * kN)->Unit(benchmark::kMicrosecond);
void BM_RemoveChildrenWithListenersOldestFirst(benchmark::State& state) { removeChildren(state, true, false); }
BENCHMARK(BM_RemoveChildrenWithListenersOldestFirst)->Arg(kN)->Arg(8 * kN)->Unit(benchmark::kMicrosecond);

// One touch began and ended, heard by kListeners listeners spread over a
// running scene of N nodes.
void BM_TouchDispatchInALargeScene(benchmark::State& state) {
    const int n = int(state.range(0));
    Stage stage;
    EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
    // Rows of 100 nodes, each row a parent of its nodes.
    Node* row = nullptr;
    int heard = 0;
    for (int i = 0; i < n; ++i) {
        if (i % 100 == 0) {
            row = Node::create();
            stage.scene->addChild(row, i % 7);
        }
        Node* node = Node::create();
        row->addChild(node, i % 5);
        if (i % (n / kListeners) == 0) {
            auto* listener = EventListenerTouchOneByOne::create();
            listener->onTouchBegan = [&](Touch*, Event*) {
                ++heard;
                return false;
            };
            dispatcher->addEventListenerWithSceneGraphPriority(listener, node);
        }
    }
    RefPtr<Touch> touch(new Touch());
    touch->release();
    touch->setTouchInfo(0, Vec2(10, 10), Vec2(10, 10));
    EventTouch began;
    began.setEventCode(EventTouch::EventCode::BEGAN);
    began.setTouches({touch.get()});
    EventTouch ended;
    ended.setEventCode(EventTouch::EventCode::ENDED);
    ended.setTouches({touch.get()});
    for (auto _ : state) {
        dispatcher->dispatchEvent(&began);
        dispatcher->dispatchEvent(&ended);
    }
    benchmark::DoNotOptimize(heard);
    perOp(state, 1);
}
BENCHMARK(BM_TouchDispatchInALargeScene)->Arg(kDispatchNodes)->Arg(8 * kDispatchNodes)->Unit(benchmark::kMicrosecond);

// --- frame step --------------------------------------------------------------

// The animation of every node: forever, move by (kMoveX, kMoveY) over
// kPhase seconds, then fade to kFadeTo over kPhase seconds.
constexpr float kPhase = 0.5f;
constexpr float kMoveX = 12.0f, kMoveY = 7.0f;
constexpr float kFadeTo = 64.0f;
// Every node's fixed transform parts.
constexpr float kSize = 40.0f, kAnchor = 0.5f, kScaleX = 1.2f, kScaleY = 0.8f, kRotation = 15.0f;

void BM_EngineFrameStep(benchmark::State& state) {
    const int n = int(state.range(0));
    Stage stage;
    for (int i = 0; i < n; ++i) {
        Node* node = Node::create();
        node->setContentSize(Size(kSize, kSize));
        node->setAnchorPoint(Vec2(kAnchor, kAnchor));
        node->setScale(kScaleX, kScaleY);
        node->setRotation(kRotation);
        node->setPosition(float(i % 40) * 20.0f, float(i / 40 % 40) * 20.0f);
        stage.scene->addChild(node);
        node->runAction(RepeatForever::create(Sequence::create(MoveBy::create(kPhase, Vec2(kMoveX, kMoveY)),
                                                               FadeTo::create(kPhase, uint8_t(kFadeTo)), nullptr)));
    }
    Director::getInstance()->step(0.0f);
    for (auto _ : state) Director::getInstance()->step(kFrame);
    perOp(state, n);
}
BENCHMARK(BM_EngineFrameStep)->Arg(kFrameNodes)->Arg(100 * kFrameNodes)->Unit(benchmark::kMicrosecond);

// The same animation and transforms, written directly over plain data.
struct Affine {
    float a, b, c, d, tx, ty;
};

struct PlainNode {
    float x, y, scaleX, scaleY, rotation, anchorX, anchorY;
    float opacity;
    float elapsed;        // within the current phase
    int phase;            // 0 move, 1 fade
    float startX, startY; // where the move started
    float fromOpacity;
    Affine world;
};

Affine multiply(const Affine& p, const Affine& m) {
    return {p.a * m.a + p.c * m.b, p.b * m.a + p.d * m.b,          p.a * m.c + p.c * m.d,
            p.b * m.c + p.d * m.d, p.a * m.tx + p.c * m.ty + p.tx, p.b * m.tx + p.d * m.ty + p.ty};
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
    const int count = int(state.range(0));
    std::vector<PlainNode> nodes(count);
    for (int i = 0; i < count; ++i) {
        PlainNode& n = nodes[i];
        n = PlainNode{};
        n.x = n.startX = float(i % 40) * 20.0f;
        n.y = n.startY = float(i / 40 % 40) * 20.0f;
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
    perOp(state, count);
}
BENCHMARK(BM_BareFrameStep)->Arg(kFrameNodes)->Arg(100 * kFrameNodes)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    bench::KeepingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // Seconds per operation by benchmark and size.
    std::map<std::string, std::map<long, double>> perOp;
    for (const auto& kept : reporter.kept()) {
        auto it = kept.counters.find("per_op");
        if (it != kept.counters.end()) perOp[kept.function][std::stol(kept.args)] = it->second.value;
    }
    std::printf("\ngrowth of the time per operation, 8N over N (goal: at most 1.3)\n");
    for (const auto& [name, sizes] : perOp) {
        if (name.find("FrameStep") != std::string::npos || sizes.size() != 2) continue;
        const auto& [n, small] = *sizes.begin();
        const auto& [n8, large] = *sizes.rbegin();
        std::printf("  %-44s N=%-6ld %9.1f ns  8N=%-6ld %9.1f ns  growth %.2f\n", name.c_str(), n, small * 1e9, n8,
                    large * 1e9, large / small);
    }
    auto engine = perOp.find("BM_EngineFrameStep");
    auto bare = perOp.find("BM_BareFrameStep");
    if (engine != perOp.end() && bare != perOp.end()) {
        std::printf("\nframe step per node\n");
        for (const auto& [nodes, goal] : {std::pair{long(kFrameNodes), 2.5}, std::pair{100L * kFrameNodes, 5.0}}) {
            auto e = engine->second.find(nodes), b = bare->second.find(nodes);
            if (e == engine->second.end() || b == bare->second.end()) continue;
            std::printf("  %6ld nodes: engine %.1f ns, bare %.1f ns, engine / bare %.2f (goal: at most %.1f)\n", nodes,
                        e->second * 1e9, b->second * 1e9, e->second / b->second, goal);
        }
        if (engine->second.size() == 2) {
            std::printf("  engine per node, 100,000 over 1,000 nodes: %.2f (goal: at most 2)\n",
                        engine->second.rbegin()->second / engine->second.begin()->second);
        }
    }
    benchmark::Shutdown();
    return 0;
}
