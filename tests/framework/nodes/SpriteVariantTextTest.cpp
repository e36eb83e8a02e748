// The press and disabled variants keep their own copies of the suffix and
// text: a caller's buffer may be gone by the time the sprite is touched.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "TestPictures.h"
#include "YKSprite.h"
#include "framework/base/FrameworkFixture.h"

namespace {

// Widths of btn.png, btn_press.png, btn_dis.png and other.png as test_pictures::install() writes
// them. No two are equal, so the content width alone tells which picture a sprite is showing.
constexpr float kBtn = 20, kPress = 22, kDisabled = 24, kOther = 26;

class SpriteVariantTextTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        test_pictures::install();
    }
    // btn.png (20 x 20) centred on (200, 200), clickable.
    YKSprite* addButton() {
        YKSprite* sprite = YKSprite::spriteWithFile("btn.png");
        sprite->setPosition(200, 200);
        sprite->setNormalFileName("btn.png");
        recordClicks(sprite, false);
        scene->addChild(sprite);
        return sprite;
    }
    static float shownWidth(YKSprite* sprite) { return sprite->getContentSize().width; }
};

TEST_F(SpriteVariantTextTest, PressVariantOutlivesTheCallersBuffers) {
    struct Case {
        const char* name;
        const char* suffix;
        const char* text;
        float pressed;
    };
    // With "_" the text is joined to the name, so btn.png turns into btn_press.png (22 wide). With
    // "|" the text is a whole file name, so other.png (26 wide) is shown.
    const Case cases[] = {
        {"suffix", "_", "press", kPress},
        {"whole file", "|", "other.png", kOther},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        YKSprite* sprite = addButton();
        {
            // Heap objects in a block of their own, so both strings are gone before the touch
            // below makes the sprite look up its press picture.
            auto suffix = std::make_unique<std::string>(c.suffix);
            auto text = std::make_unique<std::string>(c.text);
            sprite->setSelectedSpriteSuffix(suffix->c_str(), text->c_str());
            // Overwrite before freeing, so a kept pointer would read the wrong characters.
            suffix->assign(suffix->size(), '#');
            // The new text has the same length, so it fits the existing buffer and overwrites the
            // very characters that were passed in.
            text->assign(text->size(), '#');
        }
        EXPECT_STREQ(sprite->getSelectedSpriteSuffix(), c.suffix);
        down(0, 200, 200);
        EXPECT_EQ(shownWidth(sprite), c.pressed);
        up(0, 200, 200);
        EXPECT_EQ(shownWidth(sprite), kBtn);
        EXPECT_EQ(takeCalls(), std::vector<std::string>{"click"});
        // Each case adds its button at the same point, so this one has to go before the next is
        // touched.
        sprite->removeFromParent();
    }
}

TEST_F(SpriteVariantTextTest, DisabledVariantOutlivesTheCallersBuffers) {
    YKSprite* sprite = addButton();
    {
        auto suffix = std::make_unique<std::string>("_");
        auto text = std::make_unique<std::string>("dis");
        sprite->setDisabledSpriteSuffix(suffix->c_str(), text->c_str());
        suffix->assign(suffix->size(), '#');
        text->assign(text->size(), '#');
    }
    EXPECT_STREQ(sprite->getDisabledSpriteSuffix(), "_");
    // No touch is needed here: switching the enabled state alone swaps the picture, 20 to 24 and
    // back to 20.
    sprite->setEnabled(false);
    EXPECT_EQ(shownWidth(sprite), kDisabled);
    sprite->setEnabled(true);
    EXPECT_EQ(shownWidth(sprite), kBtn);
}

} // namespace
