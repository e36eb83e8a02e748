/*
 * Builds the attachment objects a skeleton reader asks for, resolving region paths against an
 * atlas. Texture coordinates are taken as soon as the region is set, while corner offsets wait for
 * configureAttachment because they depend on fields filled in between.
 */
#include "engine/skeleton/AttachmentLoader.h"

#include "engine/skeleton/Atlas.h"

namespace engine::skeleton {

std::unique_ptr<BoundingBoxAttachment> AttachmentLoader::newBoundingBoxAttachment(const Skin*,
                                                                                  const std::string& name) {
    return std::make_unique<BoundingBoxAttachment>(name);
}

std::unique_ptr<RegionAttachment> AtlasAttachmentLoader::newRegionAttachment(const Skin*, const std::string& name,
                                                                             const std::string& path) {
    // A null atlas fails the same way as an unknown path: error text set, null returned.
    const AtlasRegion* region = _atlas ? _atlas->findRegion(path) : nullptr;
    if (!region) {
        _error = "region not found in atlas: " + path;
        return nullptr;
    }
    auto attachment = std::make_unique<RegionAttachment>(name);
    attachment->path = path;
    attachment->setRegion(region);
    return attachment;
}

void AtlasAttachmentLoader::configureAttachment(Attachment* attachment) {
    if (attachment && attachment->getType() == AttachmentType::Region) {
        static_cast<RegionAttachment*>(attachment)->updateOffset();
    }
}

} // namespace engine::skeleton
