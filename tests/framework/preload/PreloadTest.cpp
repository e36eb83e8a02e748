// The asynchronous layout preloader with its real worker threads: the
// director is ticked until the work is done. The workers may get no CPU for
// a long while on a loaded machine, so the waits are bounded by a generous
// deadline that only ends a hang; no result depends on how long work takes.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "framework/layout/YKLayerJsonPreload.h"
#include "framework/skeleton/YKSkeletonData.h"
#include "framework/skeleton/YKSkeletonDataCache.h"
#include "engine/base/MainThread.h"
#include "engine/director/Director.h"
#include "engine/events/EventCustom.h"
#include "engine/events/EventDispatcher.h"
#include "engine/platform/FileUtils.h"
#include "engine/renderer/TextureCache.h"
#include "tests/support/RunningSceneTest.h"

namespace {

// Ends a wait that would otherwise hang the test run.
class HangGuard {
public:
    bool expired() const { return std::chrono::steady_clock::now() > _deadline; }

private:
    // The time runs from construction, so a guard belongs right before the loop it bounds. The
    // steady clock is not moved by changes to the system time.
    std::chrono::steady_clock::time_point _deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
};

class PreloadTest : public RunningSceneTest {
protected:
    PreloadTest() : RunningSceneTest(320, 480) {}

    void SetUp() override {
        RunningSceneTest::SetUp();
        engine::FileUtils::getInstance()->setSearchPaths({std::string(YK_TEST_DATA_DIR) + "/preload"});
        // Emptied so that cached() reports only what the current test has loaded.
        engine::TextureCache::getInstance()->removeAllTextures();
        dispatcher()->addCustomEventListener(kAsyncPreloadStartNotification, [this](engine::EventCustom* event) {
            events.push_back("start " + label(event));
        });
        dispatcher()->addCustomEventListener(kAsyncPreloadCompleteNotification, [this](engine::EventCustom* event) {
            events.push_back("complete " + label(event));
        });
        preload = YKLayerJsonPreload::getInstance();
    }

    void TearDown() override {
        // The preloader goes first, because its workers build into the skeleton cache that is
        // emptied next.
        YKLayerJsonPreload::destroyInstance();
        YKSkeletonDataCache::getInstance()->removeAllSkeletonData();
        engine::TextureCache::getInstance()->removeAllTextures();
        RunningSceneTest::TearDown();
    }

    // The notifications carry the request's data pointer, which these tests use for a C string.
    // Nested requests have none and show as "-", which lets the event counts tell them from the
    // outer request.
    static std::string label(engine::EventCustom* event) {
        const char* text = static_cast<const char*>(event->getUserData());
        return text ? text : "-";
    }

    // The lambda keeps the name pointer itself, so pass a literal. It also reads data as a C
    // string, so a request using it must be given non-null data.
    PreloadInfo::Callback record(const char* name) {
        return [this, name](const std::string& file, void* data) {
            calls.push_back(std::string(name) + " " + file + " " + static_cast<const char*>(data));
        };
    }

    static void frame() { engine::Director::getInstance()->step(1.0f / 60); }

    // Ticks until every request has completed; the number of ticks it took.
    int runUntilIdle() {
        int frames = 0;
        const HangGuard guard;
        // The task count drops to zero one tick before the callback runs, so isBusy() is asked as
        // well. Stopping on the count alone would miss the last callback.
        while ((preload->getTaskCount() > 0 || preload->isBusy()) && !guard.expired()) {
            frame();
            ++frames;
            // Gives the workers a chance to run, as ticking alone does not move their part
            // forward.
            std::this_thread::yield();
        }
        EXPECT_EQ(preload->getTaskCount(), 0) << "still busy after " << frames << " frames";
        return frames;
    }

    // Holds results back until the workers have queued `count` of them.
    void waitForResults(size_t count) {
        // Held before counting, so no tick can take a result away meanwhile. The hold stays on
        // afterwards: the caller has to release it before the request can complete.
        preload->setResultsHeld(true);
        const HangGuard guard;
        while (preload->getQueuedResultCount() < count && !guard.expired()) std::this_thread::yield();
        // In a helper a failed ASSERT leaves only the helper; the calling test carries on.
        ASSERT_EQ(preload->getQueuedResultCount(), count);
    }

    // Looks up by the very name the layout or atlas walk produced, relative to the search path,
    // not by a full path.
    static bool cached(const std::string& file) {
        return engine::TextureCache::getInstance()->getTextureForKey(file) != nullptr;
    }

