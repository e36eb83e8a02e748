// The framework sprite's texture life: lazy, synchronous and background
// loads, the placeholder, failed loads and the latest request winning.
#include <gtest/gtest.h>

#include "TestPictures.h"
#include "framework/nodes/YKSprite.h"
#include "tests/framework/base/FrameworkFixture.h"
#include "engine/nodes/SpriteFrame.h"
#include "engine/platform/FileUtils.h"
#include "engine/nodes/SpriteFrameCache.h"
#include "engine/renderer/TextureCache.h"

namespace {

// Follows a framework sprite's texture through lazy creation, loading at once or in the
// background, unloading and failure. Each test starts on the base fixture with the test pictures
// installed and reads the sprite's width to learn which picture is showing. Background loads need
// finishBackgroundLoads, which waits for the loader and then steps once so that the results reach
// the sprites. Several tests also compare reference counts, because a pending load holds a
// reference to its sprite and must give it back however the load ends.
class SpriteTextureTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        test_pictures::install();
    }
    // Each test picture has its own width.
    static float shownWidth(YKSprite* sprite) { return sprite->getContentSize().width; }
    // Lets the loader thread finish and the Director deliver its results.
    static void finishBackgroundLoads() {
        // The order matters: the step hands over only results that are ready, so the loader has to
        // finish first.
        engine::TextureCache::getInstance()->waitForAsyncLoads();
        step();
    }
};

// Widths of the placeholder, a.png and b.png. They must differ, or the checks could not tell the
// pictures apart.
constexpr float kNone = 3, kA = 10, kB = 14;

TEST_F(SpriteTextureTest, LazySpriteLoadsItsFileKeepingTheLook) {
    YKSprite* sprite = YKSprite::spriteWithoutLoad("a.png");
    ASSERT_NE(sprite, nullptr);
    EXPECT_FALSE(sprite->isSpriteLoaded());
    EXPECT_EQ(shownWidth(sprite), kNone);
    EXPECT_STREQ(sprite->getSpriteFileName(), "a.png");

    // All of these differ from a new sprite's values, so a load that reset any of them would be
    // noticed.
    sprite->setAnchorPoint(engine::Vec2(0, 1));
    sprite->setColor(engine::Color3B(10, 20, 30));
    sprite->setOpacity(99);
    sprite->setFlippedX(true);
    sprite->loadSpriteTexture(false);
    EXPECT_TRUE(sprite->isSpriteLoaded());
    EXPECT_EQ(shownWidth(sprite), kA);
    EXPECT_EQ(sprite->getAnchorPoint(), engine::Vec2(0, 1));
    EXPECT_EQ(sprite->getColor(), engine::Color3B(10, 20, 30));
    EXPECT_EQ(sprite->getOpacity(), 99);
    EXPECT_TRUE(sprite->isFlippedX());
    EXPECT_FALSE(sprite->isFlippedY());

    // Loaded already: nothing happens.
    sprite->loadSpriteTexture("b.png", false, true);
    // Naming a file and passing true as the last argument replaces the picture even on a loaded
    // sprite. The call without a name that follows leaves it alone.
    EXPECT_EQ(shownWidth(sprite), kB);
    sprite->loadSpriteTexture(false);
    EXPECT_EQ(shownWidth(sprite), kB);
}

TEST_F(SpriteTextureTest, TheGamesPlaceholderPictureStandsInForAMissingFile) {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::vector<std::string> kept = files->getSearchPaths();
    // Only the game's own resources are searched here, so the placeholder comes from there and not
    // from the test pictures.
    files->setSearchPaths({YK_RESOURCES_DIR});
    YKSprite* sprite = YKSprite::spriteWithoutLoad("missing.png");
    sprite->loadSpriteTexture(false);
    // The paths go back before the first assertion, since a failing ASSERT leaves the test at once
    // and would keep them changed for later tests.
    files->setSearchPaths(kept);
    ASSERT_NE(sprite->getTexture(), nullptr);
    // The size of the game's picture is not fixed here, so any width above zero will do.
    EXPECT_GT(sprite->getContentSize().width, 0);
    EXPECT_FALSE(sprite->isSpriteLoaded());
}

