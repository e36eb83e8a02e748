// Labels built from text styles and text ids: font, doubled size scaled by
// half, colours, outline and shadow, and the system-font fallbacks.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "Classes/styles/FontsSingle.h"
#include "FontsTestSupport.h"
#include "Classes/styles/RefText.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/nodes/FontFreeType.h"
#include "engine/nodes/Label.h"

using engine::Color4B;
using engine::Label;
using engine::TextHAlignment;
using engine::TextVAlignment;

namespace {

// Asks FontsSingle for labels by style name, by text id and by the name of a layout child, then
// reads back font, size, colours, alignment and position. Outline and shadow are also looked for
// in the drawn picture through paints(). The fixture selects the folder with usable styles before
// each test and restores the game's resources afterwards; a test that needs a damaged or missing
// file switches folders itself. Sizes are expected at twice the requested value, with the label
// scaled by 0.5.
constexpr const char* kBold = "fonts/DejaVuSans-Bold.ttf";

// Whether the label's picture holds a pixel of exactly this opaque colour.
bool paints(const Label* label, const Color4B& color) {
    // A label that has no texture paints nothing, whatever the colour.
    const engine::Texture2D* texture = label->getTexture();
    if (texture == nullptr) {
        return false;
    }
    const auto& px = texture->getPixels();
    // Four bytes a pixel; the bound i + 3 keeps the last read inside the buffer, also when it is
    // empty.
    for (size_t i = 0; i + 3 < px.size(); i += 4) {
        // All channels must match and alpha must be full, so the blended edges of glyphs don't
        // count. A colour is found if it has at least one solid pixel.
        if (px[i] == color.r && px[i + 1] == color.g && px[i + 2] == color.b && px[i + 3] == 255) {
            return true;
        }
    }
    return false;
}

class FontLabels : public ::testing::Test {
protected:
    void SetUp() override { fontstest::useDataFolder("fonts/styles"); }
    void TearDown() override { fontstest::useGameResources(); }
    FontsSingle* fonts() { return FontsSingle::getInstance(); }
};

} // namespace

TEST_F(FontLabels, TextIdLabelTakesItsStyleAtTwiceTheSizeScaledByHalf) {
    engine::LogCapture capture;
    // Size 0 asks for the size of the style, here 48, doubled to 96. An explicit 20 further down
    // overrides it and gives 40.
    Label* label = fonts()->initTemValueLabelFromFid("fid_common_paused", 0);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "PAUSED");
    EXPECT_EQ(label->getTTFConfig().fontFilePath, kBold);
    EXPECT_EQ(label->getTTFConfig().fontSize, 96.f);
    EXPECT_EQ(label->getScale(), 0.5f);
    EXPECT_EQ(label->getTextColor(), Color4B(250, 250, 250, 255));
    EXPECT_EQ(label->getHorizontalAlignment(), TextHAlignment::CENTER);
    EXPECT_EQ(label->getVerticalAlignment(), TextVAlignment::CENTER);
    EXPECT_EQ(label->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
    EXPECT_FALSE(label->isIgnoreAnchorPointForPosition());
    // Outline 2 px in red, shadow in green offset by (3, -5).
    EXPECT_EQ(label->getTTFConfig().outlineSize, 2);
    // Neither colour can be mistaken for the text's own near white, so each hit comes from its
    // effect.
    EXPECT_TRUE(paints(label, Color4B(255, 0, 0, 255)));
    EXPECT_TRUE(paints(label, Color4B(0, 255, 0, 255)));
    ASSERT_NE(label->getTexture(), nullptr);
    // The picture is larger than the content by the shadow's offset, 3 across and 5 down, while
    // the content size leaves the shadow out.
    EXPECT_EQ(label->getTexture()->getPixelsWide(), int(label->getContentSize().width) + 3);
    EXPECT_EQ(label->getTexture()->getPixelsHigh(), int(label->getContentSize().height) + 5);
    EXPECT_TRUE(capture.lines().empty());

    EXPECT_EQ(fonts()->initTemValueLabelFromFid("fid_common_paused", 20)->getTTFConfig().fontSize, 40.f);
}

TEST_F(FontLabels, DoubledLabelShowsAtTheRequestedSize) {
    // Rendered at 48 and shown at half, the label must take about the room of one rendered at 24.
    // The tolerances of 2 and 1 cover the rounding of glyph measures at the two sizes.
    Label* styled = fonts()->initLabelFromCssStyle("defaultCssStyle", "Score 1234", 24);
    engine::RefPtr<Label> plain = Label::createWithTTF("Score 1234", kBold, 24);
    ASSERT_TRUE(styled && plain);
    EXPECT_NEAR(styled->getContentSize().width * styled->getScale(), plain->getContentSize().width, 2.f);
    EXPECT_NEAR(styled->getContentSize().height * styled->getScale(), plain->getContentSize().height, 1.f);
}

