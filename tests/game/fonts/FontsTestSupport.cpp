/*
 * Registers a GoogleTest environment during static initialisation and lets tests switch the
 * folders that style files come from. Both public helpers first set the search paths on the shared
 * FileUtils and then have the two style singletons reload, so the styles match the folder just
 * chosen. The order matters: a reload before the path change would read the old files again.
 */
#include "FontsTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Classes/styles/FontsSingle.h"
#include "Classes/config/FontsTemplate.h"
#include "Classes/styles/HSVSingle.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/platform/FileUtils.h"
#include "tests/support/EmptyTable.h"
#include "tests/support/GameSettingsScope.h"

namespace fontstest {
namespace {

class DrainPool : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override { engine::AutoreleasePool::getInstance()->clear(); }
};

class FontsEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        m_settings = std::make_unique<GameSettingsScope>("en_US.UTF-8");
        // A failed ASSERT returns from SetUp, so neither the listener nor the resource paths are
        // then set.
        ASSERT_TRUE(m_settings->ready());
        ::testing::UnitTest::GetInstance()->listeners().Append(new DrainPool);
        useGameResources();
    }

    void TearDown() override {
        emptyTable<FontsTemplate>();
        m_settings.reset();
    }

private:
    std::unique_ptr<GameSettingsScope> m_settings;
};

// GoogleTest takes ownership of the environment, so nothing here deletes it.
const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new FontsEnvironment);

void reload() {
    FontsSingle::getInstance()->initFontsCssString();
    HSVSingle::getInstance()->initFontsCssString();
}

} // namespace

void useDataFolder(const std::string& folder, bool alone) {
    std::vector<std::string> paths = {std::string(YK_TEST_DATA_DIR) + "/" + folder};
    if (!alone) {
        paths.emplace_back(YK_RESOURCES_DIR);
    }
    engine::FileUtils::getInstance()->setSearchPaths(paths);
    reload();
}

void useGameResources() {
    engine::FileUtils::getInstance()->setSearchPaths({YK_RESOURCES_DIR});
    reload();
}

} // namespace fontstest