TEST_F(SpriteTextureTest, UnloadShowsThePlaceholderAndBackgroundLoadBringsThePictureBack) {
    YKSprite* sprite = YKSprite::spriteWithFile("a.png");
    ASSERT_NE(sprite, nullptr);
    scene->addChild(sprite);
    // Emptying the pool drops the reference left over from creation. The count taken next then
    // stays steady, and changes in it come from loading alone.
    engine::AutoreleasePool::getInstance()->clear();
    sprite->setAnchorPoint(engine::Vec2(1, 0));
    const unsigned refs = sprite->getReferenceCount();

    sprite->unloadSpriteTexture();
    EXPECT_FALSE(sprite->isSpriteLoaded());
    EXPECT_EQ(shownWidth(sprite), kNone);
    EXPECT_EQ(sprite->getAnchorPoint(), engine::Vec2(1, 0));
    // The name survives unloading, which is how the next load knows what to bring back.
    EXPECT_STREQ(sprite->getSpriteFileName(), "a.png");

    sprite->loadSpriteTexture(true);
    // A sprite counts as loaded from the moment the background request is made, while the
    // placeholder is still showing.
    EXPECT_TRUE(sprite->isSpriteLoaded());
    EXPECT_EQ(shownWidth(sprite), kNone) << "the picture comes with the background result";
    // The extra reference keeps the sprite alive until its result is delivered, even if the scene
    // lets go of it in between.
    EXPECT_EQ(sprite->getReferenceCount(), refs + 1);
    finishBackgroundLoads();
    EXPECT_EQ(shownWidth(sprite), kA);
    EXPECT_EQ(sprite->getAnchorPoint(), engine::Vec2(1, 0));
    EXPECT_EQ(sprite->getReferenceCount(), refs);
}

TEST_F(SpriteTextureTest, MissingFileIsNotReportedAsLoaded) {
    for (bool async : {false, true}) {
        SCOPED_TRACE(async ? "background" : "at once");
        YKSprite* sprite = YKSprite::spriteWithoutLoad("missing.png");
        ASSERT_NE(sprite, nullptr);
        scene->addChild(sprite);
        engine::AutoreleasePool::getInstance()->clear();
        const unsigned refs = sprite->getReferenceCount();
        sprite->loadSpriteTexture(async);
        finishBackgroundLoads();
        // A background request reports loaded while it is pending, so a failed result has to turn
        // that back to false.
        EXPECT_FALSE(sprite->isSpriteLoaded());
        EXPECT_EQ(shownWidth(sprite), kNone);
        // A failed load must return its reference just like a successful one, or the sprite would
        // never be freed.
        EXPECT_EQ(sprite->getReferenceCount(), refs);
        // A later load of a file that exists still works.
        sprite->loadSpriteTexture("a.png", false, true);
        EXPECT_TRUE(sprite->isSpriteLoaded());
        EXPECT_EQ(shownWidth(sprite), kA);
    }
    // Creating a sprite directly from a missing file gives null, whereas the lazy sprite above
    // exists and shows the placeholder.
    EXPECT_EQ(YKSprite::create("missing.png", true), nullptr);
}

