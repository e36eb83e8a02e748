#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "Classes/config/CommonTemplate.h"
#include "ConfigTestEnvironment.h"
#include "Classes/config/FontsTemplate.h"
#include "Classes/config/ItemTemplate.h"
#include "Classes/config/LevelHighTemplate.h"
#include "Classes/config/LevelTemplate.h"
#include "Classes/config/SoundTemplate.h"
#include "bridge/YKUtils.h"

namespace {

using engine::LanguageType;

std::vector<int> parseInts(const std::string& text) {
    std::vector<int> numbers;
    std::stringstream stream(text);
    std::string item;
    while (std::getline(stream, item, ',')) {
        numbers.push_back(std::stoi(item));
    }
    return numbers;
}

class CompiledTablesTest : public ::testing::Test {
protected:
    // Every test starts from freshly filled tables, without the null entries
    // that failed lookups of other tests left behind.
    void SetUp() override {
        configtest::useLanguage(LanguageType::ENGLISH);
        CommonTemplate::isInstance = false;
        SoundTemplate::isInstance = false;
        FontsTemplate::isInstance = false;
        ItemTemplate::isInstance = false;
        LevelTemplate::isInstance = false;
        LevelHighTemplate::isInstance = false;
    }
    void TearDown() override { YKUtils::setQueryHandler(nullptr); }

    // Makes the bridge report the store the build targets.
    static void answerStoreName(const std::string& storeName) {
        YKUtils::setQueryHandler(
            [storeName](int action, const std::string&) { return action == 78 ? storeName : std::string(); });
    }

