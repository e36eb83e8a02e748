#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "engine/3d/ModelData.h"

namespace engine {

// Reads glTF 2.0 models, text (.gltf) or binary (.glb, told by its magic),
// with Debian's tinygltf, and checks everything the 3D nodes will index:
// accessors inside their buffers, node, skin and joint indices, a tree of
// nodes, triangle indices below the vertex count, ascending key times.
//
// External buffers are read through FileUtils, only from the model's own
// folder or below it (no absolute paths, no ".."); pictures are not decoded
// here, the material's picture file name is passed on. Meshes need at most
// 65535 vertices and skins at most MAX_JOINTS joints.
namespace gltf {

constexpr int MAX_JOINTS = 24;

// baseDir is the folder external files are taken from ("" for none).
bool loadFromMemory(const unsigned char* bytes, size_t size, const std::string& baseDir, ModelData& out,
                    std::string& error);
// Through FileUtils' search paths.
bool loadFromFile(const std::string& path, ModelData& out, std::string& error);

// The loaded model of a file, shared: loaded once while anything holds it.
// Null (and one log line) when the file is missing or damaged.
std::shared_ptr<const ModelData> sharedModel(const std::string& path);

} // namespace gltf
} // namespace engine
