// The process-wide skeleton data cache: keys as given, failures, purges and
// two threads adding the same skeleton at once.
#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/TextureCache.h"
#include "engine/skeleton/SkeletonData.h"
#include "framework/skeleton/YKSkeletonData.h"
#include "framework/skeleton/YKSkeletonDataCache.h"

namespace {

constexpr const char* kJson = "skeleton/hero.json";
constexpr const char* kAtlas = "skeleton/hero.atlas";

// The cache is one object for the whole process, so entries left by one test would be counted by
// the next. Emptying it both before and after each test lets the entry counts below start from
// zero whatever ran earlier.
class SkeletonCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::FileUtils::getInstance()->setSearchPaths({std::string(YK_RESOURCES_DIR) + "/"});
        cache()->removeAllSkeletonData();
    }
    void TearDown() override { cache()->removeAllSkeletonData(); }
    static YKSkeletonDataCache* cache() { return YKSkeletonDataCache::getInstance(); }
};

} // namespace

// Lookup and removal take the JSON path alone, as plain text: nothing is normalised, so two
// spellings of one file make two records.
TEST_F(SkeletonCacheTest, KeysAreThePathsExactlyAsGiven) {
    YKSkeletonData* plain = cache()->addSkeletonData(kJson, kAtlas);
    ASSERT_NE(plain, nullptr);
    // The single reference is the cache's own. The returned pointer is borrowed, and a caller that
    // wants it to survive a purge has to retain it.
    EXPECT_EQ(plain->getReferenceCount(), 1u);
    EXPECT_EQ(cache()->addSkeletonData(kJson, kAtlas), plain);
    // "./skeleton/hero.json" opens the same file but is a different string, so a second record is
    // built and the count becomes 2.
    YKSkeletonData* dotted = cache()->addSkeletonData(std::string("./") + kJson, kAtlas);
    ASSERT_NE(dotted, nullptr);
    EXPECT_NE(dotted, plain);
    EXPECT_EQ(cache()->getEntryCount(), 2u);
    EXPECT_EQ(cache()->getSkeletonData(kJson), plain);
    EXPECT_NE(plain->getSkeletonData()->findAnimation("walk"), nullptr);
    EXPECT_EQ(cache()->findRecordOfData(plain->getSkeletonData()), plain);
    // Just this spelling goes; the dotted entry stays, which leaves a count of 1.
    cache()->removeSkeletonData(kJson);
    EXPECT_EQ(cache()->getSkeletonData(kJson), nullptr);
    EXPECT_EQ(cache()->getEntryCount(), 1u);
}

// A lookup that inserted an empty entry for an unknown key would show up as a count of 1. Removing
// an unknown key has to be harmless too.
TEST_F(SkeletonCacheTest, LookingUpAPathNeverAddedAddsNothing) {
    EXPECT_EQ(cache()->getSkeletonData("skeleton/never.json"), nullptr);
    EXPECT_EQ(cache()->getEntryCount(), 0u);
    cache()->removeSkeletonData("skeleton/never.json");
}

TEST_F(SkeletonCacheTest, FailuresLogAndStoreNothing) {
    const struct {
        const char* json;
        const char* atlas;
        const char* logged;
        size_t lines;
    } cases[] = {
        {kJson, "skeleton/missing.atlas", "cannot make the atlas", 1},
        {"skeleton/missing.json", kAtlas, "cannot read the skeleton data", 2}, // read error, then the step
    };
    for (const auto& c : cases) {
        // A fresh capture for each case, so the line counts are not mixed with those of the case
        // before.
        engine::LogCapture log;
        EXPECT_EQ(cache()->addSkeletonData(c.json, c.atlas), nullptr) << c.json;
        EXPECT_EQ(log.lines().size(), c.lines) << c.json;
        EXPECT_EQ(log.count(c.logged), 1u) << c.json;
        EXPECT_EQ(log.count(c.json), c.lines) << "every line names both paths";
        EXPECT_EQ(log.count("D/YKUtils: YKSkeletonDataCache: "), c.lines);
        EXPECT_EQ(cache()->getEntryCount(), 0u);
    }
}

// "Unused" means that nobody but the cache holds a reference. The retained record has two and
// stays, the dotted one has one and goes; after the release the first is down to one as well.
TEST_F(SkeletonCacheTest, RemovingUnusedKeepsEntriesSomeoneHolds) {
    YKSkeletonData* held = cache()->addSkeletonData(kJson, kAtlas);
    ASSERT_NE(cache()->addSkeletonData("./skeleton/hero.json", kAtlas), nullptr);
    held->retain();
    cache()->removeUnusedSkeletonData();
    EXPECT_EQ(cache()->getEntryCount(), 1u);
    EXPECT_EQ(cache()->getSkeletonData(kJson), held);
    held->release();
    cache()->removeUnusedSkeletonData();
    EXPECT_EQ(cache()->getEntryCount(), 0u);
}

TEST_F(SkeletonCacheTest, TwoThreadsAddingAtOnceLeaveOneEntryAndNoLeak) {
    // The page pictures are in the texture cache (as after a preload), so
    // each record built retains them: their counts show records freed.
    engine::Texture2D* page = engine::TextureCache::getInstance()->addImage("skeleton/hero.png");
    ASSERT_NE(page, nullptr);
    // Other owners already hold the page, so the checks compare with this starting count and not
    // with a fixed number.
    const unsigned before = page->getReferenceCount();
    for (int round = 0; round < 20; ++round) {
        // Each thread writes its own element, and both are joined before the results are read, so
        // the test itself needs no lock.
        YKSkeletonData* results[2] = {nullptr, nullptr};
        std::thread first([&] { results[0] = cache()->addSkeletonData(kJson, kAtlas); });
        std::thread second([&] { results[1] = cache()->addSkeletonData(kJson, kAtlas); });
        first.join();
        second.join();
        ASSERT_NE(results[0], nullptr);
        EXPECT_EQ(results[0], results[1]);
        EXPECT_EQ(cache()->getSkeletonData(kJson), results[0]);
        EXPECT_EQ(cache()->getEntryCount(), 1u);
        EXPECT_EQ(results[0]->getReferenceCount(), 1u);
        // Had both records survived, the page would be held twice and the count would be before +
        // 2.
        EXPECT_EQ(page->getReferenceCount(), before + 1) << "the second record was disposed";
        // Empties the cache so that the next round again has two threads racing to add a missing
        // entry.
        cache()->removeAllSkeletonData();
        EXPECT_EQ(page->getReferenceCount(), before);
    }
}
