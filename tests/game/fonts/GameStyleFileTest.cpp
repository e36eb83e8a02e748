// The game's own style file: every style the game names exists and builds a
// label in the bundled font.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "Classes/styles/FontsSingle.h"
#include "Classes/styles/GameFont.h"
#include "Classes/config/FontsTemplate.h"
#include "FontsTestSupport.h"
#include "engine/base/Log.h"
#include "engine/nodes/FontFreeType.h"
#include "engine/nodes/Label.h"

TEST(GameStyleFile, DefinesEveryStyleTheGameNamesWithTheGameFont) {
    fontstest::useGameResources();
    std::vector<std::string> styles = {"defaultCssStyle", "fonts_gameover"};
    for (int color = 1; color <= 6; ++color) {
        char name[16];
        std::snprintf(name, sizeof name, "fonts_s%02i", color);
        styles.emplace_back(name);
    }
    FontsTemplate::InitData();
    for (const auto& [key, row] : FontsTemplate::mapdata) {
        if (FontsTemplate::hasRow(key) && !row->cssStyle.empty()) {
            styles.push_back(row->cssStyle);
        }
    }
    ASSERT_GT(styles.size(), 8u); // the table's own styles are listed too

    engine::LogCapture capture;
    for (const std::string& style : styles) {
        SCOPED_TRACE(style);
        _fontsConfig config;
        ASSERT_TRUE(FontsSingle::getInstance()->getFontsConfig(style, config));
        // The game's font, or the bundled one standing in for it.
        EXPECT_EQ(config.fontPath, GameFont::FILE);
        ASSERT_NE(engine::FontFreeType::get(config.fontPath), nullptr);
        engine::Label* label = FontsSingle::getInstance()->initLabelFromCssStyle(style, "GAME OVER 150", 0);
        EXPECT_EQ(label->getTTFConfig().fontFilePath, config.fontPath);
        EXPECT_EQ(label->getTTFConfig().fontSize, 2.f * config.fontSize);
        EXPECT_GT(label->getContentSize().width, 0.f);
    }
    EXPECT_TRUE(capture.lines().empty());
}