TEST_F(FontLabels, StylesWithoutAUsableFontFallBackToTheSystemFont) {
    struct Case {
        const char* style;
        int size;
        float renderedSize;
        TextHAlignment h;
        TextVAlignment v;
        Color4B color;
        size_t logLines;
    };
    // Rendered sizes are twice the requested size or, for 0, twice that of the style: "nofont" 22
    // gives 44, "bare" has the default 14 and gives 28. An unknown style falls back to 18, so 36.
    // "bare" and "odd" have an empty font path, which is no error and logs nothing; the other two
    // log one line each.
    const Case cases[] = {
        {"absent", 0, 36, TextHAlignment::CENTER, TextVAlignment::CENTER, Color4B::BLACK, 1},
        {"absent", 25, 50, TextHAlignment::CENTER, TextVAlignment::CENTER, Color4B::BLACK, 1},
        {"nofont", 0, 44, TextHAlignment::RIGHT, TextVAlignment::CENTER, Color4B(1, 2, 3, 255), 1},
        {"bare", 0, 28, TextHAlignment::LEFT, TextVAlignment::TOP, Color4B::WHITE, 0},
        {"odd", 5, 10, TextHAlignment::RIGHT, TextVAlignment::BOTTOM, Color4B(44, 255, 255, 255), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.style) + " " + std::to_string(c.size));
        engine::LogCapture capture;
        Label* label = fonts()->initLabelFromCssStyle(c.style, "Hi", c.size);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getString(), "Hi");
        EXPECT_EQ(label->getTTFConfig().fontFilePath, engine::FontFreeType::SYSTEM_FONT_PATH);
        EXPECT_EQ(label->getTTFConfig().fontSize, c.renderedSize);
        // The fallback font must really produce glyphs, not just an empty label.
        EXPECT_GT(label->getContentSize().width, 0.f);
        EXPECT_EQ(label->getScale(), 0.5f);
        EXPECT_EQ(label->getHorizontalAlignment(), c.h);
        EXPECT_EQ(label->getVerticalAlignment(), c.v);
        EXPECT_EQ(label->getTextColor(), c.color);
        // The record of "bare" has outline size 1 with the outline off, so the number alone must
        // not switch an outline on.
        EXPECT_EQ(label->getTTFConfig().outlineSize, 0);
        EXPECT_EQ(label->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
        EXPECT_EQ(capture.lines().size(), c.logLines);
    }
}

TEST_F(FontLabels, CustomSizeStyleFixesTheBox) {
    Label* label = fonts()->initLabelFromCssStyle("full", "wrapped text in a box", 0);
    ASSERT_NE(label, nullptr);
    // The box takes the 300 x 80 of the style as it stands, without the doubling that font sizes
    // get. The content size equals the box whatever the text measures.
    EXPECT_EQ(label->getDimensions().width, 300.f);
    EXPECT_EQ(label->getDimensions().height, 80.f);
    EXPECT_EQ(label->getContentSize().width, 300.f);
    EXPECT_EQ(label->getContentSize().height, 80.f);
    EXPECT_EQ(label->getAnchorPoint(), engine::Vec2(0, 1));
    // The style's vertical alignment of 2 stands for the bottom.
    EXPECT_EQ(label->getVerticalAlignment(), TextVAlignment::BOTTOM);
}

TEST_F(FontLabels, TextIdsWithoutARowOrStyle) {
    {
        SCOPED_TRACE("no row, caller's text: the default style");
        engine::LogCapture capture;
        Label* label = fonts()->initLabelFromFidAndValue("fid_p002_game_score", "120", 0);
        EXPECT_EQ(label->getString(), "120");
        EXPECT_EQ(label->getTTFConfig().fontFilePath, kBold);
        EXPECT_EQ(label->getTTFConfig().fontSize, 40.f);
        // Blue text in the bold font marks the default style in this folder; the checks below use
        // the colour to tell it from the black system label.
        EXPECT_EQ(label->getTextColor(), Color4B(0, 0, 255, 255));
        // The message names the id without a row, and it does so once.
        EXPECT_EQ(capture.count("fid_p002_game_score"), 1u);
    }
    {
        SCOPED_TRACE("no row, value label: \"error\" in the default style");
        engine::LogCapture capture;
        Label* label = fonts()->initTemValueLabelFromFid("fid_missing", 0);
        EXPECT_EQ(label->getString(), "error");
        EXPECT_EQ(label->getTextColor(), Color4B(0, 0, 255, 255));
        EXPECT_EQ(capture.lines().size(), 1u);
    }
    {
        SCOPED_TRACE("row with an empty style: the system label of the row's value");
        // A row without a style is not treated like a missing row: it gets the black system label,
        // 18 doubled to 36, and not the blue default style.
        Label* label = fonts()->initTemValueLabelFromFid("fid_share", 0);
        EXPECT_EQ(label->getString(), "Beat my score!");
        EXPECT_EQ(label->getTTFConfig().fontFilePath, engine::FontFreeType::SYSTEM_FONT_PATH);
        EXPECT_EQ(label->getTTFConfig().fontSize, 36.f);
        EXPECT_EQ(label->getTextColor(), Color4B::BLACK);
    }
    // For an unknown id the style getter still returns a usable name, but the value is empty. The
    // existence check is what tells such an id from a row whose value is empty.
    EXPECT_EQ(fonts()->getCssStyleFromFontsTemplate("fid_missing"), "defaultCssStyle");
    EXPECT_EQ(fonts()->getValueFromFontsTemplate("fid_missing"), "");
    EXPECT_FALSE(fonts()->isFontsTemplateExist("fid_missing"));
    EXPECT_TRUE(fonts()->isFontsTemplateExist("fid_common_paused"));
}

