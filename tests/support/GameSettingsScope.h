#pragma once

#include <memory>

#include "Classes/config/ConfigLanguageSetting.h"
#include "engine/platform/Application.h"
#include "engine/platform/KeyValueStore.h"
#include "tests/support/TempDir.h"

// What the game's settings read, for one test binary: a key-value store in a
// fresh folder, the system language of the given locale name and a running
// application. All is undone, the language setting released, when it goes.
class GameSettingsScope {
public:
    explicit GameSettingsScope(const char* locale) {
        engine::KeyValueStore::getInstance()->setFolder(_folder.path());
        engine::Application::setLanguageOverride(locale);
        _application = std::make_unique<TestApplication>();
    }
    ~GameSettingsScope() {
        ConfigLanguageSetting::release();
        _application.reset();
        engine::Application::setLanguageOverride("");
        engine::KeyValueStore::getInstance()->setFolder("");
    }
    GameSettingsScope(const GameSettingsScope&) = delete;
    GameSettingsScope& operator=(const GameSettingsScope&) = delete;

    bool ready() const { return !_folder.path().empty(); }

private:
    class TestApplication : public engine::Application {
    public:
        bool applicationDidFinishLaunching() override { return true; }
    };

    TempDir _folder;
    std::unique_ptr<TestApplication> _application;
};
