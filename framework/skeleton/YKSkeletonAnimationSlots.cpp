// Slot and bone geometry, slot fades and nodes bound to bones.
#include <algorithm>
#include <cmath>

#include "engine/skeleton/Attachments.h"
#include "engine/skeleton/SkeletonData.h"
#include "framework/skeleton/YKSkeletonAnimation.h"

namespace sk = engine::skeleton;

namespace {

// Works out where a skeleton's slots and bones are, fades slot opacities over time and keeps
// ordinary nodes attached to bones. The geometry calls by name look the slot or bone up and pass
// it to the pointer versions, which check for null. Fades and bindings are lists that calls such
// as slotFadeTo() and bindNodeToBone() fill and update() works through. There the base update runs
// first, then the bindings, then the fades, so bound nodes follow the pose the base update has
// just left.
constexpr float kPi = 3.1415926f;

const sk::RegionAttachment* asRegion(const sk::Attachment* attachment) {
    return attachment && attachment->getType() == sk::AttachmentType::Region
               ? static_cast<const sk::RegionAttachment*>(attachment)
               : nullptr;
}

// Sum of the rotations (product of the scales) of a node and its ancestors.
float rotationChain(const engine::Node* node) {
    float sum = 0;
    for (; node; node = node->getParent()) sum += node->getRotation();
    return sum;
}
float scaleXChain(const engine::Node* node) {
    float product = 1;
    for (; node; node = node->getParent()) product *= node->getScaleX();
    return product;
}
float scaleYChain(const engine::Node* node) {
    float product = 1;
    for (; node; node = node->getParent()) product *= node->getScaleY();
    return product;
}

} // namespace

// Found by the name "root", not by its place in the hierarchy. Without a bone of that name
// rootPosition() falls back to a default Vec2 and updateBindings() to rotation 0 and scale 1.
YKSkeletonAnimation::Bone* YKSkeletonAnimation::rootBone() const { return findBone("root"); }

engine::Vec2 YKSkeletonAnimation::rootPosition() const {
    const Bone* root = rootBone();
    return root ? engine::Vec2(root->worldX, root->worldY) : engine::Vec2();
}

// --- geometry -------------------------------------------------------------------

engine::Vec2 YKSkeletonAnimation::getSlotAnchorPoint(const Slot* slot) const {
    const sk::RegionAttachment* region = slot ? asRegion(slot->getAttachment()) : nullptr;
    // Both the size and the scale end up in a divisor below, so a zero in any of them gives the
    // default Vec2.
    if (!region || region->width == 0 || region->height == 0 || region->scaleX == 0 || region->scaleY == 0) {
        return engine::Vec2();
    }
    // Seen from the region's centre the bone's origin is (-x, -y). Turning that back by the
    // region's rotation and dividing by the scaled size gives a fraction, and 0.5 moves its zero
    // from the centre to the corner. Unrotated at scale 1, a 100 x 50 region at x 20, y -10 gives
    // (-20 / 100 + 0.5, 10 / 50 + 0.5) = (0.3, 0.7).
    const float a = region->rotation * kPi / 180;
    const float x = region->x, y = region->y;
    return engine::Vec2((-x * std::cos(a) - y * std::sin(a)) / (region->width * region->scaleX) + 0.5f,
                        (-y * std::cos(a) + x * std::sin(a)) / (region->height * region->scaleY) + 0.5f);
}

engine::Vec2 YKSkeletonAnimation::getSlotAnchorPoint(const std::string& slotName) const {
    return getSlotAnchorPoint(findSlot(slotName));
}

// Each output pointer may be null to skip that value, and a null slot leaves all outputs
// untouched. The size is the region's without its scale, and the rotation is the bone's own
// rotation field, not getWorldRotationX().
void YKSkeletonAnimation::getSlotInfo(const Slot* slot, engine::Vec2* anchor, engine::Vec2* position,
                                      engine::Size* size, float* rotation) const {
    if (!slot) return;
    if (anchor) *anchor = getSlotAnchorPoint(slot);
    const sk::RegionAttachment* region = asRegion(slot->getAttachment());
    if (size) *size = region ? engine::Size(region->width, region->height) : engine::Size();
    if (position) *position = getPosition() + getSlotPosition(slot);
    if (rotation) *rotation = slot->bone.rotation;
}

void YKSkeletonAnimation::getSlotInfo(const std::string& slotName, engine::Vec2* anchor, engine::Vec2* position,
                                      engine::Size* size, float* rotation) const {
    getSlotInfo(findSlot(slotName), anchor, position, size, rotation);
}

// The result is in this node's space, and the attachment's own x and y are left out of it.
engine::Vec2 YKSkeletonAnimation::getSlotPosition(const Slot* slot) const {
    if (!slot) return engine::Vec2();
    return rootPosition() + engine::Vec2(slot->bone.worldX, slot->bone.worldY);
}

