// Touching framework sprites through the engine's view: clicks, the press
// look with its texture variants, the disabled variant and clones. The
// variants keep their own copies of the suffix and text: a caller's buffer may
// be gone by the time the sprite is touched.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "TestPictures.h"
#include "framework/nodes/YKSprite.h"
#include "tests/framework/base/FrameworkFixture.h"
#include "engine/renderer/TextureCache.h"

namespace {

// Sends touches to framework sprites and checks which picture, colour and opacity they show when
// pressed, released, disabled or cloned. The pictures have different widths, so a width is enough
// to name the one on show. Most tests place a clickable btn.png at (200, 200) with addButton, set
// a variant on it, then touch it and read the recorded clicks. A variant can load in the
// background, and then the test waits for the loader and steps once before looking.
constexpr float kNone = 3, kBtn = 20, kPress = 22, kDisabled = 24, kOther = 26;

// The two ways to name a pressed look, and the width of the picture each shows.
struct PressVariant {
    const char* name;
    // An underscore joins the text to the normal name in front of its extension. A bar means the
    // text is a complete file name of its own.
    const char* suffix;
    const char* text;
    float pressed;
};
// From btn.png the first row leads to btn_press.png, 22 wide, and the second to other.png, 26
// wide.
constexpr PressVariant kPressVariants[] = {
    {"suffix", "_", "press", kPress},
    {"whole file", "|", "other.png", kOther},
};

class SpriteTouchTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        test_pictures::install();
    }
    // btn.png (20 x 20) centred on (200, 200), clickable.
    YKSprite* addButton() {
        YKSprite* sprite = YKSprite::spriteWithFile("btn.png");
        sprite->setPosition(200, 200);
        // The whole-file variant shares no part of its name with btn.png, so the normal name
        // cannot be worked out from it and is given here.
        sprite->setNormalFileName("btn.png");
        recordClicks(sprite, false);
        scene->addChild(sprite);
        return sprite;
    }
    static float shownWidth(YKSprite* sprite) { return sprite->getContentSize().width; }
};

TEST_F(SpriteTouchTest, ClickInsideThePictureOnly) {
    YKSprite* sprite = addButton();
    // The picture covers 190 to 210 both ways, so (209, 191) is just inside a corner and x 212 is
    // just past the right edge.
    tap(209, 191);
    EXPECT_EQ(takeCalls(), std::vector<std::string>{"click"});
    tap(212, 200);
    EXPECT_TRUE(takeCalls().empty());
    // A hidden or disabled sprite takes no touches.
    sprite->setEnabled(false);
    tap(200, 200);
    EXPECT_TRUE(takeCalls().empty());
}

TEST_F(SpriteTouchTest, PressLookShowsTheVariantAndReleaseTakesItOff) {
    for (const PressVariant& c : kPressVariants) {
        SCOPED_TRACE(c.name);
        YKSprite* sprite = addButton();
        sprite->setSelectedSpriteSuffix(c.suffix, c.text);
        down(0, 200, 200);
        EXPECT_EQ(shownWidth(sprite), c.pressed);
        // While pressed, the sprite is also tinted grey and its opacity drops to 200. Release has
        // to undo both along with the picture.
        EXPECT_EQ(sprite->getColor(), engine::Color3B::GRAY);
        EXPECT_EQ(sprite->getOpacity(), 200);
        up(0, 200, 200);
        EXPECT_EQ(shownWidth(sprite), kBtn);
        EXPECT_STREQ(sprite->getSpriteFileName(), "btn.png");
        EXPECT_EQ(sprite->getColor(), engine::Color3B::WHITE);
        EXPECT_EQ(sprite->getOpacity(), 255);
        EXPECT_EQ(takeCalls(), std::vector<std::string>{"click"});
        // The next round puts its button on the same spot, so this one has to leave the scene or
        // both would lie under the touch.
        sprite->removeFromParent();
    }
}

TEST_F(SpriteTouchTest, QuickTapWithBackgroundVariantsEndsOnTheNormalPicture) {
    YKSprite* sprite = addButton();
    // The last argument makes the variant load in the background, so a press no longer changes the
    // picture at once.
    sprite->setSelectedSpriteSuffix("_", "press", true);
    down(0, 200, 200);
    EXPECT_EQ(shownWidth(sprite), kBtn) << "the pressed picture is still loading";
    // Release comes before the pressed picture has arrived. Its late result must not replace the
    // normal picture.
    up(0, 200, 200);
    engine::TextureCache::getInstance()->waitForAsyncLoads();
    step();
    EXPECT_EQ(shownWidth(sprite), kBtn);
    EXPECT_STREQ(sprite->getSpriteFileName(), "btn.png");

    // This press is held until the result is delivered, which shows that the earlier quick tap did
    // not stop the variant from loading.
    down(0, 200, 200);
    engine::TextureCache::getInstance()->waitForAsyncLoads();
    step();
    EXPECT_EQ(shownWidth(sprite), kPress);
    up(0, 200, 200);
    engine::TextureCache::getInstance()->waitForAsyncLoads();
    step();
    EXPECT_EQ(shownWidth(sprite), kBtn);
}

