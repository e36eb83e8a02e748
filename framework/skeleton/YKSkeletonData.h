#pragma once

#include <memory>

#include "engine/skeleton/SkeletonAssets.h"

// One parsed skeleton shared by every skeleton node that shows it: the
// runtime's skeleton data, the atlas of its pictures and the attachment
// loader that made its attachments, all owned. When the last reference goes
// the skeleton data is disposed first, then the atlas, then the loader.
// Immutable, so it may be built on a worker thread.
class YKSkeletonData : public engine::skeleton::SkeletonAssets {
public:
    // Reference count 1, the caller's.
    YKSkeletonData(std::unique_ptr<engine::skeleton::SkeletonData> data, std::unique_ptr<engine::skeleton::Atlas> atlas,
                   std::unique_ptr<engine::skeleton::AttachmentLoader> loader)
        : SkeletonAssets(std::move(data), std::move(atlas), std::move(loader)) {}
};