TEST_F(FontLabels, MissingOrDamagedStyleFileGivesSystemLabels) {
    for (const char* folder : {"fonts", "fonts/damaged"}) {
        SCOPED_TRACE(folder);
        // Replaces the folder chosen in SetUp() in the middle of the test; TearDown() undoes it.
        fontstest::useDataFolder(folder, true);
        // With no styles to read, even the default style is out of reach, so "error" appears in
        // the system font at 36.
        Label* label = fonts()->initTemValueLabelFromFid("fid_missing", 0);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getString(), "error");
        EXPECT_EQ(label->getTTFConfig().fontFilePath, engine::FontFreeType::SYSTEM_FONT_PATH);
        EXPECT_EQ(label->getTTFConfig().fontSize, 36.f);
        EXPECT_EQ(label->getTextColor(), Color4B::BLACK);
        EXPECT_EQ(label->getHorizontalAlignment(), TextHAlignment::CENTER);
        Label* paused = fonts()->initLabelFromFidAndValue("fid_common_paused", "x", 30);
        // A requested size still counts without a style: 30 is doubled to 60.
        EXPECT_EQ(paused->getTTFConfig().fontSize, 60.f);
    }
    fontstest::useDataFolder("fonts/wrongkinds");
    // Members of the wrong kind must still lead to a label rather than null.
    EXPECT_NE(fonts()->initLabelFromCssStyle("kinds", "x", 0), nullptr);
}

TEST_F(FontLabels, PlaceholderOfALayoutIsReplaced) {
    // No scene owns these two nodes, so the RefPtrs keep them alive for the test.
    engine::RefPtr<engine::Node> layout = engine::Node::create();
    engine::RefPtr<engine::Node> parent = engine::Node::create();
    Label* placeholder = Label::createWithTTF("old", kBold, 49);
    // The text id travels with the placeholder as its user object, and the new label takes its
    // style from there.
    placeholder->setUserObject(RefText::create("fid_common_paused"));
    placeholder->setAnchorPoint(engine::Vec2(0, 1));
    placeholder->setPosition(engine::Vec2(40, 60));
    layout->addChild(placeholder, 7, "title");
    layout->addChild(engine::Node::create(), 1, "notALabel");

    // The text comes from the argument, the style from the id, and size, anchor, position and
    // order from the placeholder. The new label joins the given parent, while the placeholder
    // stays in the layout.
    Label* label = fonts()->initLabelFromJsonFidAndLabel("title", "new", layout.get(), parent.get());
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getParent(), parent.get());
    EXPECT_EQ(label->getLocalZOrder(), 7);
    EXPECT_EQ(label->getString(), "new");
    EXPECT_EQ(label->getTTFConfig().fontSize, 48.f); // 49 / 2 = 24, doubled
    EXPECT_EQ(label->getTextColor(), Color4B(250, 250, 250, 255));
    EXPECT_EQ(label->getAnchorPoint(), engine::Vec2(0, 1));
    EXPECT_EQ(label->getPosition(), engine::Vec2(40, 60));
    EXPECT_EQ(placeholder->getParent(), layout.get());

    placeholder->setUserObject(nullptr);
    Label* untagged = fonts()->initLabelFromJsonFidAndLabel("title", "n", layout.get(), parent.get());
    EXPECT_EQ(untagged->getTextColor(), Color4B(0, 0, 255, 255)); // no text id: the default style

    // A name that isn't there and a child that isn't a label end the same way: null and one log
    // line.
    for (const char* name : {"absent", "notALabel"}) {
        SCOPED_TRACE(name);
        engine::LogCapture capture;
        EXPECT_EQ(fonts()->initLabelFromJsonFidAndLabel(name, "x", layout.get(), parent.get()), nullptr);
        EXPECT_EQ(capture.lines().size(), 1u);
    }
    EXPECT_EQ(fonts()->initLabelFromJsonFidAndLabel("title", "x", layout.get(), nullptr), nullptr);
    // The two successful calls above each added a label; the failed ones added nothing.
    EXPECT_EQ(parent->getChildrenCount(), 2u);
}

