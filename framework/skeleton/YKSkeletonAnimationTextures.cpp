// Replacing a slot's picture by a texture, and overwriting a region's pixels.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "engine/base/Log.h"
#include "engine/renderer/Image.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/TextureCache.h"
#include "engine/skeleton/Atlas.h"
#include "engine/skeleton/AttachmentLoader.h"
#include "engine/skeleton/Attachments.h"
#include "engine/skeleton/SkeletonData.h"
#include "framework/skeleton/YKSkeletonAnimation.h"

namespace sk = engine::skeleton;

namespace {

// Gives a slot a new picture, either by hanging a newly made region attachment on it or by writing
// pixels into the atlas page its region lies on. For the first, setSlotTexture() describes the
// texture as a one-region atlas in text form, lets the atlas loader make the attachment and keeps
// atlas, loader and attachment together in _replaced. disposeSlotAttachment() ends such a
// replacement; an attachment that is not in _replaced is not owned here and is left alone.
constexpr const char* kTag = "YKUtils";
constexpr const char* kSlotTextureKey = "_slotTextureKey_";
constexpr const char* kAttachmentName = "ykattachment";

std::string number(float value) {
    char text[64];
    std::snprintf(text, sizeof text, "%f", value);
    return text;
}

// One page showing the whole texture as the region "ykattachment"; a flip
// gives the region a negative original height. Built as a string, so a file
// name of any length fits.
std::string slotAtlasText(const std::string& file, const std::string& format, float width, float height, bool flip) {
    std::string text = "\n" + file + "\nformat: " + format + "\n";
    text += "filter: Linear,Linear\nrepeat: none\n" + std::string(kAttachmentName) + "\n  rotate: false\n  xy: 0, 0\n";
    text += "  size: " + number(width) + ", " + number(height) + "\n";
    if (!flip) {
        text += "  orig: " + number(width) + ", " + number(height) + "\n  offset: 0, 0\n  index: -1\n";
    } else {
        // Only orig and offset turn negative: a 100 x 50 texture is written with size 100, 50 but
        // orig 100, -50 and offset 0, -50.
        text += "  orig: " + number(width) + ", " + number(-height) + "\n  offset: 0, " + number(-height) +
                "\n  index: -1\n";
    }
    return text;
}

} // namespace

void YKSkeletonAnimation::disposeSlotAttachment(Slot* slot) {
    if (!slot) return;
    auto it = std::find_if(_replaced.begin(), _replaced.end(),
                           [slot](const Replacement& r) { return r.attachment.get() == slot->getAttachment(); });
    if (it == _replaced.end()) return;
    slot->setAttachment(nullptr); // never left pointing at a freed picture
    _replaced.erase(it);
}

void YKSkeletonAnimation::clearSlotTexture(const std::string& slotName) {
    Slot* slot = findSlot(slotName);
    if (!slot) return;
    disposeSlotAttachment(slot);
    // disposeSlotAttachment() blanks the slot only when it shows a replacement; this also hides an
    // attachment of the skeleton itself.
    slot->setAttachment(nullptr);
}

