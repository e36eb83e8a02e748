#pragma once

#include <memory>
#include <string>

#include "engine/base/Ref.h"
#include "engine/skeleton/Atlas.h"
#include "engine/skeleton/AttachmentLoader.h"
#include "engine/skeleton/SkeletonData.h"

namespace engine::skeleton {

// Parsed skeleton data with the atlas and loader its attachments came
// from, shared by reference count. When the last reference goes, the data
// is freed first, then the atlas, then the loader. Immutable once made, so
// it may be built on a worker and shown on the main thread.
class SkeletonAssets : public Ref {
public:
    SkeletonAssets(std::unique_ptr<SkeletonData> data, std::unique_ptr<Atlas> atlas,
                   std::unique_ptr<AttachmentLoader> loader)
        : _data(std::move(data)), _atlas(std::move(atlas)), _loader(std::move(loader)) {}
    // Reads the atlas, then the skeleton file with it, at the given scale.
    // A new object (reference count 1), or null with the reason in *error.
    static SkeletonAssets* createFromFiles(const std::string& jsonFile, const std::string& atlasFile, float scale,
                                           std::string* error = nullptr);

    ~SkeletonAssets() override {
        _data.reset();
        _atlas.reset();
        _loader.reset();
    }

    const SkeletonData* getSkeletonData() const { return _data.get(); }
    const Atlas* getAtlas() const { return _atlas.get(); }
    AttachmentLoader* getAttachmentLoader() const { return _loader.get(); }

private:
    std::unique_ptr<SkeletonData> _data;
    std::unique_ptr<Atlas> _atlas;
    std::unique_ptr<AttachmentLoader> _loader;
};

} // namespace engine::skeleton