    YKLayerJsonPreload* preload = nullptr;
    std::vector<std::string> events;
    std::vector<std::string> calls;
    // Requests carry a pointer to this, not the text, so it is a fixture member that outlives the
    // test body and TearDown. Six characters hold "outer" and its terminator.
    char data[6] = "outer";
};

TEST_F(PreloadTest, LayoutWithoutAssetsCompletesOneTickAfterItsResultIsTaken) {
    preload->asyncPreload("plain.json", data, record("done"));
    // No frame has run yet, so the start notification is sent from within asyncPreload itself.
    EXPECT_EQ(events, (std::vector<std::string>{"start outer"}));
    EXPECT_EQ(preload->getTaskCount(), 1);
    EXPECT_TRUE(preload->isPollScheduled());
    waitForResults(1);
    frame();
    EXPECT_TRUE(calls.empty()); // held: nothing taken
    preload->setResultsHeld(false);
    frame(); // taken
    // The tick that takes the last result already drops the count and ends the polling. The
    // callback and the complete event follow on the next tick, which is why both are still missing
    // here.
    EXPECT_EQ(preload->getTaskCount(), 0);
    EXPECT_FALSE(preload->isPollScheduled());
    EXPECT_TRUE(calls.empty());
    frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"done plain.json outer"}));
    EXPECT_EQ(events, (std::vector<std::string>{"start outer", "complete outer"}));
    // One more tick shows that the callback is not repeated.
    frame();
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(PreloadTest, WalkFindsEachPictureOnceAndNestedLayoutsOnce) {
    PreloadJsonResourceInfo result;
    result.request = std::make_unique<PreloadInfo>();
    result.request->jsonFile = "pictures.json";
    // Called directly, so the walk runs on the test's own thread with no worker and no ticks. It
    // reads the file name from result.request, which therefore has to be set first.
    YKLayerJsonPreload::parseJson(&result);
    // Missing files are left out, and so is everything under a layout-only
    // sprite; texture frames of the timeline count, other properties do not.
    EXPECT_EQ(result.images, (std::set<std::string>{"green.png", "red.png"}));
    EXPECT_EQ(result.nestedLayouts, (std::set<std::string>{"plain.json"}));
    EXPECT_TRUE(result.skeletons.empty());
}

TEST_F(PreloadTest, PicturesAndNestedLayoutsAreLoadedOnce) {
    preload->asyncPreload("pictures.json", data, record("done"));
    runUntilIdle();
    // Only the outer request has a callback, so the nested one shows up in the events alone.
    EXPECT_EQ(calls, (std::vector<std::string>{"done pictures.json outer"}));
    // The outer request and its one nested request, each started and completed.
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(std::count(events.begin(), events.end(), "start -"), 1);
    EXPECT_EQ(std::count(events.begin(), events.end(), "complete -"), 1);
    EXPECT_EQ(std::count(events.begin(), events.end(), "complete outer"), 1);
    EXPECT_TRUE(cached("red.png"));
    EXPECT_TRUE(cached("green.png"));
    EXPECT_FALSE(cached("blue.png"));
    EXPECT_FALSE(preload->isPollScheduled());
}

TEST_F(PreloadTest, AtlasPagesFollowAnEmptyLineAndMustEndTheirLine) {
    PreloadJsonResourceInfo result;
    EXPECT_TRUE(YKLayerJsonPreload::parseAtlasFile("spine/hero.atlas", &result));
    EXPECT_EQ(result.images, (std::set<std::string>{"spine/hero_page1.png", "spine/hero_page2.png"}));
    // The same result is passed again. This atlas adds no page, yet the call still returns true,
    // so the return value does not tell whether pages were found.
    EXPECT_TRUE(YKLayerJsonPreload::parseAtlasFile("spine/nowhere.atlas", &result));
    EXPECT_EQ(result.images.size(), 2u);
}

