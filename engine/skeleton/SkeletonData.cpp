// Look-ups by name in parsed skeleton data.
#include "engine/skeleton/SkeletonData.h"

namespace engine::skeleton {

void Skin::addAttachment(int slotIndex, const std::string& name, std::unique_ptr<Attachment> attachment) {
    // A second attachment under the same slot and name replaces the first and frees it, so
    // pointers got earlier from getAttachment would dangle.
    _attachments[{slotIndex, name}] = std::move(attachment);
}

// Looks in this skin alone, with no fallback to the default skin. The skin keeps ownership of the
// result.
Attachment* Skin::getAttachment(int slotIndex, const std::string& name) const {
    auto it = _attachments.find({slotIndex, name});
    return it == _attachments.end() ? nullptr : it->second.get();
}

namespace {
// A linear search that returns the first match, or null. The front() in the return type is never
// evaluated, so an empty list is fine.
template <class List>
auto findNamed(const List& list, std::string_view name) -> decltype(list.front().get()) {
    for (const auto& item : list) {
        if (item->name == name) return item.get();
    }
    return nullptr;
}
} // namespace

const BoneData* SkeletonData::findBone(std::string_view name) const { return findNamed(bones, name); }

// Returns the stored index, which the JSON reader sets to the bone's position in `bones`, or -1
// for an unknown name.
int SkeletonData::findBoneIndex(std::string_view name) const {
    const BoneData* bone = findBone(name);
    return bone ? bone->index : -1;
}

const SlotData* SkeletonData::findSlot(std::string_view name) const { return findNamed(slots, name); }

int SkeletonData::findSlotIndex(std::string_view name) const {
    const SlotData* slot = findSlot(name);
    return slot ? slot->index : -1;
}

// Skins have no public `name` member, so findNamed doesn't fit and the loop asks getName().
const Skin* SkeletonData::findSkin(std::string_view name) const {
    for (const auto& skin : skins) {
        if (skin->getName() == name) return skin.get();
    }
    return nullptr;
}

const EventData* SkeletonData::findEvent(std::string_view name) const { return findNamed(events, name); }

const Animation* SkeletonData::findAnimation(std::string_view name) const {
    for (const auto& animation : animations) {
        if (animation->getName() == name) return animation.get();
    }
    return nullptr;
}

} // namespace engine::skeleton
