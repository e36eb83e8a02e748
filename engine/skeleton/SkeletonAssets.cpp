/*
 * Builds a skeleton and its atlas from two files, giving up at the first failure with the file
 * name put before the reason. The atlas has to come first, since the loader that makes the
 * attachments points into it.
 */
#include "engine/skeleton/SkeletonAssets.h"

#include <new>

#include "engine/skeleton/SkeletonJson.h"

namespace engine::skeleton {

SkeletonAssets* SkeletonAssets::createFromFiles(const std::string& jsonFile, const std::string& atlasFile, float scale,
                                                std::string* error) {
    std::string reason;
    std::unique_ptr<Atlas> atlas = Atlas::createFromFile(atlasFile, &reason);
    if (!atlas) {
        if (error) *error = atlasFile + ": " + reason;
        return nullptr;
    }
    auto loader = std::make_unique<AtlasAttachmentLoader>(atlas.get());
    SkeletonJson reader(loader.get());
    reader.setScale(scale);
    std::unique_ptr<SkeletonData> data = reader.readSkeletonDataFile(jsonFile);
    if (!data) {
        if (error) *error = jsonFile + ": " + reader.getError();
        return nullptr;
    }
    // Moving the unique_ptrs leaves the objects where they are, so the loader's atlas pointer
    // still holds.
    return new (std::nothrow) SkeletonAssets(std::move(data), std::move(atlas), std::move(loader));
}

} // namespace engine::skeleton