TEST_F(PreloadTest, WalksBothGenerationsForSkeletons) {
    PreloadJsonResourceInfo twoX;
    twoX.request = std::make_unique<PreloadInfo>();
    twoX.request->jsonFile = "skeleton.json";
    YKLayerJsonPreload::parseJson(&twoX);
    // Skeletons are kept as a map from the JSON file to its atlas. The walk also reads the atlas
    // and adds its pages to the images, so hero.atlas accounts for the two images counted next.
    EXPECT_EQ(twoX.skeletons, (std::map<std::string, std::string>{{"spine/hero.json", "spine/hero.atlas"}}));
    EXPECT_EQ(twoX.images.size(), 2u);

    PreloadJsonResourceInfo oneX;
    oneX.request = std::make_unique<PreloadInfo>();
    oneX.request->jsonFile = "widgets1x.json";
    YKLayerJsonPreload::parseJson(&oneX);
    EXPECT_EQ(oneX.skeletons, (std::map<std::string, std::string>{{"spine/hero.json", "spine/hero.atlas"}}));
    // Two pictures of the layout and the two pages of hero.atlas share one set.
    EXPECT_EQ(oneX.images,
              (std::set<std::string>{"green.png", "red.png", "spine/hero_page1.png", "spine/hero_page2.png"}));

    // With sprite sheets the sheets' images stand in for the pictures.
    PreloadJsonResourceInfo sheet;
    sheet.request = std::make_unique<PreloadInfo>();
    sheet.request->jsonFile = "sheet1x.json";
    YKLayerJsonPreload::parseJson(&sheet);
    EXPECT_EQ(sheet.images, (std::set<std::string>{"blue.png"}));

    // A file that cannot be read finds nothing.
    PreloadJsonResourceInfo missing;
    missing.request = std::make_unique<PreloadInfo>();
    missing.request->jsonFile = "nowhere.json";
    YKLayerJsonPreload::parseJson(&missing);
    EXPECT_TRUE(missing.images.empty());
}

TEST_F(PreloadTest, SelfNestingLayoutsComplete) {
    preload->asyncPreload("selfnest.json", data, record("done"));
    // Were the cycle followed, each layout would keep requesting the other and this wait would end
    // only at the deadline.
    runUntilIdle();
    // selfnest -> ring -> (selfnest again is skipped): two requests in all.
    EXPECT_EQ(calls, (std::vector<std::string>{"done selfnest.json outer"}));
    EXPECT_EQ(std::count(events.begin(), events.end(), "start -"), 1);
    EXPECT_EQ(std::count(events.begin(), events.end(), "complete -"), 1);
    EXPECT_FALSE(preload->isPollScheduled());
}

TEST_F(PreloadTest, MissingLayoutCompletesWithNothingLoaded) {
    preload->asyncPreload("nowhere.json", data, record("done"));
    // A request without a callback is allowed. It still sends its complete event, hence two events
    // below but a single call.
    preload->asyncPreload("plain.json", data, nullptr);
    runUntilIdle();
    EXPECT_EQ(calls, (std::vector<std::string>{"done nowhere.json outer"}));
    EXPECT_EQ(std::count(events.begin(), events.end(), "complete outer"), 2);
}

TEST_F(PreloadTest, StopsCleanlyWithRequestsInFlight) {
    // Enough requests that some are likely to be unfinished when the preloader is destroyed after
    // a single tick.
    for (int i = 0; i < 20; ++i) preload->asyncPreload("pictures.json", data, record("done"));
    frame();
    YKLayerJsonPreload::destroyInstance();
    frame();
    // Texture loads can outlive the preloader. Waiting for them and then ticking lets late results
    // be delivered while no preloader exists, which must do no harm.
    engine::TextureCache::getInstance()->waitForAsyncLoads();
    frame();
    // The old pointer died with destroyInstance(), so it has to be fetched again before use.
    preload = YKLayerJsonPreload::getInstance();
    EXPECT_EQ(preload->getTaskCount(), 0);
    EXPECT_FALSE(preload->isPollScheduled());
    // How many of the twenty requests got as far as their callback depends on timing, so those
    // calls are dropped, not checked.
    calls.clear();
    preload->asyncPreload("plain.json", data, record("again"));
    runUntilIdle();
    EXPECT_EQ(calls, (std::vector<std::string>{"again plain.json outer"}));
}

TEST_F(PreloadTest, BothAtlasPagesAreLoadedBeforeTheSkeletonPhase) {
    std::mutex mutex;
    std::vector<std::string> seen;
    // The observer may run on a worker thread, so seen is only touched under the mutex. It
    // captures locals of this test by reference, so the requests have to be finished before the
    // test returns, which runUntilIdle() sees to.
    preload->setSkeletonPhaseObserver([&](const PreloadJsonResourceInfo& result) {
        std::lock_guard<std::mutex> lock(mutex);
        for (const auto& [json, atlas] : result.skeletons) seen.push_back(json + " " + atlas);
        for (const char* page : {"spine/two_page1.png", "spine/two_page2.png"}) {
            seen.push_back(std::string(page) + (cached(page) ? " loaded" : " missing"));
        }
    });
    preload->asyncPreload("twopages.json", data, record("done"));
    runUntilIdle();
    EXPECT_EQ(calls, (std::vector<std::string>{"done twopages.json outer"}));
    std::lock_guard<std::mutex> lock(mutex);
    // One skeleton line and then one line per page. Comparing the whole list also proves that the
    // phase was entered just once.
    EXPECT_EQ(seen, (std::vector<std::string>{"spine/two.json spine/two.atlas", "spine/two_page1.png loaded",
                                              "spine/two_page2.png loaded"}));
    // The worker built the skeleton into the cache.
    YKSkeletonData* skeleton = YKSkeletonDataCache::getInstance()->getSkeletonData("spine/two.json");
    ASSERT_NE(skeleton, nullptr);
    EXPECT_NE(skeleton->getSkeletonData()->findAnimation("idle"), nullptr);
}

