#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/Color.h"
#include "engine/skeleton/Animation.h"
#include "engine/skeleton/Attachments.h"

namespace engine::skeleton {

// How a bone takes on its parent's transform.
enum class TransformMode { Normal, OnlyTranslation };

struct BoneData {
    int index = 0;
    std::string name;
    const BoneData* parent = nullptr;
    float length = 0;
    float x = 0, y = 0, rotation = 0;
    float scaleX = 1, scaleY = 1, shearX = 0, shearY = 0;
    TransformMode transformMode = TransformMode::Normal;
};

enum class BlendMode { Normal, Additive };

struct SlotData {
    int index = 0;
    std::string name;
    const BoneData* bone = nullptr;
    Color4F color{1, 1, 1, 1};
    std::string attachmentName; // the setup attachment, "" for none
    BlendMode blendMode = BlendMode::Normal;
};

struct EventData {
    std::string name;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
};

// Attachments by (slot index, attachment name).
class Skin {
public:
    explicit Skin(std::string name) : _name(std::move(name)) {}
    const std::string& getName() const { return _name; }
    void addAttachment(int slotIndex, const std::string& name, std::unique_ptr<Attachment> attachment);
    Attachment* getAttachment(int slotIndex, const std::string& name) const;
    const std::map<std::pair<int, std::string>, std::unique_ptr<Attachment>>& getAttachments() const {
        return _attachments;
    }

private:
    std::string _name;
    std::map<std::pair<int, std::string>, std::unique_ptr<Attachment>> _attachments;
};

// A parsed skeleton: the setup pose, skins, events and animations. Never
// changed once read, so any number of skeletons on any thread may share it.
class SkeletonData {
public:
    std::vector<std::unique_ptr<BoneData>> bones; // parents before children
    std::vector<std::unique_ptr<SlotData>> slots; // in setup draw order
    std::vector<std::unique_ptr<Skin>> skins;
    Skin* defaultSkin = nullptr;
    std::vector<std::unique_ptr<EventData>> events;
    std::vector<std::unique_ptr<Animation>> animations;
    float width = 0, height = 0;

    const BoneData* findBone(std::string_view name) const;
    int findBoneIndex(std::string_view name) const;
    const SlotData* findSlot(std::string_view name) const;
    int findSlotIndex(std::string_view name) const;
    const Skin* findSkin(std::string_view name) const;
    const EventData* findEvent(std::string_view name) const;
    const Animation* findAnimation(std::string_view name) const;
};

} // namespace engine::skeleton
