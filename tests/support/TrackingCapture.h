#pragma once

#include "Classes/styles/RapidJsonDocument.h" // first: before any other RapidJSON header

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

#include "engine/network/HttpClient.h"

// The tracking events as "action v1 v2 ...", taken from the requests the
// HTTP client hands to its transport (on its own thread).
class TrackingCapture : public engine::network::HttpTransport {
public:
    engine::network::HttpResult perform(const engine::network::HttpRequest& request,
                                        const engine::network::HttpTimeouts&, const std::atomic<bool>&) override {
        const std::vector<char>& data = request.getRequestData();
        rapidjson::Document document;
        document.Parse(std::string(data.begin(), data.end()).c_str());
        {
            std::lock_guard<std::mutex> lock(_mutex);
            if (!document.HasParseError() && document.HasMember("events")) {
                for (const auto& event : document["events"].GetArray()) {
                    std::string text = event["action"].GetString();
                    for (int i = 1; event.HasMember(("v" + std::to_string(i)).c_str()); ++i) {
                        text += " " + std::string(event[("v" + std::to_string(i)).c_str()].GetString());
                    }
                    _events.push_back(text);
                }
            }
        }
        _arrived.notify_all();
        return {0, {}, {}, "offline", false};
    }
    // The first n events, waiting (bounded) for them to arrive.
    std::vector<std::string> waitForEvents(size_t n) {
        std::unique_lock<std::mutex> lock(_mutex);
        _arrived.wait_for(lock, std::chrono::seconds(10), [&] { return _events.size() >= n; });
        return std::vector<std::string>(_events.begin(), _events.begin() + std::min(n, _events.size()));
    }

private:
    std::mutex _mutex;
    std::condition_variable _arrived;
    std::vector<std::string> _events;
};
