// The game's layout layer: labels styled by text ids and named styles, and
// pictures switched to the night icon set by the stored theme.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "Classes/styles/FontsSingle.h"
#include "Classes/styles/GameFont.h"
#include "Classes/config/FontsTemplate.h"
#include "Classes/styles/RefText.h"
#include "framework/button/YKButton.h"
#include "Classes/scenes/YKLayerJsonEx.h"
#include "framework/nodes/YKSprite.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/nodes/Label.h"
#include "engine/platform/Application.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/KeyValueStore.h"

namespace {

// Gives the engine an application object without running the game's own launch code.
class TestApplication : public engine::Application {
public:
    bool applicationDidFinishLaunching() override { return true; }
};

// The layout test files before the game's resources, the key-value store in
// a temporary folder, and two extra text-style rows: a list of text ids of
// which only the second has a row.
class LayoutExTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp overwrites the X characters in place, so the pattern has to be a writable array
        // and not a pointer to a literal.
        char pattern[] = "/tmp/layout_ex_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder = pattern;
        engine::KeyValueStore::getInstance()->setFolder(folder);
        engine::Application::setLanguageOverride("en_US.UTF-8");
        application = std::make_unique<TestApplication>();
        engine::Director::getInstance()->reset();
        view = engine::GLView::createHeadless(engine::Size(768, 1024));
        engine::Director::getInstance()->setOpenGLView(view);
        engine::FileUtils::getInstance()->setSearchPaths({std::string(YK_TEST_DATA_DIR) + "/layout", YK_RESOURCES_DIR});
        FontsSingle::getInstance()->initFontsCssString();
        // Checks that the game's own rows are loaded before the two test rows join the same map.
        ASSERT_TRUE(FontsTemplate::hasRow("fid_common_paused"));
        // With useValueAsText set, the value is a list of ids to try. "fid_missing" has no row, so
        // the label ends up with the text of "fid_test_second", which is "SECOND".
        addRow("fid_test_list", "fonts_css4", true, "fid_missing,fid_test_second");
        addRow("fid_test_second", "", false, "SECOND");
    }
    void TearDown() override {
        // The map is static and holds raw pointers, so rows left behind would leak into later
        // tests. If SetUp stopped before adding them, operator[] inserts a null pointer, deleting
        // it does nothing, and the erase removes the entry again.
        for (const char* key : {"fid_test_list", "fid_test_second"}) {
            delete FontsTemplate::mapdata[key];
            FontsTemplate::mapdata.erase(key);
        }
        // The pool is emptied while the director, the view and the application still exist, so
        // layers released here can still reach them as they are destroyed.
        engine::AutoreleasePool::getInstance()->clear();
        engine::Director::getInstance()->reset();
        view = nullptr;
        application.reset();
        engine::Application::setLanguageOverride("");
        engine::KeyValueStore::getInstance()->setFolder("");
        // The folder goes last, after the store has been pointed away from it.
        std::filesystem::remove_all(folder);
    }

    // The map takes over the new row until TearDown deletes it. The key must not be in the map
    // yet, because the assignment replaces the pointer without freeing the old row.
    static void addRow(const std::string& key, const std::string& style, bool valueAsText, const std::string& value) {
        auto* row = new FontsTemplate();
        row->key = key;
        row->cssStyle = style;
        row->useValueAsText = valueAsText;
        row->value = value;
        FontsTemplate::mapdata[key] = row;
    }
    // The theme takes effect when a layout is built, so call this before YKLayerJsonEx::create.
    static void setTheme(int theme) { engine::KeyValueStore::getInstance()->setIntegerForKey("gameTheme", theme); }

    std::string folder;
    std::unique_ptr<TestApplication> application;
    engine::RefPtr<engine::GLView> view;
};

TEST_F(LayoutExTest, StylesLabelsByTextIdOrStyleName) {
    YKLayerJsonEx* layer = YKLayerJsonEx::create("styled.json");
    ASSERT_NE(layer, nullptr);

    engine::Label* paused = layer->getSubLabel("paused");
    ASSERT_NE(paused, nullptr);
    EXPECT_EQ(paused->getString(), "PAUSED");
    EXPECT_EQ(paused->getTTFConfig().fontFilePath, GameFont::FILE);
    EXPECT_FLOAT_EQ(paused->getTTFConfig().fontSize, 33.0f); // the row keeps the layout's size
    EXPECT_EQ(paused->getHorizontalAlignment(), engine::TextHAlignment::CENTER);
    EXPECT_FLOAT_EQ(paused->getScaleX(), 0.5f); // the layout's scale, undoubled size
    EXPECT_EQ(paused->getPosition(), engine::Vec2(10, 20));
    // The label keeps its text id as the user object, not the words on screen: "fid_common_paused"
    // is stored while "PAUSED" is shown.
    auto* stored = dynamic_cast<RefText*>(paused->getUserObject());
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->getText(), "fid_common_paused");

    engine::Label* gameover = layer->getSubLabel("gameover");
    EXPECT_EQ(gameover->getString(), "Game over");
    EXPECT_FLOAT_EQ(gameover->getTTFConfig().fontSize, 100.0f); // the style's size
    EXPECT_EQ(gameover->getDimensions(), engine::Size(300, 0));
    EXPECT_EQ(gameover->getTextColor(), engine::Color4B(255, 236, 120, 255));

    // The first id in the list has no row and is passed over without an error or an empty label.
    EXPECT_EQ(layer->getSubLabel("list")->getString(), "SECOND");
}

