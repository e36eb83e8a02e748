/*
 * Sets up and takes down the surroundings of every CommonTest and turns what the game sends out
 * into plain lists of strings. One environment object starts the JVM for the whole binary, while
 * each test gets its own settings, Java state and tracking transport. The two take methods keep a
 * running position, so each call hands over only what is new since the one before.
 */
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
    // The native callback is passed as a bare address, so its signature has to match what the Java
    // side expects without help from the compiler.
    void SetUp() override {
        ASSERT_TRUE(java_side::startJvm(reinterpret_cast<void*>(&Java_yk_utils_YKUtils_cppcallback)));
    }
    // Runs once after the last test, not after each one, so rows loaded into the two tables carry
    // over between tests.
    void TearDown() override {
        emptyTable<CommonTemplate>();
        emptyTable<SoundTemplate>();
    }
};
// Registered during static initialisation, before the tests run. GoogleTest takes ownership of the
// object, so nothing here deletes it.
const auto* const g_environment = ::testing::AddGlobalTestEnvironment(new CommonEnvironment);

} // namespace

void CommonTest::SetUp() {
    settings = std::make_unique<GameSettingsScope>("en_US.UTF-8");
    ASSERT_TRUE(settings->ready());
    java_side::reset();
    YKUtils::start();
    QuillwickHelper::overrideService("http://tracking.invalid", "0123456789abcdef");
    tracking = std::make_shared<TrackingCapture>();
    engine::network::HttpClient::getInstance()->setTransport(tracking);
}

// The client goes first, while the service override and the settings scope are still in place.
void CommonTest::TearDown() {
    engine::network::HttpClient::destroyInstance();
    QuillwickHelper::overrideService("", "");
    settings.reset();
}

std::vector<std::string> CommonTest::takeRequests() {
    std::vector<std::string> requests;
    const int n = java_side::recordedCount();
    // The position moves past queries as well, so a line that was filtered out is not looked at
    // again.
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
    // The extra one stands for the marker: two events followed by a found marker raise the count
    // by three, and the next call starts waiting behind that marker.
    eventsTaken += events.size() + 1;
    return events;
}
