// TrueType labels against SDL_ttf rendering the same texts in the same run:
// 1,000 ten-character labels changing their text, and 1,000 created, against
// SDL_ttf's blended render of each text into a new surface. Both use DejaVu
// Sans at the same pixel size and work on the CPU only (no GL context). Prints
// engine / SDL_ttf for both (goal: at most 1).
#include <SDL.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/director/Director.h"
#include "engine/nodes/FontFreeType.h"
#include "engine/nodes/Label.h"
#include "bench/BenchSupport.h"

using namespace engine;

namespace {

constexpr int kLabels = 1000;
constexpr int kPixelSize = 24;

// Ten characters each; `round` picks one of two texts per label, so that
// every setString changes the text.
std::vector<std::string> texts(int round) {
    std::vector<std::string> out;
    for (int i = 0; i < kLabels; ++i) {
        char text[16];
        std::snprintf(text, sizeof text, "Score %04d", (i * 7 + round * 5003) % 10000);
        out.push_back(text);
    }
    return out;
}

void perLabel(benchmark::State& state) { bench::perItem(state, "per_label", kLabels); }

void BM_EngineLabelSetString(benchmark::State& state) {
    Director::getInstance()->reset();
    const std::vector<std::string> rounds[2] = {texts(0), texts(1)};
    std::vector<RefPtr<Label>> labels;
    for (int i = 0; i < kLabels; ++i)
        labels.emplace_back(Label::createWithTTF(rounds[0][i], FontFreeType::SYSTEM_FONT_PATH, kPixelSize));
    AutoreleasePool::getInstance()->clear();
    int round = 0;
    for (auto _ : state) {
        round ^= 1;
        for (int i = 0; i < kLabels; ++i) labels[i]->setString(rounds[round][i]);
    }
    perLabel(state);
}
BENCHMARK(BM_EngineLabelSetString)->Unit(benchmark::kMicrosecond);

void BM_EngineLabelCreate(benchmark::State& state) {
    Director::getInstance()->reset();
    const std::vector<std::string> text = texts(0);
    for (auto _ : state) {
        for (int i = 0; i < kLabels; ++i) {
            Label* label = Label::createWithTTF(text[i], FontFreeType::SYSTEM_FONT_PATH, kPixelSize);
            benchmark::DoNotOptimize(label);
        }
        AutoreleasePool::getInstance()->clear();
    }
    perLabel(state);
}
BENCHMARK(BM_EngineLabelCreate)->Unit(benchmark::kMicrosecond);

void BM_SdlTtfRender(benchmark::State& state) {
    if (TTF_Init() != 0) {
        state.SkipWithError("TTF_Init failed");
        return;
    }
    TTF_Font* font = TTF_OpenFont(FontFreeType::SYSTEM_FONT_PATH, kPixelSize);
    if (!font) {
        state.SkipWithError("TTF_OpenFont failed");
        TTF_Quit();
        return;
    }
    const std::vector<std::string> rounds[2] = {texts(0), texts(1)};
    const SDL_Color white{255, 255, 255, 255};
    int round = 0;
    for (auto _ : state) {
        round ^= 1;
        for (int i = 0; i < kLabels; ++i) {
            SDL_Surface* surface = TTF_RenderUTF8_Blended(font, rounds[round][i].c_str(), white);
            benchmark::DoNotOptimize(surface);
            SDL_FreeSurface(surface);
        }
    }
    TTF_CloseFont(font);
    TTF_Quit();
    perLabel(state);
}
BENCHMARK(BM_SdlTtfRender)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    bench::KeepingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double sdl = reporter.counter("BM_SdlTtfRender", "per_label");
    if (sdl > 0) {
        for (const char* name : {"BM_EngineLabelSetString", "BM_EngineLabelCreate"}) {
            const double engine = reporter.counter(name, "per_label");
            if (engine < 0) continue;
            std::printf("%s: %.2f us per label, SDL_ttf render %.2f us, engine / SDL_ttf %.2f (goal: at most 1)\n",
                        name, engine * 1e6, sdl * 1e6, engine / sdl);
        }
    }
    benchmark::Shutdown();
    return 0;
}
