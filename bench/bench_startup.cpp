// Start-up of the real game: the host binary is started headless on a fresh
// data folder (the first run after installation, tutorial step one) and the
// time runs from the process start to the moment it reports its first drawn
// frame of the game scene. The first scene keeps the game back for 3 s of
// game time; headless that is 180 manual-clock frames drawn as fast as they
// can, in a window it is 3 s of real time, so the figure is the cost of
// everything else. Prints milliseconds.
#include <benchmark/benchmark.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

double g_totalMs = 0;
int g_runs = 0;

// Milliseconds from spawning the host to its "first game frame drawn" line;
// -1 when it did not come.
double startUpMs(const std::string& dataDir) {
    std::filesystem::remove_all(dataDir);
    std::vector<std::string> args = {YK_HOST_BINARY, "--headless", "--offline", "--frames",
                                     "400",          "--data-dir", dataDir};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    int fds[2];
    if (pipe(fds) != 0) return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 2);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    double ms = -1;
    std::string output;
    char buffer[4096];
    while (rc == 0 && ms < 0) {
        pollfd p{fds[0], POLLIN, 0};
        if (poll(&p, 1, 60000) <= 0) break;
        const ssize_t n = read(fds[0], buffer, sizeof buffer);
        if (n <= 0) break;
        output.append(buffer, size_t(n));
        if (output.find("first game frame drawn") != std::string::npos) {
            ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        }
    }
    close(fds[0]);
    if (rc == 0) {
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
    }
    return ms;
}

void BM_StartUpToFirstGameFrame(benchmark::State& state) {
    const std::string data = (std::filesystem::temp_directory_path() / "yk-bench-startup").string();
    double total = 0;
    for (auto _ : state) {
        const double ms = startUpMs(data);
        if (ms < 0) {
            state.SkipWithError("the host drew no game frame");
            break;
        }
        state.SetIterationTime(ms / 1000.0);
        total += ms;
    }
    if (state.iterations() > 0) state.counters["startup_ms"] = total / double(state.iterations());
    g_totalMs = total;
    g_runs = static_cast<int>(state.iterations());
}

BENCHMARK(BM_StartUpToFirstGameFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (g_runs > 0)
        std::printf("start-up to the first drawn game frame: %.0f ms (mean of %d)\n", g_totalMs / g_runs, g_runs);
    return 0;
}