engine::Vec2 YKSkeletonAnimation::getSlotPosition(const std::string& slotName) const {
    return getSlotPosition(findSlot(slotName));
}

engine::Vec2 YKSkeletonAnimation::getSlotWorldPosition(const std::string& slotName) const {
    return convertToWorldSpace(getSlotPosition(slotName));
}

engine::Vec2 YKSkeletonAnimation::getBonePosition(const Bone* bone) const {
    if (!bone) return engine::Vec2();
    return rootPosition() + engine::Vec2(bone->worldX, bone->worldY);
}

engine::Vec2 YKSkeletonAnimation::getBonePosition(const std::string& boneName) const {
    return getBonePosition(findBone(boneName));
}

engine::Vec2 YKSkeletonAnimation::getBoneWorldPosition(const std::string& boneName) const {
    return convertToWorldSpace(getBonePosition(boneName));
}

// --- opacity and fades ------------------------------------------------------------

void YKSkeletonAnimation::setSlotOpacity(const std::string& slotName, uint8_t opacity) {
    if (Slot* slot = findSlot(slotName)) slot->color.a = opacity / 255.0f;
}

// The product is cut, not rounded: alpha 0.5 gives 127.5 and so 127. An unknown slot counts as
// opaque.
int YKSkeletonAnimation::getSlotOpacity(const std::string& slotName) const {
    const Slot* slot = findSlot(slotName);
    return slot ? int(slot->color.a * 255) : 255;
}

// Stores a constant speed in alpha per second, which updateFades() applies. From alpha 1 to target
// 51 in 2 seconds it is (0.2 - 1) / 2 = -0.4. A duration that is zero, negative or NaN adds no
// fade.
void YKSkeletonAnimation::slotFadeTo(const std::string& slotName, float duration, uint8_t target) {
    Slot* slot = findSlot(slotName);
    if (!slot || !(duration > 0) || target == int(slot->color.a * 255)) return;
    // A slot has at most one fade; two would both add to the same alpha in one tick.
    stopSlotFadeTo(slotName);
    _fades.push_back({slot, (target / 255.0f - slot->color.a) / duration, target / 255.0f});
}

// The alpha stays where the fade had brought it. An unknown name gives null, which matches no
// fade, since slotFadeTo() stores found slots only.
void YKSkeletonAnimation::stopSlotFadeTo(const std::string& slotName) {
    const Slot* slot = findSlot(slotName);
    _fades.erase(std::remove_if(_fades.begin(), _fades.end(), [slot](const Fade& f) { return f.slot == slot; }),
                 _fades.end());
}

void YKSkeletonAnimation::clearSlotFadeTo() { _fades.clear(); }

bool YKSkeletonAnimation::isSlotFading(const std::string& slotName) const {
    const Slot* slot = findSlot(slotName);
    return std::any_of(_fades.begin(), _fades.end(), [slot](const Fade& f) { return f.slot == slot; });
}

void YKSkeletonAnimation::updateFades(float dt) {
    if (_fades.empty() || !(dt > 0)) return;
    for (Fade& fade : _fades) {
        float& alpha = fade.slot->color.a;
        alpha += fade.speed * dt;
        // The sign of the speed tells which side of the target counts as past it, and an overshoot
        // is cut back to the exact target. At speed -0.4 and alpha 0.25 a step of 0.5 seconds
        // reaches 0.05, which becomes 0.2.
        if ((fade.speed > 0 && alpha >= fade.target) || (fade.speed < 0 && alpha <= fade.target)) {
            alpha = fade.target;
            fade.speed = 0; // ended
        }
    }
    // Ended fades are only marked in the loop and erased here, because erasing inside the
    // range-based for would invalidate its iterators.
    _fades.erase(std::remove_if(_fades.begin(), _fades.end(), [](const Fade& f) { return f.speed == 0; }),
                 _fades.end());
}

// --- bound nodes ---------------------------------------------------------------------

bool YKSkeletonAnimation::bindNodeToBone(engine::Node* node, const std::string& boneName, const engine::Vec2& offset,
                                         bool followRotation, float rotationOffset, bool followScale,
                                         float scaleFactor) {
    Bone* bone = findBone(boneName);
    if (!bone || !node) return false;
    Binding binding;
    binding.node = node;
    binding.bone = bone;
    binding.offset = offset;
    binding.followRotation = followRotation;
    binding.rotationOffset = rotationOffset;
    binding.followScale = followScale;
    binding.scaleFactor = scaleFactor;
    _bindings.push_back(std::move(binding));
    return true;
}

// Tries the named attachment, then what the slot shows now, then the setup attachment. A name that
// is not found falls through to the next choice instead of failing. The slot must not be null.
const sk::Attachment* YKSkeletonAnimation::slotAttachment(const Slot* slot, const char* attachmentName) const {
    if (attachmentName) {
        if (const sk::Attachment* named = getSkeleton()->getAttachment(slot->data.index, attachmentName)) {
            return named;
        }
    }
    if (slot->getAttachment()) return slot->getAttachment();
    if (slot->data.attachmentName.empty()) return nullptr;
    return getSkeleton()->getAttachment(slot->data.index, slot->data.attachmentName);
}

