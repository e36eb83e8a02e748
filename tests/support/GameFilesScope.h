#pragma once

#include <string>

#include "engine/platform/FileUtils.h"
#include "engine/platform/KeyValueStore.h"
#include "tests/support/TempDir.h"

// The game's resources on the search path, and a fresh temporary folder as
// the writable path and the key-value store's folder. The store lets go of
// the folder before the folder is removed.
class GameFilesScope {
public:
    GameFilesScope() {
        auto* files = engine::FileUtils::getInstance();
        files->setSearchPaths({std::string(YK_RESOURCES_DIR) + "/"});
        files->setWritablePath(_dir.path());
        engine::KeyValueStore::getInstance()->setFolder(_dir.path());
    }
    ~GameFilesScope() { engine::KeyValueStore::getInstance()->setFolder(""); }
    GameFilesScope(const GameFilesScope&) = delete;
    GameFilesScope& operator=(const GameFilesScope&) = delete;

    // Ends in '/'.
    const std::string& writablePath() const { return _dir.path(); }

private:
    TempDir _dir;
};
