/*
 * Wraps events in a JSON document, signs it and posts it. trackSingleEventList builds one event
 * and passes it to trackEvent, which generates the body, derives the headers from it and calls
 * sendRequest. The address and key come from the build unless overrideService has set others. The
 * session clock s_loginTime is separate from sending: AppLifecycle sets it, and
 * getQuillwickSessionTime reads and restarts it.
 */
#include "QuillwickHelper.h"

#include <cstdio>

#include "library/crypto/KTCryptUtils.h"
#include "Classes/stats/PUtils.h"
#include "RapidJsonWriter.h"
#include "bridge/YKUtils.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/network/HttpClient.h"

#ifndef YK_TRACKING_HOST
#error "YK_TRACKING_HOST (scheme and host of the tracking service) must be defined by the build"
#endif
#ifndef YK_TRACKING_SIGN_KEY
#error "YK_TRACKING_SIGN_KEY (the tracking signing key) must be defined by the build"
#endif

namespace {

constexpr const char* kTrackPath = "/track.do";
constexpr int kActionUserId = 105;
constexpr int kActionFallbackUserId = 112;
constexpr int kActionAppVersion = 18;

// Test overrides of the build settings; empty means the build setting.
std::string s_baseUrl;
std::string s_signKey;

// The override is tested on each call, so overrideService takes effect from the next request even
// though the built-in value is constructed only once.
const std::string& baseUrl() {
    static const std::string built = YK_TRACKING_HOST;
    return s_baseUrl.empty() ? built : s_baseUrl;
}

// The signing key is a secret shared with the service: never log it.
const std::string& signKey() {
    static const std::string built = YK_TRACKING_SIGN_KEY;
    return s_signKey.empty() ? built : s_signKey;
}

// The fallback action is asked only when the first one returns an empty text. The id is not
// cached, so it is fetched again for each request body.
std::string userId() {
    std::string id = YKUtils::callaction_retstr(kActionUserId, "");
    return id.empty() ? YKUtils::callaction_retstr(kActionFallbackUserId, "") : id;
}

} // namespace

void QuillwickHelper::trackSingleEventList(const char* name, std::initializer_list<const char*> params) {
    // Must come before the event is built, because constructing a std::string from a null pointer
    // is undefined.
    if (name == nullptr) {
        engine::log(engine::LOG_WARN, "YKUtils", "%s: %s", __func__, "event without a name dropped");
        return;
    }
    QuillwickEvent event(name);
    for (const char* param : params) {
        if (param == nullptr) break;
        // The text is copied into the event, so the caller's pointers need to live only until this
        // call returns.
        event.addParam(param);
    }
    trackEvent({event});
}

void QuillwickHelper::trackEvent(const std::vector<QuillwickEvent>& events) {
    if (events.empty()) return;
    // The same string is signed and sent. Generating it a second time could change the "time"
    // values and leave a signature that doesn't match the posted bytes.
    const std::string body = generateRequestData(events);
    sendRequest(generateHeaderList(body), body);
}

template <class Writer>
void QuillwickHelper::generateDefaultParams(Writer& writer) {
    writer.Key("app");
    writeText(writer, "1030");
    writer.Key("client");
    writeText(writer, getClientPlatform());
    writer.Key("uid");
    writeText(writer, userId());
    writer.Key("confVersion");
    // Written as a JSON number, while the other default members are texts.
    writer.Int(getConfVersion());
    writer.Key("ver");
    writeText(writer, YKUtils::callaction_retstr(kActionAppVersion, ""));
    writer.Key("fbid");
    // This is the four-letter text "null", not a JSON null.
    writeText(writer, "null");
}

std::string QuillwickHelper::generateRequestData(const std::vector<QuillwickEvent>& events) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    writer.StartObject();
    generateDefaultParams(writer);
    writer.Key("events");
    writer.StartArray();
    for (const QuillwickEvent& event : events) {
        const std::string json = event.printInJsonFormat();
        // RawValue inserts the text without escaping or checking it, so json must be one complete
        // JSON value; the writer still adds the commas between array items.
        writer.RawValue(json.data(), json.size(), rapidjson::kObjectType);
    }
    writer.EndArray();
    writer.EndObject();
    return std::string(buffer.GetString(), buffer.GetSize());
}

std::vector<std::string> QuillwickHelper::generateHeaderList(const std::string& body) {
    return {"Content-Type:application/json", "sign:" + signRequest(signKey(), body)};
}

std::string QuillwickHelper::signRequest(const std::string& key, const std::string& body) {
    // The order is part of the signature: the key goes after the body, and swapping them gives a
    // different digest.
    return KTCryptUtils::MD5Digest(body + key);
}

void QuillwickHelper::sendRequest(const std::vector<std::string>& headers, const std::string& body) {
    auto* request = new engine::network::HttpRequest();
    request->setRequestType(engine::network::HttpRequest::Type::POST);
    request->setUrl(baseUrl() + kTrackPath);
    request->setHeaders(headers);
    request->setRequestData(body.data(), body.size());
    request->setResponseCallback(&QuillwickHelper::httpCallback);
    engine::network::HttpClient::getInstance()->send(request);
    // Gives up the reference that came with new, so the request must not be used here after this
    // line.
    request->release();
}

void QuillwickHelper::httpCallback(engine::network::HttpClient*, engine::network::HttpResponse*) {}

// Wi-Fi is asked about first, so the general check decides only between another network and none.
std::string QuillwickHelper::getNetworkStatus() {
    if (YKUtils::isWifiNetworkAvailable()) return "ReachableViaLocalAreaNetwork";
    if (YKUtils::isNetworkAvailable()) return "ReachableViaCarrierDataNetwork";
    return "NotReachable";
}

// Plain division would round toward zero. For -1001 ms the negative branch gives (1001 + 999) /
// 1000 = 2, so second -2; for -1000 ms it gives 1999 / 1000 = 1, so second -1.
int64_t QuillwickHelper::getEpochTimeInSecond() {
    const int64_t ms = engine::clock::wallMs();
    // Round down also before 1970, so that -1 ms is second -1.
    return ms >= 0 ? ms / 1000 : -((-ms + 999) / 1000);
}

std::string QuillwickHelper::epochTimeToStr(int64_t t) {
    char text[32];
    // A 64-bit number takes at most 20 characters with its sign, so 32 bytes are enough.
    std::snprintf(text, sizeof text, "%lld", static_cast<long long>(t));
    return text;
}

// With s_loginTime 100 and now 160 it returns 60 and the next call counts from 160. If the clock
// went back the result is negative, so callers must test for a value above 0. When now is not
// positive the stored start is left alone.
int QuillwickHelper::getQuillwickSessionTime() {
    const int64_t now = getEpochTimeInSecond();
    if (now <= 0) return 0;
    const int64_t previous = s_loginTime;
    s_loginTime = now;
    return previous > 0 ? static_cast<int>(now - previous) : 0;
}

int QuillwickHelper::getConfVersion() { return PUtils::getGameABTeam() != 0 ? 1061 : 1060; }

void QuillwickHelper::overrideService(const std::string& url, const std::string& key) {
    s_baseUrl = url;
    s_signKey = key;
}
