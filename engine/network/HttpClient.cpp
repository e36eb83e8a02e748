#include "engine/network/HttpClient.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/director/Scheduler.h"

namespace engine::network {

namespace {

std::unique_ptr<HttpClient>& instance() {
    static std::unique_ptr<HttpClient> client;
    return client;
}

long toMs(double seconds) { return seconds > 0 ? static_cast<long>(std::lround(seconds * 1000.0)) : 1; }

} // namespace

HttpClient* HttpClient::getInstance() {
    auto& client = instance();
    if (!client) client.reset(new HttpClient());
    return client.get();
}

void HttpClient::destroyInstance() { instance().reset(); }

HttpClient::HttpClient() : _transport(makeCurlTransport()), _worker([this] { run(); }) {}

HttpClient::~HttpClient() {
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _stopping = true;
        _cancel = true;
        _jobs.clear();
    }
    _wake.notify_all();
    _worker.join();
}

void HttpClient::send(HttpRequest* request) {
    if (!request) return;
    Scheduler* scheduler = Director::getInstance()->getScheduler();
    {
        std::lock_guard<std::mutex> lock(_mutex);
        if (_stopping) return;
        _jobs.push_back({RefPtr<HttpRequest>(request), scheduler});
    }
    _wake.notify_one();
}

void HttpClient::setTimeoutForConnect(double seconds) {
    std::lock_guard<std::mutex> lock(_mutex);
    _timeouts.connectMs = toMs(seconds);
}

void HttpClient::setTimeoutForRead(double seconds) {
    std::lock_guard<std::mutex> lock(_mutex);
    _timeouts.readMs = toMs(seconds);
}

void HttpClient::setTransport(std::shared_ptr<HttpTransport> transport) {
    std::lock_guard<std::mutex> lock(_mutex);
    _transport = transport ? std::move(transport) : makeCurlTransport();
}

void HttpClient::run() {
    for (;;) {
        Job job;
        std::shared_ptr<HttpTransport> transport;
        HttpTimeouts timeouts;
        {
            std::unique_lock<std::mutex> lock(_mutex);
            _wake.wait(lock, [this] { return _stopping || !_jobs.empty(); });
            if (_stopping) return;
            job = std::move(_jobs.front());
            _jobs.pop_front();
            transport = _transport;
            timeouts = _timeouts;
        }
        HttpResult result = transport->perform(*job.request, timeouts, _cancel);
        {
            std::lock_guard<std::mutex> lock(_mutex);
            if (_stopping) return;
        }
        if (!result.succeeded) {
            // Without the query part, which may carry keys.
            const std::string& url = job.request->getUrl();
            log(LOG_DEBUG, "HttpClient", "%s %s: %s", methodName(job.request->getRequestType()),
                url.substr(0, url.find('?')).c_str(), result.error.c_str());
        }
        deliver(job, std::move(result));
    }
}

void HttpClient::deliver(const Job& job, HttpResult result) {
    auto* raw = new HttpResponse(job.request.get(), std::move(result));
    RefPtr<HttpResponse> response(raw);
    raw->release();
    std::weak_ptr<int> alive = _alive;
    job.scheduler->performFunctionInMainThread([this, alive, response] {
        HttpClient* client = alive.lock() ? this : nullptr;
        const HttpRequest::Callback& callback = response->getHttpRequest()->getCallback();
        if (callback) callback(client, response.get());
    });
}

} // namespace engine::network