void YKSkeletonAnimation::setSlotTexture(const std::string& slotName, const std::string& textureFile,
                                         const std::string& format, bool flip) {
    Slot* slot = findSlot(slotName);
    if (!slot) return;
    // The geometry comes from the setup attachment, else from what the slot
    // shows now (possibly an earlier replacement, disposed below).
    const sk::Attachment* source = slot->data.attachmentName.empty()
                                       ? nullptr
                                       : getSkeleton()->getAttachment(slot->data.index, slot->data.attachmentName);
    if (!source) source = slot->getAttachment();
    const auto* geometry = source && source->getType() == sk::AttachmentType::Region
                               ? static_cast<const sk::RegionAttachment*>(source)
                               : nullptr;

    engine::TextureCache* cache = engine::TextureCache::getInstance();
    // Named textures are tried first, which is how the overload taking a texture passes it in
    // under kSlotTextureKey.
    engine::Texture2D* texture = cache->getNamedTexture(textureFile);
    if (!texture) texture = cache->addImage(textureFile);
    if (!texture) return;
    const engine::Size size = texture->getContentSize();
    std::string error;
    Replacement replacement;
    replacement.atlas =
        sk::Atlas::createFromText(slotAtlasText(textureFile, format, size.width, size.height, flip), "", &error);
    if (!replacement.atlas) {
        engine::log(engine::LOG_DEBUG, kTag, "%s: %s", "setSlotTexture", error.c_str());
        return;
    }
    replacement.loader = std::make_unique<sk::AtlasAttachmentLoader>(replacement.atlas.get());
    replacement.attachment = replacement.loader->newRegionAttachment(nullptr, kAttachmentName, kAttachmentName);
    if (!replacement.attachment) return;
    sk::RegionAttachment& attachment = *replacement.attachment;
    // The new picture takes over the old one's place and size: a 200 x 200 texture on a 64 x 64
    // region gets width and height 64. Without a region to copy from, it takes the texture's own
    // size.
    if (geometry) {
        attachment.x = geometry->x;
        attachment.y = geometry->y;
        attachment.scaleX = geometry->scaleX;
        attachment.scaleY = geometry->scaleY;
        attachment.rotation = geometry->rotation;
        attachment.width = geometry->width;
        attachment.height = geometry->height;
    } else {
        attachment.width = size.width;
        attachment.height = size.height;
    }
    attachment.updateOffset();
    replacement.loader->configureAttachment(&attachment);

    // Done only now, because geometry may point into the replacement freed here, and because each
    // failure above returns with the slot still showing its old picture.
    disposeSlotAttachment(slot);
    slot->setAttachment(&attachment);
    // Moving the record passes on ownership without moving the attachment itself, so the pointer
    // the slot was just given stays good.
    _replaced.push_back(std::move(replacement));
}

void YKSkeletonAnimation::setSlotTexture(const std::string& slotName, engine::Texture2D* texture, bool flip) {
    if (!texture) return;
    engine::TextureCache* cache = engine::TextureCache::getInstance();
    // The fixed name is shared by all calls, so it is registered only while the other overload
    // looks the texture up and builds the attachment.
    cache->setNamedTexture(kSlotTextureKey, texture);
    setSlotTexture(slotName, kSlotTextureKey, "RGBA8888", flip);
    cache->removeNamedTexture(kSlotTextureKey);
}

bool YKSkeletonAnimation::setSlotAttachmentTexture(const std::string& slotName, const char* attachmentName,
                                                   engine::Image* image) {
    Slot* slot = findSlot(slotName);
    if (!slot) return false;
    const sk::Attachment* attachment = slotAttachment(slot, attachmentName);
    if (!attachment || attachment->getType() != sk::AttachmentType::Region) return false;
    const sk::AtlasRegion* region = static_cast<const sk::RegionAttachment*>(attachment)->getRegion();
    engine::Texture2D* page = region ? region->page->getTexture() : nullptr;
    if (!page) return false;
    // u and v are fractions of the page: u 0.25 on a page 1024 wide gives x 256. A rotated region
    // lies on its side, so one of 30 x 80 takes 80 x 30 pixels there; the image is copied as it
    // is, without turning.
    const int x = int(region->page->width * region->u);
    const int y = int(region->page->height * region->v);
    const int w = int(region->rotate ? region->height : region->width);
    const int h = int(region->rotate ? region->width : region->height);
    if (w <= 0 || h <= 0) return false;
    // The region's rectangle, filled from the image's top-left as far as the
    // image reaches; the rest (all of it without an image) transparent.
    std::vector<unsigned char> pixels(size_t(w) * h * 4, 0);
    if (image && image->getData()) {
        const int rows = std::min(h, image->getHeight());
        const int columns = std::min(w, image->getWidth());
        for (int row = 0; row < rows; ++row) {
            // Image and region rows can differ in length, hence one copy per row. A 100 x 40 image
            // on a 64 x 64 region copies 40 rows of 256 bytes, stepping 400 bytes in the image,
            // and leaves 24 rows transparent. The image must hold four bytes per pixel without row
            // padding.
            std::memcpy(&pixels[size_t(row) * w * 4], image->getData() + size_t(row) * image->getWidth() * 4,
                        size_t(columns) * 4);
        }
    }
    // The page itself is changed, so whatever else draws this region from it changes too, not just
    // this slot.
    return page->updateWithData(pixels.data(), x, y, w, h);
}

bool YKSkeletonAnimation::setSlotAttachmentTexture(const std::string& slotName, const char* attachmentName,
                                                   const std::string& imageFile) {
    engine::Image image;
    if (!image.initWithImageFile(imageFile)) return false;
    return setSlotAttachmentTexture(slotName, attachmentName, &image);
}
