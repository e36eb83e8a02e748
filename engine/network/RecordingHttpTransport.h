#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "engine/network/HttpTransport.h"

namespace engine::network {

// Sends nothing: writes down each request and answers with a set reply
// (by default a failure "offline"). For tests and the host's offline mode.
class RecordingHttpTransport : public HttpTransport {
public:
    struct Record {
        std::string method;
        std::string url;
        std::vector<std::string> headers;
        std::string body;
        std::string tag;
    };

    HttpResult perform(const HttpRequest& request, const HttpTimeouts& timeouts,
                       const std::atomic<bool>& cancel) override;

    std::vector<Record> records() const;

private:
    mutable std::mutex _mutex;
    std::vector<Record> _records;
    HttpResult _reply{0, {}, {}, "offline", false};
};

} // namespace engine::network
