#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

// How a run of the host binary ended.
struct HostRun {
    bool exited = false; // false: killed by a signal
    int code = -1;
    std::string output; // stdout and stderr
};

// The host binary (or a command wrapping it) as a child process whose
// stdout and stderr come through one pipe.
class HostProcess {
public:
    HostProcess() = default;
    HostProcess(const HostProcess&) = delete;
    HostProcess& operator=(const HostProcess&) = delete;
    ~HostProcess() {
        if (_pid > 0) {
            ::kill(_pid, SIGKILL);
            wait();
        }
        if (_fd >= 0) ::close(_fd);
    }

    // Starts argv[0] (looked up on PATH) with the arguments; false when it
    // cannot be started.
    bool start(std::vector<std::string> args) {
        int fds[2];
        if (::pipe(fds) != 0) return false;
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
        posix_spawn_file_actions_adddup2(&actions, fds[1], 2);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        const int rc = posix_spawnp(&_pid, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        ::close(fds[1]);
        _fd = fds[0];
        if (rc != 0) _pid = -1;
        return rc == 0;
    }

    // Reads output until a line containing text arrives (returned), the
    // output ends or the seconds pass ("" then).
    std::string waitForLine(const std::string& text, int seconds) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        for (;;) {
            size_t start = 0;
            for (size_t end; (end = _pending.find('\n', start)) != std::string::npos; start = end + 1) {
                const std::string line = _pending.substr(start, end - start);
                if (line.find(text) != std::string::npos) {
                    _pending.erase(0, end + 1);
                    return line;
                }
            }
            _pending.erase(0, start);
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0 || !readSome(static_cast<int>(left.count()))) return "";
        }
    }

    void kill(int signal) {
        if (_pid > 0) ::kill(_pid, signal);
    }

    // Reads the rest of the output and waits for the end.
    HostRun wait() {
        HostRun run;
        while (readSome(-1)) {
        }
        run.output = _all;
        if (_pid > 0) {
            int status = 0;
            ::waitpid(_pid, &status, 0);
            run.exited = WIFEXITED(status);
            run.code = run.exited ? WEXITSTATUS(status) : -1;
            _pid = -1;
        }
        return run;
    }

private:
    // False at the end of the output or when nothing came within timeoutMs.
    bool readSome(int timeoutMs) {
        if (_fd < 0) return false;
        pollfd p{_fd, POLLIN, 0};
        if (::poll(&p, 1, timeoutMs) <= 0) return false;
        char buffer[4096];
        const ssize_t n = ::read(_fd, buffer, sizeof buffer);
        if (n <= 0) {
            ::close(_fd);
            _fd = -1;
            return false;
        }
        _pending.append(buffer, static_cast<size_t>(n));
        _all.append(buffer, static_cast<size_t>(n));
        return true;
    }

    pid_t _pid = -1;
    int _fd = -1;
    std::string _pending;
    std::string _all;
};

// Runs to the end.
inline HostRun runToEnd(const std::vector<std::string>& args) {
    HostProcess process;
    if (!process.start(args)) return {};
    return process.wait();
}

inline bool isPng(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    char signature[8] = {};
    in.read(signature, 8);
    return in && std::string(signature, 8) == "\x89PNG\r\n\x1a\n";
}
