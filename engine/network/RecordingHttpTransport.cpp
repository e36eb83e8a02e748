#include "engine/network/RecordingHttpTransport.h"

namespace engine::network {

HttpResult RecordingHttpTransport::perform(const HttpRequest& request, const HttpTimeouts& timeouts,
                                           const std::atomic<bool>& cancel) {
    const std::vector<char>& body = request.getRequestData();
    std::lock_guard<std::mutex> lock(_mutex);
    _records.push_back({methodName(request.getRequestType()), request.getUrl(), request.getHeaders(),
                        std::string(body.begin(), body.end()), request.getTag()});
    return _reply;
}

std::vector<RecordingHttpTransport::Record> RecordingHttpTransport::records() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _records;
}

} // namespace engine::network