TEST_F(FontLabels, ValueLabelAtALayoutChild) {
    engine::RefPtr<engine::Node> layout = engine::Node::create();
    engine::RefPtr<engine::Node> parent = engine::Node::create();
    // Here the child may be a plain node: it lends its position and order, and the font size comes
    // from the style.
    engine::Node* mark = engine::Node::create();
    mark->setPosition(engine::Vec2(5, 6));
    layout->addChild(mark, 3, "mark");

    Label* label = fonts()->initLabelOnlyFromFidAndLabel("fid_common_paused", "mark", layout.get(), parent.get());
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "PAUSED");
    EXPECT_EQ(label->getTTFConfig().fontSize, 96.f);
    EXPECT_EQ(label->getPosition(), engine::Vec2(5, 6));
    EXPECT_EQ(label->getLocalZOrder(), 3);
    EXPECT_EQ(label->getParent(), parent.get());

    // An unknown child gives null and leaves the parent with its single label.
    EXPECT_EQ(fonts()->initLabelOnlyFromFidAndLabel("fid_common_paused", "absent", layout.get(), parent.get()),
              nullptr);
    EXPECT_EQ(parent->getChildrenCount(), 1u);
}

TEST_F(FontLabels, ValueLabelAtTheCentreOfANode) {
    engine::RefPtr<engine::Node> node = engine::Node::create();
    node->setContentSize(engine::Size(200, 100));
    // An id without a row adds nothing here, unlike the calls that return an "error" label.
    fonts()->initLabelIntoCenterNode(node.get(), "fid_missing", engine::Vec2(10, -5));
    EXPECT_EQ(node->getChildrenCount(), 0u);

    fonts()->initLabelIntoCenterNode(node.get(), "fid_common_paused", engine::Vec2(10, -5));
    ASSERT_EQ(node->getChildrenCount(), 1u);
    auto* label = dynamic_cast<Label*>(node->getChildren().at(0));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "PAUSED");
    // The centre of 200 x 100 is (100, 50); the offset (10, -5) moves the label to (110, 45).
    EXPECT_EQ(label->getPosition(), engine::Vec2(110, 45));
    EXPECT_EQ(label->getLocalZOrder(), 1000);
    // A null node must be accepted; the call just has to return.
    fonts()->initLabelIntoCenterNode(nullptr, "fid_common_paused", engine::Vec2());
}

TEST_F(FontLabels, RestylingChangesOnlyOutlineShadowAndColour) {
    engine::RefPtr<Label> label = Label::createWithTTF("abc", engine::FontFreeType::SYSTEM_FONT_PATH, 30);
    // This anchor differs from the centred one of the style used below, so an overwritten anchor
    // would be noticed.
    label->setAnchorPoint(engine::Vec2(1, 1));
    // Neither an unknown id nor a row without a style may touch the label; it stays white and
    // without an outline.
    fonts()->resetLabelStyleFromFid(label.get(), "fid_missing");
    fonts()->resetLabelStyleFromFid(label.get(), "fid_share"); // a row without a style
    EXPECT_EQ(label->getTextColor(), Color4B::WHITE);
    EXPECT_FALSE(paints(label.get(), Color4B(255, 0, 0, 255)));

    fonts()->resetLabelStyleFromFid(label.get(), "fid_common_paused");
    EXPECT_EQ(label->getTextColor(), Color4B(250, 250, 250, 255));
    EXPECT_EQ(label->getTTFConfig().outlineSize, 2);
    EXPECT_TRUE(paints(label.get(), Color4B(255, 0, 0, 255)));
    EXPECT_TRUE(paints(label.get(), Color4B(0, 255, 0, 255)));
    // Font, size, anchor and alignment remain the label's own: 30 isn't doubled, and the text
    // stays left although the style centres it.
    EXPECT_EQ(label->getTTFConfig().fontFilePath, engine::FontFreeType::SYSTEM_FONT_PATH);
    EXPECT_EQ(label->getTTFConfig().fontSize, 30.f);
    EXPECT_EQ(label->getAnchorPoint(), engine::Vec2(1, 1));
    EXPECT_EQ(label->getHorizontalAlignment(), TextHAlignment::LEFT);
    fonts()->resetLabelStyleFromFid(nullptr, "fid_common_paused");
}