bool YKSkeletonAnimation::bindNodeToSlotAttachment(engine::Node* node, const std::string& slotName,
                                                   const char* attachmentName, bool followRotation, bool followScale,
                                                   const engine::Vec2& offset, float rotationOffset,
                                                   float scaleFactor) {
    Slot* slot = findSlot(slotName);
    if (!slot || !node) return false;
    const sk::RegionAttachment* region = asRegion(slotAttachment(slot, attachmentName));
    if (!region) return false;
    Binding binding;
    binding.node = node;
    binding.bone = &slot->bone;
    binding.offset = offset;
    binding.followRotation = followRotation;
    binding.rotationOffset = rotationOffset;
    binding.followScale = followScale;
    binding.scaleFactor = scaleFactor;
    // The region's placement is copied, so a later change of the slot's attachment does not move
    // the binding.
    binding.toAttachment = true;
    binding.attachmentX = region->x;
    binding.attachmentY = region->y;
    binding.attachmentRotation = region->rotation;
    binding.attachmentScaleX = region->scaleX;
    binding.attachmentScaleY = region->scaleY;
    _bindings.push_back(std::move(binding));
    return true;
}

bool YKSkeletonAnimation::bindNodeToSlotAttachment(engine::Node* node, const std::string& slotName, bool followRotation,
                                                   bool followScale, const engine::Vec2& offset, float rotationOffset,
                                                   float scaleFactor) {
    return bindNodeToSlotAttachment(node, slotName, nullptr, followRotation, followScale, offset, rotationOffset,
                                    scaleFactor);
}

void YKSkeletonAnimation::removeBindNode(engine::Node* node) {
    auto it =
        std::find_if(_bindings.begin(), _bindings.end(), [node](const Binding& b) { return b.node.get() == node; });
    if (it != _bindings.end()) _bindings.erase(it);
}

void YKSkeletonAnimation::updateBindings() {
    const Bone* root = rootBone();
    const engine::Vec2 rootAt = rootPosition();
    const float rootRotation = root ? root->getWorldRotationX() : 0;
    const float rootScaleX = root ? root->getWorldScaleX() : 1;
    const float rootScaleY = root ? root->getWorldScaleY() : 1;
    for (const Binding& b : _bindings) {
        engine::Node* node = b.node.get();
        engine::Node* parent = node->getParent();
        // Without a parent there is no space to convert into; the node is skipped but stays bound
        // and follows again once it has a parent.
        if (!parent) continue;
        const Bone& bone = *b.bone;
        engine::Vec2 p = b.toAttachment ? bone.localToWorld(engine::Vec2(b.attachmentX, b.attachmentY))
                                        : engine::Vec2(bone.worldX, bone.worldY);
        p = p + rootAt + b.offset;
        // Goes up to world space through this node and down into the parent's space, so the bound
        // node need not be a child of the skeleton.
        node->setPosition(parent->convertToNodeSpace(convertToWorldSpace(p)));
        if (b.followRotation) {
            // The bone, root and attachment angles enter with a minus, while rotationOffset is
            // added as it is. The two chains then swap this node's frame for the parent's. Bone
            // 30, root 0, offset 10, attachment 15, own chain 0 and parent chain 90 give -30 + 10
            // - 15 + 0 - 90 = -125.
            float rotation = -bone.getWorldRotationX() - rootRotation + b.rotationOffset;
            if (b.toAttachment) rotation -= b.attachmentRotation;
            node->setRotation(rotation + rotationChain(this) - rotationChain(parent));
        }
        if (b.followScale) {
            float sx = bone.getWorldScaleX() * rootScaleX;
            float sy = bone.getWorldScaleY() * rootScaleY;
            if (b.toAttachment) {
                sx *= b.attachmentScaleX;
                sy *= b.attachmentScaleY;
            }
            const float px = scaleXChain(parent), py = scaleYChain(parent);
            // A parent chain of 0 would mean dividing by zero, so the node gets scale 0. Otherwise
            // bone scale 2, root 1, attachment 0.5, own chain 1, parent chain 2 and factor 1 give
            // 2 * 0.5 * 1 / 2 = 0.5.
            node->setScaleX(px != 0 ? sx * scaleXChain(this) / px * b.scaleFactor : 0);
            node->setScaleY(py != 0 ? sy * scaleYChain(this) / py * b.scaleFactor : 0);
        }
    }
}

void YKSkeletonAnimation::update(float dt) {
    engine::skeleton::SkeletonAnimation::update(dt);
    if (!_bindings.empty()) updateBindings();
    updateFades(dt);
}
