#pragma once

#include <string>

#include "engine/platform/FileUtils.h"

// The generated model under Resources/model3d/, found through the search paths.
inline const char* const kCraneModel = "model3d/crane.gltf";

inline void useResourceFolder() {
    engine::FileUtils::getInstance()->setSearchPaths({std::string(YK_RESOURCES_DIR) + "/"});
}

inline std::string craneFolder() { return std::string(YK_RESOURCES_DIR) + "/model3d"; }
