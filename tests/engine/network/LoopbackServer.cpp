/*
 * Serves HTTP to the client tests from one background thread. The constructor binds, listens and
 * opens a stop pipe before it starts run(), which accepts a connection, hands it to serve() and
 * closes it again. Every wait for input also polls the stop pipe, so the destructor can end the
 * thread from any of them. Requests are shared with the test thread through a list under a mutex.
 */
#include "LoopbackServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <strings.h>
#include <sstream>

namespace {

// Port 0 lets the kernel pick a free port, which getsockname() then reads back into `port`. The
// socket is bound but not listening, and the caller has to close it.
int bindLoopback(int& port) {
    int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    if (fd < 0 || bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) std::abort();
    socklen_t length = sizeof address;
    getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    port = ntohs(address.sin_port);
    return fd;
}

// One send() may take just part of the text, hence the loop. MSG_NOSIGNAL turns a client that has
// hung up into an error return; without it SIGPIPE would end the test process.
void sendAll(int fd, const std::string& text) {
    size_t sent = 0;
    while (sent < text.size()) {
        ssize_t n = ::send(fd, text.data() + sent, text.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return;
        sent += static_cast<size_t>(n);
    }
}

} // namespace

LoopbackServer::LoopbackServer(Mode mode) : _mode(mode) {
    _listener = bindLoopback(_port);
    // Listening starts before the thread does, so a client may connect as soon as the constructor
    // returns; the kernel queues the connection until run() accepts it.
    if (listen(_listener, 4) != 0 || pipe(_stopPipe) != 0) std::abort();
    _thread = std::thread([this] { run(); });
}

LoopbackServer::~LoopbackServer() {
    (void)!write(_stopPipe[1], "x", 1);
    // The byte written to the pipe is never read, so the pipe stays readable: a poll inside
    // serve() returns first, then the one in run() sees it too. The descriptors are closed after
    // the join because the thread uses them until then.
    _thread.join();
    close(_listener);
    close(_stopPipe[0]);
    close(_stopPipe[1]);
}

std::string LoopbackServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(_port) + path;
}

std::vector<LoopbackServer::Received> LoopbackServer::received() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _received;
}

int LoopbackServer::closedPort() {
    int port = 0;
    close(bindLoopback(port));
    return port;
}

void LoopbackServer::run() {
    for (;;) {
        pollfd fds[2] = {{_listener, POLLIN, 0}, {_stopPipe[0], POLLIN, 0}};
        if (poll(fds, 2, -1) < 0) continue;
        if (fds[1].revents) return;
        int connection = accept4(_listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection < 0) continue;
        serve(connection);
        close(connection);
    }
}

// Reads one request: the head up to the blank line, then Content-Length bytes.
bool LoopbackServer::readRequest(int connection, Received& request) {
    std::string data;
    size_t headEnd = std::string::npos;
    size_t wanted = 0;
    char buffer[4096];
    for (;;) {
        // headEnd is where the blank line's "\r\n\r\n" starts, so the body begins 4 bytes later.
        // With headEnd 35 and Content-Length 2, the request is complete at 35 + 4 + 2 = 41 bytes.
        // Without a Content-Length, wanted stays 0 and the head alone completes it.
        if (headEnd != std::string::npos && data.size() >= headEnd + 4 + wanted) break;
        pollfd fds[2] = {{connection, POLLIN, 0}, {_stopPipe[0], POLLIN, 0}};
        if (poll(fds, 2, -1) < 0 || fds[1].revents) return false;
        ssize_t n = recv(connection, buffer, sizeof buffer, 0);
        if (n <= 0) return false;
        data.append(buffer, static_cast<size_t>(n));
        if (headEnd == std::string::npos && (headEnd = data.find("\r\n\r\n")) != std::string::npos) {
            std::istringstream head(data.substr(0, headEnd));
            std::string line;
            std::getline(head, line);
            std::istringstream first(line);
            first >> request.method >> request.target;
            while (std::getline(head, line)) {
                // getline() splits at "\n" and leaves the "\r" on the line. The last header has
                // none, as the head was cut before it.
                if (!line.empty() && line.back() == '\r') line.pop_back();
                request.headers.push_back(line);
                if (strncasecmp(line.c_str(), "Content-Length:", 15) == 0) wanted = std::stoul(line.substr(15));
            }
        }
    }
    request.body = data.substr(headEnd + 4, wanted);
    return true;
}

void LoopbackServer::serve(int connection) {
    Received request;
    if (!readRequest(connection, request)) return;
    {
        // Stored before the reply is sent, so a test that has seen the reply also finds the
        // request in received().
        std::lock_guard<std::mutex> lock(_mutex);
        _received.push_back(request);
    }
    switch (_mode) {
    case Mode::Reply200:
        // Content-Length has to match the body that follows the blank line, here the 2 bytes of
        // "ok".
        sendAll(connection, "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nX-Test: yes\r\nConnection: close\r\n\r\nok");
        break;
    case Mode::Reply500:
        sendAll(connection, "HTTP/1.1 500 Internal Server Error\r\nContent-Length: 4\r\nConnection: close\r\n\r\nfail");
        break;
    case Mode::Silent: {
        // Holds the connection until the client gives up or the server stops.
        char buffer[256];
        for (;;) {
            pollfd fds[2] = {{connection, POLLIN, 0}, {_stopPipe[0], POLLIN, 0}};
            if (poll(fds, 2, -1) < 0 || fds[1].revents) return;
            if (recv(connection, buffer, sizeof buffer, 0) <= 0) return;
        }
    }
    }
}
