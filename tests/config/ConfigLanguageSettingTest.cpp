/*
 * Checks how the language setting turns a number into a name, picks its language on creation and
 * stores a change. The setting is a singleton that takes its language from the "LanguageType" key
 * of the shared key-value store when it is created. A test that writes to the store directly must
 * therefore release the singleton or call queryUsedLanguage() before the new number shows. The
 * fixture resets store and singleton before and after its tests, so no stored number leaks into
 * the next one.
 */
#include <gtest/gtest.h>

#include "Classes/config/ConfigLanguageSetting.h"
#include "ConfigTestEnvironment.h"
#include "engine/platform/KeyValueStore.h"

namespace {

using engine::LanguageType;

struct NameCase {
    int number;
    const char* name;
};

TEST(ConfigLanguageSettingNames, NumbersMapToTheGamesNames) {
    // A number without a name gives "Default", whether it lies past the named ones like 13, is
    // negative or is far out of range. 6 gives it too, although the enum has a language there
    // (DUTCH).
    const NameCase cases[] = {
        {0, "English"}, {1, "Chinese"},  {2, "French"},   {3, "Italian"},  {4, "German"},     {5, "Spanish"},
        {6, "Default"}, {7, "Russian"},  {8, "Korean"},   {9, "Japanese"}, {10, "Hungarian"}, {11, "Portuguese"},
        {12, "Arabic"}, {13, "Default"}, {19, "Default"}, {-1, "Default"}, {1000, "Default"},
    };
    for (const NameCase& c : cases) {
        EXPECT_EQ(ConfigLanguageSetting::calcLanguageName(static_cast<LanguageType>(c.number)), c.name)
            << "language " << c.number;
    }
}

class ConfigLanguageSettingTest : public ::testing::Test {
protected:
    void SetUp() override { configtest::resetLanguageSetting(); }
    void TearDown() override { configtest::resetLanguageSetting(); }

    static engine::KeyValueStore* store() { return engine::KeyValueStore::getInstance(); }
};

TEST_F(ConfigLanguageSettingTest, NoStoredLanguageUsesTheDevicesLanguage) {
    ConfigLanguageSetting* setting = ConfigLanguageSetting::instance();
    EXPECT_EQ(setting->getCurLanguage(), configtest::kDeviceLanguage);
    EXPECT_EQ(setting->getCurLanguageName(), "French");
    EXPECT_FALSE(store()->isKeyExist("LanguageType")) << "the query writes nothing";
}

TEST_F(ConfigLanguageSettingTest, StoredLanguageDecidesOnCreation) {
    struct StoredCase {
        int stored;
        LanguageType language;
        const char* name;
    };
    const StoredCase cases[] = {
        {-1, configtest::kDeviceLanguage, "French"},
        {1, LanguageType::CHINESE, "Chinese"},
        {6, LanguageType::DUTCH, "Default"},
        {12, LanguageType::ARABIC, "Arabic"},
    };
    for (const StoredCase& c : cases) {
        store()->setIntegerForKey("LanguageType", c.stored);
        // The next instance() then builds a new setting from the number just stored. A stored -1
        // counts as no choice and leaves the device's language.
        ConfigLanguageSetting::release();
        ConfigLanguageSetting* setting = ConfigLanguageSetting::instance();
        EXPECT_EQ(setting->getCurLanguage(), c.language) << "stored " << c.stored;
        EXPECT_EQ(setting->getCurLanguageName(), c.name) << "stored " << c.stored;
    }
}

TEST_F(ConfigLanguageSettingTest, SetCurLanguageStoresAndFlushesTheNumber) {
    ConfigLanguageSetting::instance()->setCurLanguage(LanguageType::JAPANESE);
    EXPECT_EQ(ConfigLanguageSetting::instance()->getCurLanguage(), LanguageType::JAPANESE);
    EXPECT_EQ(ConfigLanguageSetting::instance()->getCurLanguageName(), "Japanese");

    store()->reload(); // only what was flushed survives
    EXPECT_EQ(store()->getIntegerForKey("LanguageType", -1), 9);

    // The new singleton can know the language only from the stored 9.
    ConfigLanguageSetting::release();
    EXPECT_EQ(ConfigLanguageSetting::instance()->getCurLanguageName(), "Japanese");
}

TEST_F(ConfigLanguageSettingTest, QueryUsedLanguageRereadsTheStore) {
    ConfigLanguageSetting* setting = ConfigLanguageSetting::instance();
    store()->setIntegerForKey("LanguageType", 4);
    // The setting already exists, so the 4 written behind its back reaches it through this call,
    // without replacing the object.
    setting->queryUsedLanguage();
    EXPECT_EQ(setting->getCurLanguageName(), "German");
    EXPECT_EQ(ConfigLanguageSetting::instance(), setting);
}

} // namespace
