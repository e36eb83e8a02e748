#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Rect.h"
#include "engine/base/Vec2.h"

namespace engine::skeleton {

class Attachment;
class Skin;
class SkeletonData;
struct BoneData;
struct SlotData;

// A bone's pose: local values, and the world transform computed from them.
// World values are in skeleton coordinates (y up, counter-clockwise).
class Bone {
public:
    Bone(const BoneData& data, Bone* parent) : data(data), parent(parent) { setToSetupPose(); }

    const BoneData& data;
    Bone* const parent;

    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1, shearX = 0, shearY = 0;
    // World transform: [a b worldX; c d worldY].
    float a = 1, b = 0, c = 0, d = 1, worldX = 0, worldY = 0;

    void setToSetupPose();
    // From the local values and the parent's world transform (parents first).
    void updateWorldTransform(float skeletonX, float skeletonY);

    float getWorldRotationX() const; // degrees
    float getWorldRotationY() const;
    float getWorldScaleX() const;
    float getWorldScaleY() const;
    // A point in the bone's space in skeleton coordinates.
    Vec2 localToWorld(const Vec2& local) const;
    Vec2 worldToLocal(const Vec2& world) const;
};

class Slot {
public:
    Slot(const SlotData& data, Bone& bone) : data(data), bone(bone) {}
    const SlotData& data;
    Bone& bone;
    Color4F color{1, 1, 1, 1};
    const Attachment* getAttachment() const { return _attachment; }
    void setAttachment(const Attachment* attachment) { _attachment = attachment; }

private:
    const Attachment* _attachment = nullptr;
};

// One instance of a skeleton: its own pose over shared, immutable data.
class Skeleton {
public:
    explicit Skeleton(const SkeletonData& data);
    Skeleton(const Skeleton&) = delete;
    Skeleton& operator=(const Skeleton&) = delete;

    const SkeletonData& getData() const { return _data; }
    std::vector<std::unique_ptr<Bone>>& getBones() { return _bones; }
    const std::vector<std::unique_ptr<Bone>>& getBones() const { return _bones; }
    std::vector<std::unique_ptr<Slot>>& getSlots() { return _slots; }
    std::vector<Slot*>& getDrawOrder() { return _drawOrder; }
    const std::vector<Slot*>& getDrawOrder() const { return _drawOrder; }
    Bone* getRootBone() const { return _bones.empty() ? nullptr : _bones.front().get(); }

    Bone* findBone(std::string_view name) const;
    Slot* findSlot(std::string_view name) const;

    void setToSetupPose();
    void setBonesToSetupPose();
    // Setup colours, attachments and draw order.
    void setSlotsToSetupPose();
    void updateWorldTransform();

    // The skin searched before the default skin; switching shows the new
    // skin's attachments of the same names. False when there is no such skin.
    bool setSkin(std::string_view name);
    const Skin* getSkin() const { return _skin; }
    // The attachment named so for the slot, in the skin, then the default skin.
    const Attachment* getAttachment(int slotIndex, const std::string& name) const;
    // False when the slot, or a named attachment, is not found.
    bool setAttachment(std::string_view slotName, const std::string& attachmentName);

    float x = 0, y = 0;
    Color4F color{1, 1, 1, 1};

    // Bounds of the region attachments shown, in skeleton coordinates;
    // empty (at 0,0) when nothing is shown.
    Rect getBounds() const;

private:
    const SkeletonData& _data;
    std::vector<std::unique_ptr<Bone>> _bones;
    std::vector<std::unique_ptr<Slot>> _slots;
    std::vector<Slot*> _drawOrder;
    const Skin* _skin = nullptr;
};

} // namespace engine::skeleton
