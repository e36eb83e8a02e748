#pragma once

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/base/Mat4.h"
#include "engine/director/Director.h"
#include "engine/director/EGLView.h"
#include "engine/renderer/Renderer.h"
#include "engine/scene/Node.h"

// What the benchmark programs share: the headless GL view, drawing a frame
// and waiting for it, per-item counters and a reporter that keeps the runs'
// times for the ratios a program prints at its end.
namespace bench {

// The headless EGL view of the given size, made on the first call and set on
// the Director; null when this machine has no EGL.
inline engine::EGLView* sharedView(int width, int height) {
    static engine::EGLView* view = [width, height] {
        engine::EGLView* created = engine::EGLView::create(engine::Size(float(width), float(height)));
        if (created) {
            created->retain();
            engine::Director::getInstance()->setOpenGLView(created);
        }
        return created;
    }();
    return view;
}

// Waits until the GL work of the frame is done.
inline void finishFrame() {
    unsigned char px[4];
    glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, px);
}

// One frame: clears, visits root (when given) as a parentless node, renders
// and waits for it.
inline void drawFrame(engine::Renderer* renderer, engine::Node* root) {
    renderer->clear();
    if (root) root->visit(renderer, engine::Mat4::IDENTITY, 0);
    renderer->render();
    finishFrame();
}

// The time per item as the counter `name`, `items` items per iteration.
inline void perItem(benchmark::State& state, const char* name, double items) {
    state.counters[name] =
        benchmark::Counter(items, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// The console reporter, also keeping each benchmark's result: its real time
// per iteration and its counters, by function name and arguments (the mean
// when repetitions are asked for); runs that failed are left out.
class KeepingReporter : public benchmark::ConsoleReporter {
public:
    struct Kept {
        std::string function;
        std::string args;
        double realTime = 0;
        benchmark::UserCounters counters;
    };

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const bool mean = run.run_type == Run::RT_Aggregate && run.aggregate_name == "mean";
            if ((run.run_type != Run::RT_Iteration && !mean) || run.error_occurred) continue;
            Kept kept{run.run_name.function_name, run.run_name.args, run.GetAdjustedRealTime(), run.counters};
            const int known = indexOf(kept.function, kept.args);
            if (known >= 0) {
                _kept[known] = kept;
            } else {
                _kept.push_back(kept);
            }
        }
    }

    const std::vector<Kept>& kept() const { return _kept; }
    // The real time per iteration of a benchmark, or a negative value when it did not run.
    double time(const std::string& function, const std::string& args = "") const {
        const int i = indexOf(function, args);
        return i < 0 ? -1 : _kept[i].realTime;
    }
    // A counter of a benchmark, or a negative value when it is missing.
    double counter(const std::string& function, const std::string& name, const std::string& args = "") const {
        const int i = indexOf(function, args);
        if (i < 0) return -1;
        auto it = _kept[i].counters.find(name);
        return it == _kept[i].counters.end() ? -1 : it->second.value;
    }
    // a / b of two such values, or a negative value when one is missing.
    static double ratio(double a, double b) { return a < 0 || b <= 0 ? -1 : a / b; }

private:
    int indexOf(const std::string& function, const std::string& args) const {
        for (size_t i = 0; i < _kept.size(); ++i) {
            if (_kept[i].function == function && _kept[i].args == args) return int(i);
        }
        return -1;
    }

    std::vector<Kept> _kept;
};

} // namespace bench
