// Skeleton instances: setup pose, world transforms, skins and bounds.
#include "engine/skeleton/Skeleton.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "engine/skeleton/SkeletonData.h"

namespace engine::skeleton {

namespace {
constexpr float kPi = 3.14159265358979323846f;
constexpr float kDegToRad = kPi / 180.0f;
constexpr float kRadToDeg = 180.0f / kPi;
} // namespace

// Resets local values only; the world transform keeps its old numbers until updateWorldTransform
// runs.
void Bone::setToSetupPose() {
    x = data.x;
    y = data.y;
    rotation = data.rotation;
    scaleX = data.scaleX;
    scaleY = data.scaleY;
    shearX = data.shearX;
    shearY = data.shearY;
}

// Reads the parent's world values as they are, so the parent must be updated first. The skeleton's
// position is added at the root alone; children inherit it through the parent's worldX and worldY.
void Bone::updateWorldTransform(float skeletonX, float skeletonY) {
    // The y axis is the x axis turned a quarter further (plus the shear
    // difference): cos(r + 90) = -sin(r), sin(r + 90) = cos(r), exact at 0.
    const float rx = (rotation + shearX) * kDegToRad;
    const float ry = (rotation + shearY) * kDegToRad;
    // The columns (la, lc) and (lb, ld) are the bone's scaled x and y axes. Rotation 90 with
    // scaleX 2 gives la = 0 and lc = 2, an x axis pointing up with length 2.
    const float la = std::cos(rx) * scaleX, lb = -std::sin(ry) * scaleY;
    const float lc = std::sin(rx) * scaleX, ld = std::cos(ry) * scaleY;
    if (!parent) {
        a = la;
        b = lb;
        c = lc;
        d = ld;
        worldX = x + skeletonX;
        worldY = y + skeletonY;
        return;
    }
    const Bone& p = *parent;
    worldX = p.a * x + p.b * y + p.worldX;
    worldY = p.c * x + p.d * y + p.worldY;
    // The position above still follows the parent's rotation and scale; only the bone's axes
    // ignore them.
    if (data.transformMode == TransformMode::OnlyTranslation) {
        a = la;
        b = lb;
        c = lc;
        d = ld;
        return;
    }
    a = p.a * la + p.b * lc;
    b = p.a * lb + p.b * ld;
    c = p.c * la + p.d * lc;
    d = p.c * lb + p.d * ld;
}

float Bone::getWorldRotationX() const { return std::atan2(c, a) * kRadToDeg; }
// This is the direction of the y axis itself, so an unrotated bone reports 90, not 0.
float Bone::getWorldRotationY() const { return std::atan2(d, b) * kRadToDeg; }
// Scales are axis lengths and so never negative; a mirrored bone reports the same scale as an
// unmirrored one.
float Bone::getWorldScaleX() const { return std::sqrt(a * a + c * c); }
float Bone::getWorldScaleY() const { return std::sqrt(b * b + d * d); }

Vec2 Bone::localToWorld(const Vec2& local) const {
    return Vec2(local.x * a + local.y * b + worldX, local.x * c + local.y * d + worldY);
}

// Inverts the 2x2 matrix. With a = d = 2, b = c = 0 and the bone at (10, 0), world (14, 0) gives
// dx = 4, det = 4 and local x = 8 / 4 = 2. A bone flattened by a zero scale has no inverse and
// yields a default Vec2.
Vec2 Bone::worldToLocal(const Vec2& world) const {
    const float det = a * d - b * c;
    if (det == 0) return Vec2();
    const float dx = world.x - worldX, dy = world.y - worldY;
    return Vec2((dx * d - dy * b) / det, (dy * a - dx * c) / det);
}

Skeleton::Skeleton(const SkeletonData& data) : _data(data) {
    _bones.reserve(data.bones.size());
    for (const auto& boneData : data.bones) {
        // Looks the parent up among the bones already built, so the data must list parents before
        // children and each bone's index must equal its place in the list.
        Bone* parent = boneData->parent ? _bones[size_t(boneData->parent->index)].get() : nullptr;
        _bones.push_back(std::make_unique<Bone>(*boneData, parent));
    }
    _slots.reserve(data.slots.size());
    for (const auto& slotData : data.slots) {
        _slots.push_back(std::make_unique<Slot>(*slotData, *_bones[size_t(slotData->bone->index)]));
    }
    // Needs bones and slots in place. No skin is set yet, so attachments come from the default
    // skin.
    setToSetupPose();
}

Bone* Skeleton::findBone(std::string_view name) const {
    for (const auto& bone : _bones) {
        if (bone->data.name == name) return bone.get();
    }
    return nullptr;
}

Slot* Skeleton::findSlot(std::string_view name) const {
    for (const auto& slot : _slots) {
        if (slot->data.name == name) return slot.get();
    }
    return nullptr;
}

void Skeleton::setToSetupPose() {
    setBonesToSetupPose();
    setSlotsToSetupPose();
}

void Skeleton::setBonesToSetupPose() {
    for (auto& bone : _bones) bone->setToSetupPose();
}

void Skeleton::setSlotsToSetupPose() {
    // Rebuilds the draw order from the slot list, dropping any reordering made since.
    _drawOrder.clear();
    for (auto& slot : _slots) {
        _drawOrder.push_back(slot.get());
        slot->color = slot->data.color;
        // Resolved through the current skin, then the default one; a name found in neither leaves
        // the slot empty.
        slot->setAttachment(
            slot->data.attachmentName.empty() ? nullptr : getAttachment(slot->data.index, slot->data.attachmentName));
    }
}

void Skeleton::updateWorldTransform() {
    // Bones are stored parents first, so one pass in list order is enough.
    for (auto& bone : _bones) bone->updateWorldTransform(x, y);
}

bool Skeleton::setSkin(std::string_view name) {
    const Skin* skin = _data.findSkin(name);
    // An unknown name returns before any slot or the current skin is touched.
    if (!skin) return false;
    for (auto& slot : _slots) {
        const Attachment* current = slot->getAttachment();
        // An empty slot falls back to its setup attachment name, so a slot that was cleared can
        // show something again after a skin switch.
        const std::string& shown = current ? current->getName() : slot->data.attachmentName;
        if (shown.empty()) continue;
        // Looks in the new skin alone; a slot whose name it lacks keeps what it shows, even if
        // that came from the previous skin.
        if (const Attachment* attachment = skin->getAttachment(slot->data.index, shown)) {
            slot->setAttachment(attachment);
        }
    }
    _skin = skin;
    return true;
}

const Attachment* Skeleton::getAttachment(int slotIndex, const std::string& name) const {
    if (_skin) {
        if (const Attachment* attachment = _skin->getAttachment(slotIndex, name)) return attachment;
    }
    return _data.defaultSkin ? _data.defaultSkin->getAttachment(slotIndex, name) : nullptr;
}

bool Skeleton::setAttachment(std::string_view slotName, const std::string& attachmentName) {
    Slot* slot = findSlot(slotName);
    if (!slot) return false;
    if (attachmentName.empty()) {
        slot->setAttachment(nullptr);
        return true;
    }
    const Attachment* attachment = getAttachment(slot->data.index, attachmentName);
    // A name that is not found leaves the slot's present attachment in place, unlike an empty
    // name, which clears it.
    if (!attachment) return false;
    slot->setAttachment(attachment);
    return true;
}

Rect Skeleton::getBounds() const {
    // Starts inside out so that the first vertex replaces all four limits. If no region attachment
    // contributes, minX stays above maxX, which is how the empty case is recognised below.
    // Vertices come from the bones' last computed world transforms.
    float minX = FLT_MAX, minY = FLT_MAX, maxX = -FLT_MAX, maxY = -FLT_MAX;
    float vertices[8];
    for (const Slot* slot : _drawOrder) {
        const Attachment* attachment = slot->getAttachment();
        if (!attachment || attachment->getType() != AttachmentType::Region) continue;
        static_cast<const RegionAttachment*>(attachment)->computeWorldVertices(slot->bone, vertices);
        for (int i = 0; i < 8; i += 2) {
            minX = std::min(minX, vertices[i]);
            maxX = std::max(maxX, vertices[i]);
            minY = std::min(minY, vertices[i + 1]);
            maxY = std::max(maxY, vertices[i + 1]);
        }
    }
    if (minX > maxX) return Rect();
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

} // namespace engine::skeleton