TEST_F(SpriteTextureTest, OlderBackgroundLoadNeverOverwritesANewerTexture) {
    struct Case {
        const char* name;
        // A plain function pointer is enough, because the lambdas in the table capture nothing.
        void (*newer)(YKSprite*);
        const char* shownFile;
        float width;
        bool loaded;
    };
    const Case cases[] = {
        {"then a load at once", [](YKSprite* s) { s->loadSpriteTexture("b.png", false, true); }, "b.png", kB, true},
        {"then a newer background load", [](YKSprite* s) { s->loadSpriteTexture("b.png", true, true); }, "b.png", kB,
         true},
        {"then unloaded", [](YKSprite* s) { s->unloadSpriteTexture(); }, "base/none.png", kNone, false},
        // setTexture keeps the texture rectangle of the placeholder.
        {"then a texture set directly",
         [](YKSprite* s) { s->setTexture(engine::TextureCache::getInstance()->addImage("b.png")); }, "b.png", kNone,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        YKSprite* sprite = YKSprite::spriteWithoutLoad("a.png");
        ASSERT_NE(sprite, nullptr);
        scene->addChild(sprite);
        engine::AutoreleasePool::getInstance()->clear();
        const unsigned refs = sprite->getReferenceCount();
        sprite->loadSpriteTexture(true);
        // This runs before any result can be delivered, so the load of a.png is still pending when
        // the newer request or change arrives.
        c.newer(sprite);
        finishBackgroundLoads();
        // The texture is compared as well as the width, since one set directly keeps the
        // placeholder's 3 wide rectangle and the width alone would not show b.png.
        EXPECT_EQ(sprite->getTexture(), engine::TextureCache::getInstance()->addImage(c.shownFile));
        EXPECT_EQ(shownWidth(sprite), c.width);
        EXPECT_EQ(sprite->isSpriteLoaded(), c.loaded);
        // The outdated result is dropped, but the reference held for it must still be released.
        EXPECT_EQ(sprite->getReferenceCount(), refs);
    }
}

TEST_F(SpriteTextureTest, SpriteFrameNamesLoadFromTheFrameCacheAndCloneOverTheWholeTexture) {
    engine::Texture2D* sheet = engine::TextureCache::getInstance()->addImage("btn.png");
    ASSERT_NE(sheet, nullptr);
    // The frame covers 5 x 6 of the 20 x 20 picture, so the size shows whether the frame or the
    // whole texture is in use.
    engine::SpriteFrameCache::getInstance()->addSpriteFrame(
        engine::SpriteFrame::createWithTexture(sheet, engine::Rect(0, 0, 5, 6)), "frame_a");

    YKSprite* sprite = YKSprite::createWithSpriteFrameName("frame_a");
    ASSERT_NE(sprite, nullptr);
    EXPECT_STREQ(sprite->getSpriteFileName(), "frame_a");
    EXPECT_TRUE(sprite->isSpriteFrameName());
    EXPECT_EQ(sprite->getContentSize(), engine::Size(5, 6));
    EXPECT_EQ(YKSprite::createWithSpriteFrameName("no_such_frame"), nullptr);

    sprite->unloadSpriteTexture();
    sprite->setColor(engine::Color3B(1, 2, 3));
    sprite->loadSpriteTexture(false);
    // The reload goes through the frame name again and returns to 5 x 6, not to the full sheet.
    EXPECT_EQ(sprite->getContentSize(), engine::Size(5, 6));
    EXPECT_EQ(sprite->getColor(), engine::Color3B(1, 2, 3));

    auto* copy = dynamic_cast<YKSprite*>(sprite->clone(false, false)->nodeInstance());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getTexture(), sheet);
    // The clone takes the texture but not the frame's rectangle, so it is 20 x 20 while still
    // carrying the frame name.
    EXPECT_EQ(copy->getContentSize(), engine::Size(20, 20));
    EXPECT_STREQ(copy->getSpriteFileName(), "frame_a");
    EXPECT_TRUE(copy->isSpriteFrameName());
    EXPECT_EQ(copy->getColor(), engine::Color3B(1, 2, 3));

    // A frame name that has gone from the cache is no loaded picture.
    YKSprite* lazy = YKSprite::createWithSpriteFrame();
    ASSERT_NE(lazy, nullptr);
    lazy->loadSpriteTexture("no_such_frame", false, true);
    EXPECT_FALSE(lazy->isSpriteLoaded());
}

} // namespace
