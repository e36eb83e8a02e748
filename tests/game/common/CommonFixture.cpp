#include "CommonFixture.h"

#include <chrono>

#include "Classes/config/CommonTemplate.h"
#include "Classes/analytics/QuillwickHelper.h"
#include "Classes/styles/RapidJsonDocument.h"
#include "Classes/config/SoundTemplate.h"
#include "bridge/YKBridgeCallback.h"
#include "bridge/YKUtils.h"
#include "engine/network/HttpClient.h"
#include "tests/support/EmptyTable.h"
#include "tests/support/JavaStandIn.h"

namespace {

constexpr const char* kMarker = "endOfTest";

// One JVM with the stand-in Java side for the whole binary.
class CommonEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        ASSERT_TRUE(java_side::startJvm(reinterpret_cast<void*>(&Java_yk_utils_YKUtils_cppcallback)));
    }
    void TearDown() override {
        emptyTable<CommonTemplate>();
        emptyTable<SoundTemplate>();
    }
};
const auto* const g_environment = ::testing::AddGlobalTestEnvironment(new CommonEnvironment);

// "action v1 v2 ..." of each event of a tracking request body.
std::vector<std::string> eventsOf(const std::string& body) {
    rapidjson::Document document;
    document.Parse(body.c_str());
    if (document.HasParseError() || !document.HasMember("events")) return {"unreadable: " + body};
    std::vector<std::string> events;
    for (const auto& event : document["events"].GetArray()) {
        std::string text = event["action"].GetString();
        for (int i = 1; event.HasMember(("v" + std::to_string(i)).c_str()); ++i) {
            text += " " + std::string(event[("v" + std::to_string(i)).c_str()].GetString());
        }
        events.push_back(text);
    }
    return events;
}

} // namespace

engine::network::HttpResult TrackingCapture::perform(const engine::network::HttpRequest& request,
                                                     const engine::network::HttpTimeouts&, const std::atomic<bool>&) {
    const std::vector<char>& body = request.getRequestData();
    {
        std::lock_guard<std::mutex> lock(_mutex);
        for (std::string& event : eventsOf(std::string(body.begin(), body.end()))) {
            _events.push_back(std::move(event));
        }
    }
    _arrived.notify_all();
    return {0, {}, {}, "offline", false};
}

std::vector<std::string> TrackingCapture::waitForEvents(size_t n) {
    std::unique_lock<std::mutex> lock(_mutex);
    _arrived.wait_for(lock, std::chrono::seconds(10), [&] { return _events.size() >= n; });
    return std::vector<std::string>(_events.begin(), _events.begin() + std::min(n, _events.size()));
}

void CommonTest::SetUp() {
    settings = std::make_unique<GameSettingsScope>("en_US.UTF-8");
    ASSERT_TRUE(settings->ready());
    java_side::reset();
    YKUtils::start();
    QuillwickHelper::overrideService("http://tracking.invalid", "0123456789abcdef");
    tracking = std::make_shared<TrackingCapture>();
    engine::network::HttpClient::getInstance()->setTransport(tracking);
}

void CommonTest::TearDown() {
    engine::network::HttpClient::destroyInstance();
    QuillwickHelper::overrideService("", "");
    settings.reset();
}

std::vector<std::string> CommonTest::takeRequests() {
    std::vector<std::string> requests;
    const int n = java_side::recordedCount();
    for (; requestsTaken < n; ++requestsTaken) {
        const std::string line = java_side::recordedAt(requestsTaken);
        if (line.rfind("void ", 0) == 0) requests.push_back(line);
    }
    return requests;
}

std::vector<std::string> CommonTest::takeEvents() {
    QuillwickHelper::trackSingleEvent(kMarker);
    std::vector<std::string> events;
    // Every request holds one event here.
    for (size_t n = eventsTaken + 1;; ++n) {
        const std::vector<std::string> all = tracking->waitForEvents(n);
        if (all.size() < n) {
            events.push_back("marker missing");
            break;
        }
        if (all.back() == kMarker) break;
        events.push_back(all.back());
    }
    eventsTaken += events.size() + 1;
    return events;
}
