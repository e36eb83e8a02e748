/*
 * Joins the writable folder and the file name without adding a separator, so the folder must end
 * in one.
 */
#include "SavedGameLocation.h"

#include "engine/platform/FileUtils.h"

std::string SavedGameLocation::path() {
    const std::string folder = engine::FileUtils::getInstance()->getWritablePath();
    return folder.empty() ? std::string() : folder + kFileName;
}