TEST_F(SpriteTouchTest, DisabledVariantFollowsTheEnabledState) {
    // With no disabled variant set, disabling changes the state and leaves the picture as it is.
    YKSprite* plain = addButton();
    plain->setEnabled(false);
    EXPECT_FALSE(plain->isEnabled());
    EXPECT_EQ(shownWidth(plain), kBtn);

    for (const char* suffix : {"_", "|"}) {
        SCOPED_TRACE(suffix);
        YKSprite* sprite = addButton();
        // Both forms lead to btn_dis.png: the bar gives the whole name, and the underscore builds
        // it from btn and dis.
        sprite->setDisabledSpriteSuffix(suffix, *suffix == '|' ? "btn_dis.png" : "dis");
        sprite->setEnabled(false);
        EXPECT_EQ(shownWidth(sprite), kDisabled);
        sprite->setEnabled(true);
        EXPECT_EQ(shownWidth(sprite), kBtn);
    }
}

TEST_F(SpriteTouchTest, VariantOfTheSameNameLoadsNothing) {
    // The sprite starts without its picture, so any load would show as a width other than 3.
    YKSprite* sprite = YKSprite::spriteWithoutLoad("btn_press.png");
    // The name already ends in _press, so adding the suffix changes nothing and no load takes
    // place.
    sprite->loadSpriteTextureAddSuffix("_", "press", false);
    EXPECT_EQ(shownWidth(sprite), kNone);
    // The name has no dash to cut at, so it stays the same and again nothing loads.
    sprite->loadSpriteTextureRemoveSuffix("-", false);
    EXPECT_EQ(shownWidth(sprite), kNone);
    // Cutting at the underscore turns btn_press.png into btn.png. The name is new, so this time
    // the picture loads.
    sprite->loadSpriteTextureRemoveSuffix("_", false);
    EXPECT_EQ(shownWidth(sprite), kBtn);
}

TEST_F(SpriteTouchTest, CloneWithWholeFileVariantKeepsItsPicture) {
    for (bool withNormalFile : {true, false}) {
        SCOPED_TRACE(withNormalFile ? "normal file set" : "no normal file");
        YKSprite* sprite = YKSprite::spriteWithFile("btn.png");
        if (withNormalFile) sprite->setNormalFileName("btn.png");
        sprite->setSelectedFileName("other.png");
        sprite->setColor(engine::Color3B(9, 8, 7));
        auto* copy = dynamic_cast<YKSprite*>(sprite->clone(true, false)->nodeInstance());
        ASSERT_NE(copy, nullptr);
        // The copy must show the original's current picture. Taking up the pressed file would make
        // it 26 wide, with or without a normal file set.
        EXPECT_STREQ(copy->getSpriteFileName(), "btn.png");
        EXPECT_EQ(shownWidth(copy), kBtn);
        EXPECT_EQ(copy->getColor(), engine::Color3B(9, 8, 7));
        EXPECT_TRUE(copy->isSpriteLoaded());
    }
}

TEST_F(SpriteTouchTest, GreySpriteStaysGreyWhenItsTextureChanges) {
    YKSprite* sprite = addButton();
    sprite->setGrayEnabled(true);
    // The program in use while grey is kept for comparison. A texture change that brought back the
    // default program would give a different pointer.
    engine::GLProgram* gray = sprite->getGLProgram();
    ASSERT_NE(gray, nullptr);
    sprite->setSelectedSpriteSuffix("_", "press");
    down(0, 200, 200);
    EXPECT_EQ(shownWidth(sprite), kPress);
    EXPECT_EQ(sprite->getGLProgram(), gray);
    up(0, 200, 200);
    sprite->setGrayEnabled(false);
    EXPECT_NE(sprite->getGLProgram(), gray);
}

// The press and disabled variants keep their own copies of the suffix and text.
TEST_F(SpriteTouchTest, PressVariantOutlivesTheCallersBuffers) {
    for (const PressVariant& c : kPressVariants) {
        SCOPED_TRACE(c.name);
        YKSprite* sprite = addButton();
        {
            // The strings live on the heap and are freed at the end of the block, before the
            // sprite is touched.
            auto suffix = std::make_unique<std::string>(c.suffix);
            auto text = std::make_unique<std::string>(c.text);
            sprite->setSelectedSpriteSuffix(suffix->c_str(), text->c_str());
            // Overwrite before freeing, so a kept pointer would read the wrong characters.
            suffix->assign(suffix->size(), '#');
            // Assigning the same length reuses the existing storage, so the overwrite hits the
            // very characters that were passed in.
            text->assign(text->size(), '#');
        }
        EXPECT_STREQ(sprite->getSelectedSpriteSuffix(), c.suffix);
        // By now both buffers are gone, so the right picture can only come from the sprite's own
        // copies.
        down(0, 200, 200);
        EXPECT_EQ(shownWidth(sprite), c.pressed);
        up(0, 200, 200);
        EXPECT_EQ(shownWidth(sprite), kBtn);
        EXPECT_EQ(takeCalls(), std::vector<std::string>{"click"});
        sprite->removeFromParent();
    }
}

TEST_F(SpriteTouchTest, DisabledVariantOutlivesTheCallersBuffers) {
    YKSprite* sprite = addButton();
    {
        auto suffix = std::make_unique<std::string>("_");
        auto text = std::make_unique<std::string>("dis");
        sprite->setDisabledSpriteSuffix(suffix->c_str(), text->c_str());
        // The contents are spoiled before being freed, so a sprite that kept the pointer would
        // fail here and not pass by luck.
        suffix->assign(suffix->size(), '#');
        text->assign(text->size(), '#');
    }
    EXPECT_STREQ(sprite->getDisabledSpriteSuffix(), "_");
    // The variant's file name is needed only now, after the caller's strings are gone.
    sprite->setEnabled(false);
    EXPECT_EQ(shownWidth(sprite), kDisabled);
    sprite->setEnabled(true);
    EXPECT_EQ(shownWidth(sprite), kBtn);
}

} // namespace
