// Adding a skeleton in the background: the callback gets both paths and the
// user data on the main thread, after the preloader's notifications began.
#include <thread>
#include <vector>

#include "engine/base/MainThread.h"
#include "engine/director/Director.h"
#include "engine/events/EventCustom.h"
#include "engine/platform/FileUtils.h"
#include "framework/layout/YKLayerJsonPreload.h"
#include "framework/skeleton/YKSkeletonDataCache.h"
#include "tests/support/RunningSceneTest.h"

namespace {

class SkeletonCacheAsyncTest : public RunningSceneTest {
protected:
    SkeletonCacheAsyncTest() : RunningSceneTest(320, 480) {}
    void SetUp() override {
        // The preloader's workers must not be taken for the main thread.
        engine::markMainThread();
        RunningSceneTest::SetUp();
        engine::FileUtils::getInstance()->setSearchPaths({std::string(YK_RESOURCES_DIR) + "/"});
    }
    void TearDown() override {
        YKLayerJsonPreload::destroyInstance();
        YKSkeletonDataCache::getInstance()->removeAllSkeletonData();
        RunningSceneTest::TearDown();
    }
};

} // namespace

TEST_F(SkeletonCacheAsyncTest, CallsBackWithBothPathsAndTheUserData) {
    std::vector<std::string> heard;
    dispatcher()->addCustomEventListener(kAsyncPreloadStartNotification, [&](engine::EventCustom* event) {
        heard.push_back(std::string("start ") + static_cast<const char*>(event->getUserData()));
    });
    char data[] = "hero";
    YKSkeletonDataCache::getInstance()->addSkeletonDataAsync(
        "skeleton/hero.json", "skeleton/hero.atlas", data,
        [&](const std::string& json, const std::string& atlas, void* user) {
            heard.push_back("done " + json + " " + atlas + " " + static_cast<const char*>(user));
        });
    ASSERT_EQ(heard, (std::vector<std::string>{"start hero"}));
    for (int i = 0; i < 20000 && heard.size() < 2; ++i) {
        engine::Director::getInstance()->step(1.0f / 60);
        std::this_thread::yield();
    }
    EXPECT_EQ(heard, (std::vector<std::string>{"start hero", "done skeleton/hero.json skeleton/hero.atlas hero"}));
    // Without a callback only the notifications tell.
    YKSkeletonDataCache::getInstance()->addSkeletonDataAsync("skeleton/hero.json", "skeleton/hero.atlas", data,
                                                             nullptr);
    EXPECT_EQ(heard.size(), 3u);
}