    static std::string common(const char* key) {
        CommonTemplate* row = CommonTemplate::Tem(key);
        return row != nullptr ? row->value : "<missing>";
    }
};

TEST_F(CompiledTablesTest, CommonSettingsOutsideChinese) {
    EXPECT_EQ(common("Google:THIS_APP_ID"), "xxxxxx");
    EXPECT_EQ(CommonTemplate::mapdata.size(), 5u);
    EXPECT_EQ(common("Google:THIS_APP_STORE_URL").rfind("https://", 0), 0u);
    EXPECT_EQ(common("Google:THIS_APP_STORE_URL_LONG").rfind("https://", 0), 0u);

    const std::string feedback = common("Google:EMAIL_FEEDBACK");
    const size_t bar = feedback.find('|');
    ASSERT_NE(bar, std::string::npos);
    EXPECT_NE(feedback.substr(0, bar).find('@'), std::string::npos) << "support address first";
    EXPECT_EQ(feedback.substr(bar), "|Feedback about Pebble Quest! (Android) V");

    EXPECT_EQ(common("Google:EMAIL_SHARE"),
              "|Pebble Quest!|Look at the best app for you! \n\nIt's the funnest game for kids.\n\n"
              "Here is a link to Pebble Quest: %s|");
}

TEST_F(CompiledTablesTest, CommonSettingsUnderChinese) {
    const std::string shortUrl = common("Google:THIS_APP_STORE_URL");
    const std::string longUrl = common("Google:THIS_APP_STORE_URL_LONG");
    const std::string feedback = common("Google:EMAIL_FEEDBACK");
    const std::string address = feedback.substr(0, feedback.find('|'));

    configtest::useLanguage(LanguageType::CHINESE);
    EXPECT_EQ(common("Google:THIS_APP_ID"), "xxxxxx");
    EXPECT_EQ(CommonTemplate::mapdata.size(), 5u);
    EXPECT_EQ(common("Google:THIS_APP_STORE_URL"), shortUrl);
    EXPECT_EQ(common("Google:THIS_APP_STORE_URL_LONG"), longUrl);
    EXPECT_EQ(common("Google:EMAIL_FEEDBACK"), address + "|关于 卵石探险（安卓版） 的一些反馈 V");
    EXPECT_EQ(common("Google:EMAIL_SHARE"),
              "|卵石探险！|给你推荐一款超赞的应用——卵石探险\n\n它可是目前最好玩的儿童游戏哟！\n\n"
              "这是 卵石探险 的链接地址：%s|");
}

TEST_F(CompiledTablesTest, LongStoreLinkOfTheOtherStore) {
    struct StoreCase {
        LanguageType language;
        const char* storeName;
        bool otherStore;
    };
    const StoreCase cases[] = {
        {LanguageType::ENGLISH, "Huawei_Hiapp", true},  {LanguageType::ENGLISH, "huaweicn", false},
        {LanguageType::ENGLISH, "GooglePlay", false},   {LanguageType::CHINESE, "huaweicn", true},
        {LanguageType::CHINESE, "Huawei_Hiapp", false},
    };
    configtest::useLanguage(LanguageType::GERMAN);
    const std::string defaultUrl = common("Google:THIS_APP_STORE_URL_LONG");
    for (const StoreCase& c : cases) {
        answerStoreName(c.storeName);
        configtest::useLanguage(LanguageType::GERMAN); // a lookup under another name, so that
        common("Google:THIS_APP_ID");                  // the next one refills with the new answer
        configtest::useLanguage(c.language);
        const std::string url = common("Google:THIS_APP_STORE_URL_LONG");
        EXPECT_EQ(url != defaultUrl, c.otherStore) << c.storeName << " under " << static_cast<int>(c.language);
        EXPECT_EQ(url.rfind("https://", 0), 0u);
    }
}

TEST_F(CompiledTablesTest, SoundRows) {
    EXPECT_EQ(SoundTemplate::Lis("Common").size(), 13u) << "every key is in the group Common";
    ASSERT_EQ(SoundTemplate::mapdata.size(), 13u);
    for (const auto& [key, row] : SoundTemplate::mapdata) {
        ASSERT_NE(row, nullptr) << key;
        EXPECT_EQ(row->files, "sound/" + key.substr(7) + ".mp3") << key;
        EXPECT_EQ(row->playMode, "NoRepetitionRandom") << key;
        EXPECT_EQ(row->duration, 0.0f) << key;
        EXPECT_EQ(row->delay, 0.0f) << key;
        EXPECT_FALSE(row->loop) << key;
        EXPECT_EQ(row->exclusiveKeys, "") << key;
        EXPECT_EQ(row->volume, 1.0f) << key;
    }
    const char* const pieceSounds[] = {"Common:click", "Common:back", "Common:put", "Common:clean"};
    for (const char* key : pieceSounds) {
        EXPECT_TRUE(SoundTemplate::isSoundKeyConfigured(key)) << key;
    }
}

TEST_F(CompiledTablesTest, TextIdRows) {
    struct FontsCase {
        const char* key;
        int useLayoutFontSize;
        const char* cssStyle;
        bool useValueAsText;
        const char* value;
    };
    const FontsCase cases[] = {
        {"fid_common_paused", 1, "fonts_css4", true, "PAUSED"}, {"fid_get_block_glod_num", -1, "", false, "1"},
        {"fid_put_block_one_score", -1, "", false, "1"},        {"fid_get_star_need_score", -1, "", false, "100"},
        {"fid_share", -1, "", false, "Beat my score!"},         {"fid_facebook", -1, "", false, "#PebbleQuest"},
    };
    ASSERT_NE(FontsTemplate::Tem("fid_share"), nullptr);
    EXPECT_EQ(FontsTemplate::mapdata.size(), 13u);
    for (const FontsCase& c : cases) {
        const FontsTemplate* row = FontsTemplate::Tem(c.key);
        ASSERT_NE(row, nullptr) << c.key;
        EXPECT_EQ(row->useLayoutFontSize, c.useLayoutFontSize) << c.key;
        EXPECT_EQ(row->cssStyle, c.cssStyle) << c.key;
        EXPECT_EQ(row->useValueAsText, c.useValueAsText) << c.key;
        EXPECT_EQ(row->value, c.value) << c.key;
    }
}

TEST_F(CompiledTablesTest, ShapeRowsInSixGroups) {
    ItemTemplate::Tem("Shape001");
    ASSERT_EQ(ItemTemplate::mapdata.size(), 23u);
    std::map<int, int> shapesPerGroup;
    for (const auto& [key, row] : ItemTemplate::mapdata) {
        ASSERT_NE(row, nullptr) << key;
        ++shapesPerGroup[row->libId];
        EXPECT_EQ(row->tmxFile, "shape" + key.substr(5) + ".tmx") << key;
    }
    EXPECT_EQ(shapesPerGroup, (std::map<int, int>{{1, 1}, {2, 2}, {3, 6}, {4, 7}, {5, 6}, {6, 1}}));

    struct ShapeCase {
        const char* key;
        int libId;
    };
    const ShapeCase cases[] = {
        {"Shape001", 1}, {"Shape002", 2}, {"Shape003", 2}, {"Shape004", 3}, {"Shape009", 3},
        {"Shape010", 4}, {"Shape016", 4}, {"Shape017", 5}, {"Shape022", 5}, {"Shape023", 6},
    };
    for (const ShapeCase& c : cases) {
        const ItemTemplate* row = ItemTemplate::Tem(c.key);
        ASSERT_NE(row, nullptr) << c.key;
        EXPECT_EQ(row->libId, c.libId) << c.key;
    }
    EXPECT_EQ(ItemTemplate::Tem("Shape024"), nullptr);
}

// Both level tables: Level001 to Level003 with cumulative weights, one per id.
template <class Table>
void expectLevelRows(const char* table) {
    Table::Tem("Level001");
    EXPECT_EQ(Table::mapdata.size(), 4u) << table << ": three levels and the blank row";
    ASSERT_EQ(Table::mapdata.count(""), 1u) << table;
    EXPECT_EQ(Table::mapdata.at("")->libIds, "") << table;
    for (const char* key : {"Level001", "Level002", "Level003"}) {
        const Table* row = Table::Tem(key);
        ASSERT_NE(row, nullptr) << table << " " << key;
        const std::vector<int> ids = parseInts(row->libIds);
        const std::vector<int> weights = parseInts(row->libWeights);
        EXPECT_EQ(ids.size(), weights.size()) << table << " " << key;
        for (size_t i = 1; i < weights.size(); ++i) {
            EXPECT_LT(weights[i - 1], weights[i]) << table << " " << key << " cumulative";
        }
        EXPECT_EQ(row->colors, "1,2,3,4,5,6") << table << " " << key;
        EXPECT_EQ(row->colorWeights, "1000,2000,3000,4000,5000,6000") << table << " " << key;
    }
    EXPECT_FALSE(Table::hasRow("Level004")) << table;
    EXPECT_EQ(Table::Tem("Level004"), nullptr) << table;
}

TEST_F(CompiledTablesTest, LevelRows) {
    expectLevelRows<LevelTemplate>("LevelTemplate");
    expectLevelRows<LevelHighTemplate>("LevelHighTemplate");

    struct WeightCase {
        const LevelColumns* row;
        const char* libIds;
        const char* libWeights;
    };
    const WeightCase cases[] = {
        {LevelTemplate::Tem("Level001"), "1,2,3,4", "500,2000,3500,5000"},
        {LevelTemplate::Tem("Level002"), "1,2,3,4,5,6", "500,2000,3500,5000,5700,6400"},
        {LevelTemplate::Tem("Level003"), "1,2,3,4,5,6", "500,2000,3500,5000,7000,9000"},
        {LevelHighTemplate::Tem("Level001"), "1,2,3,4,5,6", "500,2000,3500,5000,6500,7000"},
        {LevelHighTemplate::Tem("Level002"), "2,3,4,5,6", "1000,2500,4000,5500,7000"},
        {LevelHighTemplate::Tem("Level003"), "3,4,5,6", "1000,2500,4000,5000"},
    };
    for (const WeightCase& c : cases) {
        ASSERT_NE(c.row, nullptr) << c.libWeights;
        EXPECT_EQ(c.row->libIds, c.libIds);
        EXPECT_EQ(c.row->libWeights, c.libWeights);
    }
}

} // namespace
