#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// A tiny HTTP server on 127.0.0.1 (port chosen by the system) that serves one
// connection at a time, for the client tests.
class LoopbackServer {
public:
    enum class Mode {
        Reply200, // answers "200 OK" with body "ok"
        Reply500, // answers "500 Internal Server Error"
        Silent,   // reads the request and never answers
    };

    struct Received {
        std::string method;
        std::string target;
        std::vector<std::string> headers; // "Name: value" lines
        std::string body;
    };

    explicit LoopbackServer(Mode mode);
    ~LoopbackServer();

    int port() const { return _port; }
    std::string url(const std::string& path) const;
    std::vector<Received> received() const;

    // A port on which nothing listens (bound, then closed again).
    static int closedPort();

private:
    void run();
    void serve(int connection);
    bool readRequest(int connection, Received& request);

    Mode _mode;
    int _listener = -1;
    int _stopPipe[2] = {-1, -1};
    int _port = 0;
    mutable std::mutex _mutex;
    std::vector<Received> _received;
    std::thread _thread;
};
