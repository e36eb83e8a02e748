/*
 * Finds and removes the saved game file at the path SavedGameLocation gives. An empty path counts
 * as no save, deleting without a save does nothing, and a failed removal is only logged.
 */
#include "PUtils.h"

#include "Classes/services/SavedGameLocation.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

bool PUtils::isSavedPListData() {
    const std::string path = SavedGameLocation::path();
    return !path.empty() && engine::FileUtils::getInstance()->isFileExist(path);
}

void PUtils::deleteSavePList() {
    if (!isSavedPListData()) return;
    const std::string path = SavedGameLocation::path();
    if (!engine::FileUtils::getInstance()->removeFile(path)) {
        engine::log(engine::LOG_ERROR, "PUtils", "could not remove the saved game %s", path.c_str());
    }
}