TEST_F(PreloadTest, SkeletonRequestBuildsIntoTheCacheAndCompletes) {
    preload->asyncPreloadSpine("spine/two.json", "spine/two.atlas", data, record("spine"));
    preload->asyncPreloadSpine("spine/missing.json", "spine/missing.atlas", data, record("spine"));
    runUntilIdle();
    // Only the number of calls is compared, so the test does not depend on which request finishes
    // first. The missing skeleton also calls back and completes; it differs only in leaving no
    // cache entry.
    EXPECT_EQ(calls.size(), 2u);
    EXPECT_EQ(std::count(events.begin(), events.end(), "complete outer"), 2);
    EXPECT_NE(YKSkeletonDataCache::getInstance()->getSkeletonData("spine/two.json"), nullptr);
    EXPECT_EQ(YKSkeletonDataCache::getInstance()->getSkeletonData("spine/missing.json"), nullptr);
    EXPECT_TRUE(cached("spine/two_page1.png"));
}

TEST_F(PreloadTest, SkeletonCacheBuildsInTheBackgroundAndCallsBack) {
    std::vector<std::string> done;
    YKSkeletonDataCache::getInstance()->addSkeletonDataAsync(
        "spine/two.json", "spine/two.atlas", data, [&](const std::string& json, const std::string& atlas, void* user) {
            done.push_back(json + " " + atlas + " " + static_cast<const char*>(user));
        });
    // Asks for the same skeleton while the first request is still pending. Both requests start and
    // complete, but they end up as one cache entry, and the null callback is skipped.
    YKSkeletonDataCache::getInstance()->addSkeletonDataAsync("spine/two.json", "spine/two.atlas", data, nullptr);
    EXPECT_EQ(events, (std::vector<std::string>{"start outer", "start outer"}));
    // The cache hands its work to the preloader, so waiting for the preloader to go idle covers
    // these requests too.
    runUntilIdle();
    EXPECT_EQ(done, (std::vector<std::string>{"spine/two.json spine/two.atlas outer"}));
    EXPECT_EQ(std::count(events.begin(), events.end(), "complete outer"), 2);
    EXPECT_NE(YKSkeletonDataCache::getInstance()->getSkeletonData("spine/two.json"), nullptr);
    EXPECT_EQ(YKSkeletonDataCache::getInstance()->getEntryCount(), 1u);
}

// Run by CTest in a process of its own, where no thread has claimed to be
// the engine's main thread yet.
TEST(PreloadMainThread, WorkersAreNeverTakenForTheMainThread) {
    engine::FileUtils::getInstance()->setSearchPaths({std::string(YK_TEST_DATA_DIR) + "/preload"});
    YKLayerJsonPreload* preload = YKLayerJsonPreload::getInstance();
    // The test never ticks the director, and with results held the worker's answer stays in the
    // queue, where it can be counted.
    preload->setResultsHeld(true);
    // The skeleton request makes the worker resolve atlas pages, which asks
    // whether it runs on the main thread.
    auto request = std::make_unique<PreloadInfo>();
    // A resumed result supplies the skeleton directly, so the worker can go to the skeleton work
    // without a layout file to parse.
    request->resumed = std::make_unique<PreloadJsonResourceInfo>();
    request->resumed->request = std::make_unique<PreloadInfo>();
    request->resumed->addSkeleton("spine/two.json", "spine/two.atlas");
    // Ownership passes to the preloader, so request is null from here on.
    preload->asyncPreload(std::move(request));
    const HangGuard guard;
    while (preload->getQueuedResultCount() == 0 && !guard.expired()) std::this_thread::yield();
    ASSERT_EQ(preload->getQueuedResultCount(), 1u);
    // By now the worker has asked first. Had asking been enough to claim the role, this thread
    // would no longer count as the main one.
    EXPECT_TRUE(engine::isMainThread());
    // Destroys the preloader with a result still queued. There is no fixture here, so the test
    // does the cleanup of TearDown itself, in the same order.
    YKLayerJsonPreload::destroyInstance();
    YKSkeletonDataCache::getInstance()->removeAllSkeletonData();
}

} // namespace
