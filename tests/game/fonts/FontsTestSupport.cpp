#include "FontsTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "FontsSingle.h"
#include "FontsTemplate.h"
#include "HSVSingle.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/platform/Application.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/KeyValueStore.h"

namespace fontstest {
namespace {

class TestApplication : public engine::Application {
public:
    bool applicationDidFinishLaunching() override { return true; }
};

class DrainPool : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override { engine::AutoreleasePool::getInstance()->clear(); }
};

class FontsEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        char pattern[] = "/tmp/fonts_test_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_folder = pattern;
        engine::KeyValueStore::getInstance()->setFolder(m_folder);
        engine::Application::setLanguageOverride("en_US.UTF-8");
        m_application = std::make_unique<TestApplication>();
        ::testing::UnitTest::GetInstance()->listeners().Append(new DrainPool);
        useGameResources();
    }

    void TearDown() override
    {
        for (auto& entry : FontsTemplate::mapdata) {
            delete entry.second;
        }
        FontsTemplate::mapdata.clear();
        FontsTemplate::isInstance = false;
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

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new FontsEnvironment);

void reload()
{
    FontsSingle::getInstance()->initFontsCssString();
    HSVSingle::getInstance()->initFontsCssString();
}

}  // namespace

void useDataFolder(const std::string& folder, bool alone)
{
    std::vector<std::string> paths = {std::string(YK_TEST_DATA_DIR) + "/" + folder};
    if (!alone) {
        paths.emplace_back(YK_RESOURCES_DIR);
    }
    engine::FileUtils::getInstance()->setSearchPaths(paths);
    reload();
}

void useGameResources()
{
    engine::FileUtils::getInstance()->setSearchPaths({YK_RESOURCES_DIR});
    reload();
}

}  // namespace fontstest
