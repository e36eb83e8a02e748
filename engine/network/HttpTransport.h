#pragma once

#include <atomic>
#include <memory>

#include "engine/network/HttpRequest.h"
#include "engine/network/HttpResponse.h"

namespace engine::network {

struct HttpTimeouts {
    long connectMs = 30'000;
    long readMs = 60'000; // the whole transfer once started
};

// Moves one request over the wire. Called on the HttpClient's worker thread;
// must give up soon once `cancel` becomes true.
class HttpTransport {
public:
    virtual ~HttpTransport() = default;
    virtual HttpResult perform(const HttpRequest& request, const HttpTimeouts& timeouts,
                               const std::atomic<bool>& cancel) = 0;
};

// The real transport: libcurl, http and https only, TLS peers verified.
std::shared_ptr<HttpTransport> makeCurlTransport();

} // namespace engine::network
