#include "ConfigTestEnvironment.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "CommonTemplate.h"
#include "FontsTemplate.h"
#include "ItemTemplate.h"
#include "LevelHighTemplate.h"
#include "LevelTemplate.h"
#include "SoundTemplate.h"
#include "engine/platform/Application.h"
#include "engine/platform/KeyValueStore.h"

namespace configtest {
namespace {

// Frees a table's rows, which the game keeps until the process ends, so that
// the leak checker sees only real leaks.
template <class T>
void emptyTable()
{
    for (auto& entry : T::mapdata) {
        delete entry.second;
    }
    T::mapdata.clear();
    T::arr.clear();
    T::isInstance = false;
}

class TestApplication : public engine::Application {
public:
    bool applicationDidFinishLaunching() override { return true; }
};

class ConfigEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        char pattern[] = "/tmp/config_test_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_folder = pattern;
        engine::KeyValueStore::getInstance()->setFolder(m_folder);
        engine::Application::setLanguageOverride("fr_FR.UTF-8");
        m_application = std::make_unique<TestApplication>();
    }

    void TearDown() override
    {
        emptyTable<CommonTemplate>();
        emptyTable<SoundTemplate>();
        emptyTable<FontsTemplate>();
        emptyTable<ItemTemplate>();
        emptyTable<LevelTemplate>();
        emptyTable<LevelHighTemplate>();
        ConfigLanguageSetting::release();
        m_application.reset();
        engine::Application::setLanguageOverride("");
        engine::KeyValueStore::getInstance()->setFolder("");
        std::filesystem::remove_all(m_folder);
    }

private:
    std::string m_folder;
    std::unique_ptr<TestApplication> m_application;
};

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new ConfigEnvironment);

}  // namespace

void useLanguage(engine::LanguageType language)
{
    ConfigLanguageSetting::instance()->setCurLanguage(language);
}

void resetLanguageSetting()
{
    engine::KeyValueStore* store = engine::KeyValueStore::getInstance();
    store->deleteValueForKey("LanguageType");
    store->flush();
    ConfigLanguageSetting::release();
}

}  // namespace configtest
