#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Classes/config/CommonTemplate.h"
#include "ConfigTestEnvironment.h"
#include "Classes/config/FontsTemplate.h"
#include "Classes/config/ItemTemplate.h"
#include "Classes/config/LevelHighTemplate.h"
#include "Classes/config/LevelTemplate.h"
#include "Classes/config/SoundTemplate.h"

namespace {

using engine::LanguageType;

class ConfigDataTemplateTest : public ::testing::Test {
protected:
    void SetUp() override { configtest::useLanguage(LanguageType::ENGLISH); }
};

TEST_F(ConfigDataTemplateTest, FirstLookupFillsAndSameLanguageKeepsRows) {
    SoundTemplate* first = SoundTemplate::Tem("Common:button");
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(SoundTemplate::isInstance);
    EXPECT_EQ(SoundTemplate::lastLoadLanguage, "English");
    EXPECT_EQ(SoundTemplate::Tem("Common:button"), first);
}

// A failed lookup leaves a null entry behind, which only a refill removes: it
// shows whether a table was refilled.
TEST_F(ConfigDataTemplateTest, LanguageNameChangeRefillsOnNextLookup) {
    SoundTemplate::Tem("Common:button");
    EXPECT_EQ(SoundTemplate::Tem("Refill:marker"), nullptr);
    ASSERT_EQ(SoundTemplate::mapdata.count("Refill:marker"), 1u);

    configtest::useLanguage(LanguageType::GERMAN);
    EXPECT_EQ(SoundTemplate::mapdata.count("Refill:marker"), 1u) << "refills lazily, not on the change";
    ASSERT_NE(SoundTemplate::Tem("Common:button"), nullptr);
    EXPECT_EQ(SoundTemplate::mapdata.count("Refill:marker"), 0u);
    EXPECT_EQ(SoundTemplate::lastLoadLanguage, "German");
    EXPECT_EQ(SoundTemplate::mapdata.size(), 13u);
}

TEST_F(ConfigDataTemplateTest, OtherNumberWithTheSameNameDoesNotRefill) {
    configtest::useLanguage(LanguageType::DUTCH); // "Default"
    SoundTemplate* row = SoundTemplate::Tem("Common:put");
    SoundTemplate::Tem("Refill:marker");

    configtest::useLanguage(static_cast<LanguageType>(13)); // "Default" too
    EXPECT_EQ(SoundTemplate::Tem("Common:put"), row);
    EXPECT_EQ(SoundTemplate::mapdata.count("Refill:marker"), 1u);
}

TEST_F(ConfigDataTemplateTest, EveryTableRefillsAfterALanguageChange) {
    struct TableCase {
        const char* name;
        std::function<bool()> lookup; // a lookup of a key the table has
        std::function<std::string()> lastLoadLanguage;
    };
    const TableCase cases[] = {
        {"common", [] { return CommonTemplate::Tem("Google:THIS_APP_ID") != nullptr; },
         [] { return CommonTemplate::lastLoadLanguage; }},
        {"sound", [] { return SoundTemplate::Tem("Common:star") != nullptr; },
         [] { return SoundTemplate::lastLoadLanguage; }},
        {"fonts", [] { return FontsTemplate::Tem("fid_share") != nullptr; },
         [] { return FontsTemplate::lastLoadLanguage; }},
        {"shapes", [] { return ItemTemplate::Tem("Shape001") != nullptr; },
         [] { return ItemTemplate::lastLoadLanguage; }},
        {"levels", [] { return LevelTemplate::Tem("Level001") != nullptr; },
         [] { return LevelTemplate::lastLoadLanguage; }},
        {"high levels", [] { return LevelHighTemplate::Tem("Level001") != nullptr; },
         [] { return LevelHighTemplate::lastLoadLanguage; }},
    };
    for (const TableCase& c : cases) {
        configtest::useLanguage(LanguageType::ENGLISH);
        EXPECT_TRUE(c.lookup()) << c.name;
        EXPECT_EQ(c.lastLoadLanguage(), "English") << c.name;
        configtest::useLanguage(LanguageType::SPANISH);
        EXPECT_TRUE(c.lookup()) << c.name;
        EXPECT_EQ(c.lastLoadLanguage(), "Spanish") << c.name;
    }
}

TEST_F(ConfigDataTemplateTest, PresenceTestNeedsARealRow) {
    struct PresenceCase {
        const char* key;
        bool configured;
    };
    const PresenceCase cases[] = {
        {"Common:button", true}, {"Common:star", true}, {"Common:New", true}, {"Common:new", false},
        {"BG:001", false},       {"Common", false},     {"", false},
    };
    for (const PresenceCase& c : cases) {
        EXPECT_EQ(SoundTemplate::isSoundKeyConfigured(c.key), c.configured) << c.key;
    }
    EXPECT_EQ(SoundTemplate::mapdata.count("BG:001"), 0u) << "the presence test adds nothing";

    // A failed lookup must not make the key look configured afterwards.
    EXPECT_EQ(SoundTemplate::Tem("BG:001"), nullptr);
    EXPECT_FALSE(SoundTemplate::isSoundKeyConfigured("BG:001"));
    EXPECT_EQ(SoundTemplate::Tem("BG:001"), nullptr);
}

TEST_F(ConfigDataTemplateTest, PresenceTestFillsTheTable) {
    configtest::useLanguage(LanguageType::ITALIAN);
    EXPECT_TRUE(SoundTemplate::isSoundKeyConfigured("Common:clean"));
    EXPECT_EQ(SoundTemplate::lastLoadLanguage, "Italian");
}

TEST_F(ConfigDataTemplateTest, ListByGroupPrefix) {
    struct PrefixCase {
        const char* prefix;
        size_t rows;
    };
    const PrefixCase cases[] = {
        {"Common", 13}, {"Common:", 13}, {"Com", 0}, {"", 0}, {"Common:button", 1}, {"Common:butt", 0}, {"BG", 0},
    };
    for (const PrefixCase& c : cases) {
        EXPECT_EQ(SoundTemplate::Lis(c.prefix).size(), c.rows) << "prefix '" << c.prefix << "'";
    }
    EXPECT_EQ(SoundTemplate::Lis("Common:button").front()->key, "Common:button");
}

TEST_F(ConfigDataTemplateTest, ListIsSharedKeyOrderedAndSkipsFailedLookups) {
    EXPECT_EQ(SoundTemplate::Tem("Common:missing"), nullptr);
    std::vector<SoundTemplate*>& list = SoundTemplate::Lis("Common");
    ASSERT_EQ(list.size(), 13u);
    for (size_t i = 0; i < list.size(); ++i) {
        ASSERT_NE(list[i], nullptr) << i;
        if (i > 0) {
            EXPECT_LT(list[i - 1]->key, list[i]->key) << "byte-wise key order";
        }
    }
    EXPECT_EQ(list.front()->key, "Common:New") << "upper case sorts first";

    EXPECT_EQ(&SoundTemplate::Lis("BG"), &list);
    EXPECT_TRUE(list.empty()) << "the next call empties the shared list";
}

} // namespace
