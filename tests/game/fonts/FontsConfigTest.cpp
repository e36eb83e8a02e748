// Reading text styles and tints from their files: the record of an entry,
// lookups by name, and files that are missing, cut short or of the wrong shape.
#include <gtest/gtest.h>

#include <string>

#include "Classes/styles/FontsSingle.h"
#include "FontsTestSupport.h"
#include "Classes/styles/HSVSingle.h"
#include "Classes/styles/StyleDocument.h"
#include "engine/base/Log.h"

namespace {

// Points the style and tint singletons at a folder of test data, looks entries up by name and
// compares the records field by field. The singletons outlive a test, so TearDown() returns them
// to the game's own resources. Files that can't be used are judged by the log as well: the message
// belongs to loading, not to the lookup. The last test skips the singletons and hands text
// straight to StyleDocument.
class StyleFiles : public ::testing::Test {
protected:
    void TearDown() override { fontstest::useGameResources(); }

    // Checks the result of the lookup and returns the record, which holds its initial values when
    // the name isn't found. The expectation isn't fatal, so the caller's own checks still run.
    static _fontsConfig lookUp(const char* name, bool expectFound = true) {
        _fontsConfig config;
        EXPECT_EQ(FontsSingle::getInstance()->getFontsConfig(name, config), expectFound) << name;
        return config;
    }
};

} // namespace

TEST_F(StyleFiles, EntryFillsEveryFieldOfTheRecord) {
    fontstest::useDataFolder("fonts/styles");
    // Each value expected here differs from the default that the next test expects, so a field
    // that is never read shows up.
    _fontsConfig full = lookUp("full");
    EXPECT_TRUE(full.isCustomSize);
    EXPECT_EQ(full.size.width, 300.f);
    EXPECT_EQ(full.size.height, 80.f);
    EXPECT_EQ(full.hAlignment, 1);
    EXPECT_EQ(full.vAlignment, 2);
    EXPECT_EQ(full.fontSize, 30);
    EXPECT_EQ(full.fontPath, "fonts/DejaVuSans-Bold.ttf");
    EXPECT_TRUE(full.outlineEnabled);
    EXPECT_EQ(full.outlineColor, engine::Color4B(10, 20, 30, 255));
    EXPECT_EQ(full.outlineSize, 3);
    EXPECT_TRUE(full.shadowEnabled);
    EXPECT_EQ(full.shadowColor, engine::Color4B(40, 50, 60, 255));
    EXPECT_EQ(full.shadowOffset.width, 4.f);
    EXPECT_EQ(full.shadowOffset.height, -6.f);
    EXPECT_EQ(full.color, engine::Color4B(200, 100, 50, 255));
    EXPECT_EQ(full.anchorPoint, engine::Vec2(0, 1));
}

TEST_F(StyleFiles, MissingKeysTakeTheirDefaults) {
    fontstest::useDataFolder("fonts/styles");
    _fontsConfig bare = lookUp("bare");
    EXPECT_FALSE(bare.isCustomSize);
    EXPECT_EQ(bare.size.width + bare.size.height, 0.f);
    EXPECT_EQ(bare.hAlignment, 0);
    EXPECT_EQ(bare.vAlignment, 0);
    EXPECT_EQ(bare.fontSize, 14);
    EXPECT_EQ(bare.fontPath, "");
    EXPECT_FALSE(bare.outlineEnabled);
    // Outline and shadow keep default colours and measures even while they are switched off.
    EXPECT_EQ(bare.outlineColor, engine::Color4B::WHITE);
    EXPECT_EQ(bare.outlineSize, 1);
    EXPECT_FALSE(bare.shadowEnabled);
    EXPECT_EQ(bare.shadowColor, engine::Color4B::WHITE);
    EXPECT_EQ(bare.shadowOffset.width, 2.f);
    EXPECT_EQ(bare.shadowOffset.height, -2.f);
    EXPECT_EQ(bare.color, engine::Color4B::WHITE);
    EXPECT_EQ(bare.anchorPoint, engine::Vec2(0.5f, 0.5f));

    _fontsConfig odd = lookUp("odd");
    EXPECT_EQ(odd.hAlignment, 2); // a left type aligns right; only a missing key is left
    EXPECT_EQ(odd.vAlignment, 2);
    EXPECT_EQ(odd.color, engine::Color4B(44, 255, 255, 255));
    EXPECT_EQ(odd.anchorPoint, engine::Vec2(1, 0));
    // The two parts of a size are read separately: a width of 0 stands next to a height of 7.
    EXPECT_EQ(odd.size.width, 0.f);
    EXPECT_EQ(odd.size.height, 7.f);
    EXPECT_EQ(odd.fontPath, "");
}

