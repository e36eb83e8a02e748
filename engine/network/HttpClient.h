#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/base/RefPtr.h"
#include "engine/network/HttpRequest.h"
#include "engine/network/HttpResponse.h"
#include "engine/network/HttpTransport.h"

namespace engine {
class Scheduler;
}

namespace engine::network {

// Transfers requests on one worker thread, in the order sent, and hands each
// response to its request's callback on the main thread (through the
// scheduler's main-thread queue). send() returns at once: a dead, slow or
// failing server never blocks the main thread.
class HttpClient {
public:
    static HttpClient* getInstance();
    // Stops the worker (aborting a transfer in progress) and joins it;
    // requests not yet answered get no callback.
    static void destroyInstance();

    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Queues the request (retained until its callback has run).
    void send(HttpRequest* request);

    void setTimeoutForConnect(double seconds);
    // Limit for the rest of the transfer once connected.
    void setTimeoutForRead(double seconds);

    // Replaces how requests travel (e.g. a recording transport); null
    // restores libcurl. Takes effect from the next request.
    void setTransport(std::shared_ptr<HttpTransport> transport);

private:
    struct Job {
        RefPtr<HttpRequest> request;
        Scheduler* scheduler;
    };

    HttpClient();
    void run();
    void deliver(const Job& job, HttpResult result);

    mutable std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<Job> _jobs;
    bool _stopping = false;
    std::atomic<bool> _cancel{false};
    std::shared_ptr<HttpTransport> _transport;
    HttpTimeouts _timeouts;
    // Lets queued callbacks notice that the client is gone.
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
    std::thread _worker;
};

} // namespace engine::network
