// Feeds arbitrary bytes to the glTF model reader as a text or binary document
// (no GL, no files: external buffers resolve to nothing) and checks that what
// it accepts is safe to draw and animate.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/3d/GltfLoader.h"
#include "engine/base/Data.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace {

// Every lookup misses, so the reader never reads the machine's files.
class NoFiles : public engine::FileUtils {
public:
    std::string fullPathForFilename(const std::string&) const override { return ""; }
    engine::Data getDataFromFile(const std::string&) const override { return engine::Data(); }
};

// Aborts at the first broken rule. The node count taken here bounds the indices checked in the
// loops below, and a model without any mesh also counts as broken.
void check(const engine::ModelData& model) {
    const size_t nodes = model.nodes.size();
    if (model.order.size() != nodes || model.meshes.empty()) std::abort();
    std::vector<bool> seen(nodes, false);
    for (int index : model.order) {
        // With the sizes already equal, refusing repeats makes order a permutation of the nodes:
        // for three nodes, 0, 2, 2 aborts at the second 2.
        if (index < 0 || size_t(index) >= nodes || seen[size_t(index)]) std::abort();
        const int parent = model.nodes[size_t(index)].parent;
        // A parent must come before its children in order, so one pass can build each node on a
        // finished parent. A negative parent marks a root.
        if (parent >= 0 && (size_t(parent) >= nodes || !seen[size_t(parent)])) std::abort();
        seen[size_t(index)] = true;
    }
    for (const engine::ModelSkin& skin : model.skins) {
        if (skin.joints.size() != skin.inverseBindMatrices.size()) std::abort();
        for (int joint : skin.joints) {
            if (joint < 0 || size_t(joint) >= nodes) std::abort();
        }
    }
    for (const engine::ModelMesh& mesh : model.meshes) {
        if (mesh.node < 0 || size_t(mesh.node) >= nodes || mesh.indices.size() % 3 != 0) std::abort();
        for (uint16_t index : mesh.indices) {
            if (index >= mesh.vertices.size()) std::abort();
        }
        // An unskinned mesh counts as having one joint, so its vertices may name joint 0 only. A
        // skin index past the end makes at() throw, which nothing here catches.
        const size_t joints = mesh.skin >= 0 ? model.skins.at(size_t(mesh.skin)).joints.size() : 1;
        for (const engine::ModelVertex& v : mesh.vertices) {
            for (float j : v.joints) {
                // Written as a negated comparison so that NaN fails too, before the cast to
                // size_t, which is undefined for it.
                if (!(j >= 0.0f) || size_t(j) >= joints) std::abort();
            }
        }
    }
    for (const engine::ModelAnimation& animation : model.animations) {
        for (const engine::AnimationCurve& curve : animation.curves) {
            // A rotation key is a quaternion of four floats, other keys have three: five rotation
            // keys need exactly 20 values.
            const size_t width = curve.path == engine::AnimationCurve::Path::ROTATION ? 4 : 3;
            if (curve.node < 0 || size_t(curve.node) >= nodes || curve.times.empty() ||
                curve.values.size() != curve.times.size() * width) {
                std::abort();
            }
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static NoFiles noFiles;
    // The delegate stays set after this call returns, hence the static object.
    engine::FileUtils::setDelegate(&noFiles);
    engine::LogCapture quiet;
    engine::ModelData model;
    std::string error;
    if (engine::gltf::loadFromMemory(data, size, "", model, error)) {
        check(model);
    } else if (error.empty()) {
        std::abort();
    }
    return 0;
}
