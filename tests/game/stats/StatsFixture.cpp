/*
 * Prepares the process once for the whole binary and the singletons again for each stats test. A
 * global environment fixes the time zone and starts the JVM before the first test, then releases
 * the shared tables after the last one. Around each test the fixture points the file and key-value
 * singletons at a temporary folder and detaches them again. Test bodies then read what reached the
 * Java side as bare event texts.
 */
#include "StatsFixture.h"

#include <cstdlib>
#include <ctime>

#include "Classes/config/ConfigLanguageSetting.h"
#include "Classes/config/FontsTemplate.h"
#include "bridge/YKBridgeCallback.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/KeyValueStore.h"
#include "tests/support/EmptyTable.h"
#include "tests/support/JavaStandIn.h"

namespace {

const std::string kTrackPrefix = "void 44001 0 ";

// One JVM running the stand-in Java side for the whole binary; local dates
// in UTC.
class StatsEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        setenv("TZ", "UTC", 1);
        tzset();
        ASSERT_TRUE(java_side::startJvm(reinterpret_cast<void*>(&Java_yk_utils_YKUtils_cppcallback)));
    }
    void TearDown() override {
        emptyTable<FontsTemplate>();
        ConfigLanguageSetting::release();
    }
};
const auto* const g_environment = ::testing::AddGlobalTestEnvironment(new StatsEnvironment);

} // namespace

void StatsTest::SetUp() {
    ASSERT_FALSE(temp.path().empty());
    engine::FileUtils::getInstance()->setWritablePath(temp.path());
    engine::KeyValueStore::getInstance()->setFolder(temp.path());
    java_side::reset();
}

void StatsTest::TearDown() {
    engine::KeyValueStore::getInstance()->setFolder("");
    engine::FileUtils::getInstance()->setWritablePath("");
}

std::vector<std::string> StatsTest::takeEvents() {
    std::vector<std::string> events;
    // A line without the prefix is kept and marked, so an unexpected request fails the comparison
    // instead of vanishing.
    for (const std::string& line : java_side::recorded()) {
        events.push_back(line.rfind(kTrackPrefix, 0) == 0 ? line.substr(kTrackPrefix.size()) : "other: " + line);
    }
    java_side::reset();
    return events;
}

void StatsTest::restartStore() { engine::KeyValueStore::getInstance()->reload(); }