TEST_F(StyleFiles, FirstEntryOfANameWinsAndNamesCompareExactly) {
    fontstest::useDataFolder("fonts/styles");
    EXPECT_EQ(lookUp("dup").fontSize, 11);
    _fontsConfig untouched;
    // 77 is neither a default nor a value from the entries above, so it proves that a failed
    // lookup leaves the caller's record alone.
    untouched.fontSize = 77;
    EXPECT_FALSE(FontsSingle::getInstance()->getFontsConfig("DUP", untouched));
    EXPECT_FALSE(FontsSingle::getInstance()->getFontsConfig("", untouched));
    EXPECT_EQ(untouched.fontSize, 77);
}

TEST_F(StyleFiles, UnusableFilesFindNothingAndLogOnceWhenRead) {
    struct Case {
        const char* folder;
        const char* logged;
    };
    const Case cases[] = {
        {"fonts", "game/json/fonts_css_day.json is missing"},
        {"fonts/damaged", "game/json/fonts_css_day.json is damaged"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        // The capture has to exist before the folder is switched, because the message is written
        // while the file loads.
        engine::LogCapture capture;
        fontstest::useDataFolder(c.folder, true);
        EXPECT_EQ(capture.count(c.logged), 1u);
        // Emptied so that the lookup is judged alone: it must fail without logging a second time.
        capture.clear();
        lookUp("defaultCssStyle", false);
        EXPECT_TRUE(capture.lines().empty());
    }
}

TEST_F(StyleFiles, MembersOfTheWrongKindReadAsMissing) {
    // Starts before the load, so that the complaint about the tint file is caught.
    engine::LogCapture capture;
    fontstest::useDataFolder("fonts/wrongkinds");
    _fontsConfig kinds = lookUp("kinds");
    EXPECT_FALSE(kinds.isCustomSize);
    EXPECT_EQ(kinds.size.width, 0.f);
    EXPECT_EQ(kinds.fontSize, 14);
    EXPECT_FALSE(kinds.outlineEnabled);
    EXPECT_EQ(kinds.outlineSize, 2);
    EXPECT_EQ(kinds.color, engine::Color4B::WHITE);
    // Green keeps its 2 while red and blue read 255: one unusable component doesn't discard the
    // whole colour.
    EXPECT_EQ(kinds.outlineColor, engine::Color4B(255, 2, 255, 255));
    EXPECT_EQ(kinds.anchorPoint, engine::Vec2(0.5f, 0.5f));
    EXPECT_EQ(kinds.fontPath, "");
    EXPECT_EQ(kinds.hAlignment, 2);
    EXPECT_EQ(kinds.shadowOffset.width, 2.f);
    // The tint file there holds an object where the entry list belongs.
    EXPECT_EQ(capture.count("game/json/hsv.json is damaged"), 1u);
    _HSVConfig tint;
    EXPECT_FALSE(HSVSingle::getInstance()->getHSVConfig("defaultCssStyle", tint));
}

TEST_F(StyleFiles, TintsReadTheirThreeComponents) {
    fontstest::useDataFolder("fonts/styles");
    struct Case {
        const char* name;
        float x, y, z;
    };
    // The fallback differs between entries: "partial" ends with 1 in y and z, "none" with 0 in all
    // three. The numbers are exact in binary, so plain equality works.
    const Case cases[] = {{"full", 0.25f, 0.5f, 2.f}, {"partial", 3.f, 1.f, 1.f}, {"none", 0.f, 0.f, 0.f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        _HSVConfig tint;
        ASSERT_TRUE(HSVSingle::getInstance()->getHSVConfig(c.name, tint));
        EXPECT_EQ(tint.x, c.x);
        EXPECT_EQ(tint.y, c.y);
        EXPECT_EQ(tint.z, c.z);
    }
    // As with the text styles, a name that isn't found must leave the passed record unchanged.
    _HSVConfig tint{7, 7, 7};
    EXPECT_FALSE(HSVSingle::getInstance()->getHSVConfig("absent", tint));
    EXPECT_EQ(tint.x, 7.f);
}

TEST(StyleDocumentShape, DeeplyNestedDamageIsRejectedWithoutRecursion) {
    // 200000 open brackets would exhaust the stack of a parser that calls itself once per level.
    // This text never closes them, so it must be refused.
    std::string deep = R"({"Content": {"Content": {"ObjectData": {"Children": [)" + std::string(200000, '[');
    EXPECT_FALSE(StyleDocument(deep).isValid());
    // The same depth, properly closed: 200000 inner brackets, the one of "Children" and four
    // braces. It is valid JSON, but no array in it holds an object, so the search for an entry
    // ends with null.
    std::string nested = R"({"Content": {"Content": {"ObjectData": {"Children": [)" + std::string(200000, '[') +
                         std::string(200000, ']') + "]}}}}";
    StyleDocument document(nested);
    EXPECT_TRUE(document.isValid());
    EXPECT_EQ(document.findEntry("x"), nullptr);
}
