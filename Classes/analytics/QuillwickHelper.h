#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "QuillwickEvent.h"

namespace engine::network {
class HttpClient;
class HttpResponse;
} // namespace engine::network

// Sends the game's events to the tracking service: one signed JSON document
// per call, posted through the engine's HTTP client (which transfers it on
// its own thread; the reply is ignored). The service address and its
// signing key are build settings (YK_TRACKING_HOST, YK_TRACKING_SIGN_KEY).
// Main thread only.
class QuillwickHelper {
public:
    QuillwickHelper() = delete;

    // Start of the current tracking session in epoch seconds (0: none).
    static inline int64_t s_loginTime = 0;

    // One event with the texts up to the first null as its parameters.
    template <class... Texts>
    static void trackSingleEvent(const char* name, Texts... params) {
        trackSingleEventList(name, {static_cast<const char*>(params)...});
    }
    static void trackSingleEventList(const char* name, std::initializer_list<const char*> params);
    // Nothing for an empty list.
    static void trackEvent(const std::vector<QuillwickEvent>& events);

    // The request body: "app" to "fbid", then the events.
    static std::string generateRequestData(const std::vector<QuillwickEvent>& events);
    // "Content-Type:application/json" and "sign:" + the body's signature.
    static std::vector<std::string> generateHeaderList(const std::string& body);
    // Lower-case hexadecimal MD5 of the body followed by the key.
    static std::string signRequest(const std::string& key, const std::string& body);
    // POSTs the body to the service's "/track.do".
    static void sendRequest(const std::vector<std::string>& headers, const std::string& body);
    static void httpCallback(engine::network::HttpClient* client, engine::network::HttpResponse* response);

    // "ReachableViaLocalAreaNetwork" (Wi-Fi), "ReachableViaCarrierDataNetwork"
    // (another network) or "NotReachable".
    static std::string getNetworkStatus();
    // The engine's wall clock in whole seconds since the epoch, rounded down.
    static int64_t getEpochTimeInSecond();
    static std::string epochTimeToStr(int64_t t);
    // Seconds since the session start (0 without one, or when now <= 0);
    // starts a new session now.
    static int getQuillwickSessionTime();
    // 1061 for A/B team other than 0, else 1060.
    static int getConfVersion();
    static std::string getClientPlatform() { return "Android"; }

    // Sends to baseUrl (scheme and host, as YK_TRACKING_HOST) and signs
    // with key in place of the build settings; empty texts restore them.
    // For tests.
    static void overrideService(const std::string& baseUrl, const std::string& key);

private:
    // The members "app" to "fbid" of the body, written into an open object.
    template <class Writer>
    static void generateDefaultParams(Writer& writer);
};