TEST_F(LayoutExTest, LabelsWithoutAStyleAreReadAsWritten) {
    YKLayerJsonEx* layer = YKLayerJsonEx::create("styled.json");
    ASSERT_NE(layer, nullptr);
    engine::Label* plain = layer->getSubLabel("plain");
    EXPECT_EQ(plain->getString(), "plain");
    EXPECT_FLOAT_EQ(plain->getTTFConfig().fontSize, 22.0f);
    EXPECT_EQ(plain->getHorizontalAlignment(), engine::TextHAlignment::CENTER);
    EXPECT_EQ(plain->getTextColor(), engine::Color4B(1, 2, 3, 255));
    // No text id was resolved, so there is no RefText to keep.
    EXPECT_EQ(plain->getUserObject(), nullptr);
    // A row without a style falls back as well.
    EXPECT_EQ(layer->getSubLabel("emptyStyle")->getString(), "own text");
    EXPECT_TRUE(layer->isFontsTemplateExist("fid_common_paused"));
    EXPECT_FALSE(layer->isFontsTemplateExist("fid_no_such_row"));
    // The lookup above must not add the id it failed to find, as operator[] on the map would;
    // hasRow-style checks would otherwise start to succeed on an empty entry.
    EXPECT_FALSE(FontsTemplate::mapdata.count("fid_no_such_row"));
    // A layout that cannot be found gives null, not an empty layer.
    EXPECT_EQ(YKLayerJsonEx::create("nowhere.json"), nullptr);
}

// Uses the game's own layouts instead of the test layout, so changing a label's colour in one of
// those JSON files means changing the table here too.
TEST_F(LayoutExTest, TheGamesOwnLabelsKeepTheColoursTheirLayoutsGive) {
    struct Case {
        const char* layout;
        const char* label;
        engine::Color4B colour;
    };
    // The first colour is 255, 217, 61 in decimal; alpha is written out because the comparison
    // covers all four channels.
    const engine::Color4B gold(0xFF, 0xD9, 0x3D, 255), darkOnCard(92, 70, 50, 255), white(255, 255, 255, 255);
    const Case cases[] = {
        {"game/json/p002_game.json", "maxScore", gold},  {"game/json/p002_game.json", "score", white},
        {"game/json/p001_welcome.json", "score", gold},  {"game/json/lessGold.json", "title", darkOnCard},
        {"game/json/lessGold.json", "text", darkOnCard}, {"game/json/gold.json", "number", white},
    };
    for (const Case& c : cases) {
        // The trace names layout and label, since the same label name occurs in more than one
        // layout.
        SCOPED_TRACE(std::string(c.layout) + " " + c.label);
        YKLayerJsonEx* layer = YKLayerJsonEx::create(c.layout);
        ASSERT_NE(layer, nullptr);
        engine::Label* label = layer->getSubLabel(c.label);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getTextColor(), c.colour);
    }
}

TEST_F(LayoutExTest, TheNightThemeSwitchesIconPictures) {
    struct Case {
        int theme;
        const char* icon;
    };
    // Only theme 1 selects the night set. Theme 2 is in the list to show that other non-zero
    // values stay with the day pictures.
    for (const Case& c : {Case{0, "icon_day/icon.png"}, Case{1, "icon_night/icon.png"}, Case{2, "icon_day/icon.png"}}) {
        setTheme(c.theme);
        YKLayerJsonEx* layer = YKLayerJsonEx::create("styled.json");
        ASSERT_NE(layer, nullptr);
        YKSprite* icon = layer->getSubSprite("icon");
        EXPECT_STREQ(icon->getSpriteFileName(), c.icon) << c.theme;
        // The two pictures differ in width, 20 against 10, so the size proves that the night file
        // was really loaded and not just its name replaced.
        EXPECT_EQ(icon->getContentSize(), c.theme == 1 ? engine::Size(20, 10) : engine::Size(10, 10)) << c.theme;
        // These two are the counterexamples: a picture outside the day set keeps its name under
        // each theme tried, and an empty name stays empty instead of gaining a folder.
        EXPECT_STREQ(layer->getSubSprite("noDay")->getSpriteFileName(), "red.png");
        EXPECT_STREQ(layer->getSubSprite("empty")->getSpriteFileName(), "");
        YKButton* button = layer->getSubButton("iconButton");
        EXPECT_STREQ(button->getSpriteFileName(), c.icon) << c.theme;
        EXPECT_EQ(button->getNormalFileName(), c.icon) << c.theme;
        // For themes 1 and 2 the selected state must use the same file as the normal one; theme 0
        // is left unchecked.
        if (c.theme != 0) {
            EXPECT_EQ(button->getSelectedSpriteText(), c.icon);
        }
    }
}

} // namespace
