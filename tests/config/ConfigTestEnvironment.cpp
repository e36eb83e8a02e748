/*
 * Sets up the process-wide state that the configuration tests share and clears it at the end. The
 * environment is registered during static initialisation; GoogleTest then owns it and runs its
 * SetUp() before the first test and its TearDown() after the last.
 */
#include "ConfigTestEnvironment.h"

#include <gtest/gtest.h>

#include <memory>

#include "Classes/config/CommonTemplate.h"
#include "Classes/config/FontsTemplate.h"
#include "Classes/config/ItemTemplate.h"
#include "Classes/config/LevelHighTemplate.h"
#include "Classes/config/LevelTemplate.h"
#include "Classes/config/SoundTemplate.h"
#include "engine/platform/KeyValueStore.h"
#include "tests/support/EmptyTable.h"
#include "tests/support/GameSettingsScope.h"

namespace configtest {
namespace {

class ConfigEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        m_settings = std::make_unique<GameSettingsScope>("fr_FR.UTF-8");
        ASSERT_TRUE(m_settings->ready());
    }

    void TearDown() override {
        // The tables are emptied while the settings scope still exists; it goes last.
        emptyTable<CommonTemplate>();
        emptyTable<SoundTemplate>();
        emptyTable<FontsTemplate>();
        emptyTable<ItemTemplate>();
        emptyTable<LevelTemplate>();
        emptyTable<LevelHighTemplate>();
        m_settings.reset();
    }

private:
    std::unique_ptr<GameSettingsScope> m_settings;
};

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new ConfigEnvironment);

} // namespace

void useLanguage(engine::LanguageType language) { ConfigLanguageSetting::instance()->setCurLanguage(language); }

void resetLanguageSetting() {
    engine::KeyValueStore* store = engine::KeyValueStore::getInstance();
    // The key goes before the singleton does, so the next instance() finds no number and takes the
    // device's language.
    store->deleteValueForKey("LanguageType");
    store->flush();
    ConfigLanguageSetting::release();
}

} // namespace configtest
