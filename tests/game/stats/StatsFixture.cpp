#include "StatsFixture.h"

#include <cstdlib>
#include <ctime>

#include "ConfigLanguageSetting.h"
#include "FontsTemplate.h"
#include "YKBridgeCallback.h"
#include "engine/base/MainThread.h"
#include "engine/jni/Jni.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/KeyValueStore.h"

namespace jni = engine::jni;

namespace {

const char* const kBridge = "yk/utils/YKUtils";
const char* const kHost = "yk/utils/HostBridge";
const std::string kTrackPrefix = "void 44001 0 ";

// One JVM running the stand-in Java side for the whole binary; local dates
// in UTC.
class StatsEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        setenv("TZ", "UTC", 1);
        tzset();
        engine::markMainThread();
        ASSERT_TRUE(jni::createJavaVM(YK_HOST_JAR, {"-Xcheck:jni"}));
        ASSERT_TRUE(jni::cacheClasses({kBridge, kHost}));
        JNINativeMethod natives[] = {
            {const_cast<char*>("cppcallback"), const_cast<char*>("(ILjava/lang/String;I)V"),
             reinterpret_cast<void*>(&Java_yk_utils_YKUtils_cppcallback)},
        };
        ASSERT_TRUE(jni::registerNatives(kBridge, natives, 1));
    }
    void TearDown() override {
        for (auto& entry : FontsTemplate::mapdata) delete entry.second;
        FontsTemplate::mapdata.clear();
        FontsTemplate::isInstance = false;
        ConfigLanguageSetting::release();
    }
};
const auto* const g_environment = ::testing::AddGlobalTestEnvironment(new StatsEnvironment);

} // namespace

void StatsTest::SetUp() {
    ASSERT_FALSE(temp.path().empty());
    engine::FileUtils::getInstance()->setWritablePath(temp.path());
    engine::KeyValueStore::getInstance()->setFolder(temp.path());
    jni::callStaticVoidMethod(kHost, "reset", "()V");
}

void StatsTest::TearDown() {
    engine::KeyValueStore::getInstance()->setFolder("");
    engine::FileUtils::getInstance()->setWritablePath("");
}

std::vector<std::string> StatsTest::takeEvents() {
    std::vector<std::string> events;
    const int n = jni::callStaticIntMethod(kHost, "recordedCount", "()I");
    for (int i = 0; i < n; ++i) {
        std::string line = jni::callStaticStringMethod(kHost, "recordedAt", "(I)Ljava/lang/String;", i);
        events.push_back(line.rfind(kTrackPrefix, 0) == 0 ? line.substr(kTrackPrefix.size()) : "other: " + line);
    }
    jni::callStaticVoidMethod(kHost, "reset", "()V");
    return events;
}

void StatsTest::restartStore() {
    engine::KeyValueStore::getInstance()->reload();
}
