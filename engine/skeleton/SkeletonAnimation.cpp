// The skeleton node: creation, animations, pose and notifications.
#include "engine/skeleton/SkeletonAnimation.h"

#include <new>

#include "engine/base/AffineTransform.h"
#include "engine/base/CreateAutoreleased.h"
#include "engine/base/Log.h"
#include "engine/renderer/ProgramCache.h"
#include "engine/skeleton/AttachmentLoader.h"
#include "engine/skeleton/SkeletonAssets.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonJson.h"

namespace engine::skeleton {

namespace {

constexpr const char* kTag = "Skeleton";

} // namespace

SkeletonAnimation* SkeletonAnimation::createWithData(const SkeletonData* data, Ref* owner) {
    return createAutoreleased<SkeletonAnimation>([&](SkeletonAnimation& n) { return n.initWithData(data, owner); });
}

SkeletonAnimation* SkeletonAnimation::createWithJsonFile(const std::string& jsonFile, Atlas* atlas, float scale) {
    return createAutoreleased<SkeletonAnimation>(
        [&](SkeletonAnimation& n) { return n.initWithJsonFile(jsonFile, atlas, scale); });
}

SkeletonAnimation* SkeletonAnimation::createWithJsonFile(const std::string& jsonFile, const std::string& atlasFile,
                                                         float scale) {
    return createAutoreleased<SkeletonAnimation>(
        [&](SkeletonAnimation& n) { return n.initWithJsonFile(jsonFile, atlasFile, scale); });
}

SkeletonAnimation::~SkeletonAnimation() {
    // The pose and state refer to the data: they go first.
    _skeleton.reset();
    // The state was built over _stateData and must go before it. The owner is released last
    // because it may hold the final reference to the data.
    _state.reset();
    _stateData.reset();
    _owner.reset();
}

bool SkeletonAnimation::initWithData(const SkeletonData* data, Ref* owner) {
    // Data without bones is refused, and the checks run before any member is set, so a failed call
    // here retains nothing.
    if (!data || data->bones.empty() || !Node::init()) return false;
    // Retained before anything is built over the data, which the skeleton and the state data use
    // by reference.
    _owner = owner;
    _data = data;
    _skeleton = std::make_unique<Skeleton>(*data);
    // Gives the bones valid world transforms at once, so bounds asked for before the first update
    // already match the setup pose.
    _skeleton->updateWorldTransform();
    _stateData = std::make_unique<AnimationStateData>(*data);
    _state = std::make_unique<AnimationState>(*_stateData);
    // The lambda captures this node, which owns the state. Going through the virtual method lets a
    // subclass see state-wide notifications; an override that does not call the base silences the
    // state-wide listeners.
    _state->setListener([this](int track, TrackEntry& entry, EventType type, const Event* event, int loops) {
        onAnimationStateEvent(track, &entry, type, event, loops);
    });
    setGLProgram(ProgramCache::getInstance()->getGLProgram(ProgramCache::TEXTURE_COLOR_NO_MVP));
    scheduleUpdate();
    return true;
}

bool SkeletonAnimation::initWithJsonFile(const std::string& jsonFile, Atlas* atlas, float scale) {
    if (!atlas) return false;
    // The loader lives on the stack and serves only while the file is read. The attachments it
    // makes keep pointing into the atlas, so the atlas has to stay alive after this returns.
    AtlasAttachmentLoader loader(atlas);
    SkeletonJson reader(&loader);
    reader.setScale(scale);
    std::unique_ptr<SkeletonData> data = reader.readSkeletonDataFile(jsonFile);
    if (!data) {
        log(LOG_ERROR, kTag, "%s: %s", jsonFile.c_str(), reader.getError().c_str());
        return false;
    }
    // The loader has made every attachment; the atlas stays the caller's.
    RefPtr<SkeletonAssets> assets(new (std::nothrow) SkeletonAssets(std::move(data), nullptr, nullptr));
    if (!assets) return false;
    assets->release(); // the guard holds the only reference
    // On success the node's _owner adds its own reference before the guard lets go. On failure the
    // guard's reference is the last one, and the parsed data is freed with it.
    return initWithData(assets->getSkeletonData(), assets.get());
}

bool SkeletonAnimation::initWithJsonFile(const std::string& jsonFile, const std::string& atlasFile, float scale) {
    std::string error;
    SkeletonAssets* assets = SkeletonAssets::createFromFiles(jsonFile, atlasFile, scale, &error);
    if (!assets) {
        log(LOG_ERROR, kTag, "%s", error.c_str());
        return false;
    }
    // The result is kept rather than returned directly, so that this function's own reference is
    // dropped on both outcomes; after a failed init that frees the assets.
    const bool ok = initWithData(assets->getSkeletonData(), assets);
    assets->release(); // the node holds it now
    return ok;
}

// --- animations -------------------------------------------------------------

TrackEntry* SkeletonAnimation::adopt(TrackEntry* entry) {
    // Fills an empty listener only. An entry that already has one keeps it, so calling this
    // repeatedly is harmless, but an entry with a listener set elsewhere does not report to
    // onTrackEntryEvent through here. The lambda captures this node, so the entry must not send
    // notifications after the node is gone.
    if (entry && !entry->listener) {
        entry->listener = [this](TrackEntry& e, EventType type, const Event* event, int loops) {
            onTrackEntryEvent(e.getTrackIndex(), &e, type, event, loops);
        };
    }
    return entry;
}

TrackEntry* SkeletonAnimation::setAnimation(int trackIndex, const std::string& name, bool loop) {
    const Animation* animation = _data->findAnimation(name);
    // An unknown name leaves the track as it was. The null result can be handed straight to the
    // setTrack...Listener methods, which ignore it.
    if (!animation) {
        log(LOG_WARN, kTag, "animation not found: %s", name.c_str());
        return nullptr;
    }
    return adopt(_state->setAnimation(trackIndex, animation, loop));
}

TrackEntry* SkeletonAnimation::addAnimation(int trackIndex, const std::string& name, bool loop, float delay) {
    const Animation* animation = _data->findAnimation(name);
    if (!animation) {
        log(LOG_WARN, kTag, "animation not found: %s", name.c_str());
        return nullptr;
    }
    // Queued entries are adopted too, so listeners can be attached to them before they start
    // playing.
    return adopt(_state->addAnimation(trackIndex, animation, loop, delay));
}

TrackEntry* SkeletonAnimation::getCurrent(int trackIndex) const { return _state->getCurrent(trackIndex); }
void SkeletonAnimation::clearTracks() { _state->clearTracks(); }
void SkeletonAnimation::clearTrack(int trackIndex) { _state->clearTrack(trackIndex); }

bool SkeletonAnimation::setMix(const std::string& from, const std::string& to, float duration) {
    // Mix times are kept in the state data that this node's state was built over, so they are not
    // shared with other nodes showing the same skeleton.
    return _stateData->setMix(from, to, duration);
}

// Stored in the animation state, not in the node, so code holding getState() sees and changes the
// same value.
void SkeletonAnimation::setTimeScale(float scale) { _state->timeScale = scale; }
float SkeletonAnimation::getTimeScale() const { return _state->timeScale; }

// --- pose ---------------------------------------------------------------------

Bone* SkeletonAnimation::findBone(const std::string& name) const { return _skeleton->findBone(name); }
Slot* SkeletonAnimation::findSlot(const std::string& name) const { return _skeleton->findSlot(name); }
bool SkeletonAnimation::setSkin(const std::string& name) { return _skeleton->setSkin(name); }

const Attachment* SkeletonAnimation::getAttachment(const std::string& slotName,
                                                   const std::string& attachmentName) const {
    // A negative index means there is no such slot, and is answered here because the skeleton's
    // lookup takes a valid one. The search looks at the current skin and then the default skin,
    // not at what the slot shows now.
    const int slot = _data->findSlotIndex(slotName);
    return slot < 0 ? nullptr : _skeleton->getAttachment(slot, attachmentName);
}

bool SkeletonAnimation::setAttachment(const std::string& slotName, const std::string& attachmentName) {
    return _skeleton->setAttachment(slotName, attachmentName);
}

// The setup pose methods change local values and slots but not world transforms. Call
// updateWorldTransform afterwards if bounds are needed before the next update; that update also
// applies the running animations on top of the pose.
void SkeletonAnimation::setToSetupPose() { _skeleton->setToSetupPose(); }
void SkeletonAnimation::setBonesToSetupPose() { _skeleton->setBonesToSetupPose(); }
void SkeletonAnimation::setSlotsToSetupPose() { _skeleton->setSlotsToSetupPose(); }
void SkeletonAnimation::updateWorldTransform() { _skeleton->updateWorldTransform(); }

// --- notifications --------------------------------------------------------------

SkeletonAnimation::EntryListeners* SkeletonAnimation::listenersOf(TrackEntry* entry) {
    if (!entry) return nullptr;
    // Created on first use, so entries without their own listeners carry nothing extra. Being
    // stored in the entry, the listeners need no separate table or cleanup in the node.
    if (!entry->userObject) entry->userObject = std::make_shared<EntryListeners>();
    // The cast is unchecked: userObject must hold an EntryListeners or nothing, so other code must
    // not store its own object in an entry used with these methods.
    return static_cast<EntryListeners*>(entry->userObject.get());
}

void SkeletonAnimation::setTrackStartListener(TrackEntry* entry, EntryListener listener) {
    // Adopting first makes sure the entry's notifications are routed here, even for an entry
    // obtained directly from the state. Each setter replaces one listener and leaves the other
    // three alone; a null entry passes through adopt and listenersOf and ends as a no-op.
    if (EntryListeners* l = listenersOf(adopt(entry))) l->start = std::move(listener);
}
void SkeletonAnimation::setTrackEndListener(TrackEntry* entry, EntryListener listener) {
    if (EntryListeners* l = listenersOf(adopt(entry))) l->end = std::move(listener);
}
void SkeletonAnimation::setTrackCompleteListener(TrackEntry* entry, CompleteListener listener) {
    if (EntryListeners* l = listenersOf(adopt(entry))) l->complete = std::move(listener);
}
void SkeletonAnimation::setTrackEventListener(TrackEntry* entry, EventListener listener) {
    if (EntryListeners* l = listenersOf(adopt(entry))) l->event = std::move(listener);
}

void SkeletonAnimation::onAnimationStateEvent(int, TrackEntry* entry, EventType type, const Event* event,
                                              int loopCount) {
    // The loop count is passed on for Complete alone and the event pointer for Event alone. Unset
    // listeners are skipped.
    switch (type) {
    case EventType::Start:
        if (_startListener) _startListener(entry);
        break;
    case EventType::End:
        if (_endListener) _endListener(entry);
        break;
    case EventType::Complete:
        if (_completeListener) _completeListener(entry, loopCount);
        break;
    case EventType::Event:
        if (_eventListener) _eventListener(entry, event);
        break;
    }
}

void SkeletonAnimation::onTrackEntryEvent(int, TrackEntry* entry, EventType type, const Event* event, int loopCount) {
    // Adopted entries arrive here even when no listener was ever attached, in which case
    // userObject is still null.
    if (!entry || !entry->userObject) return;
    EntryListeners& l = *static_cast<EntryListeners*>(entry->userObject.get());
    switch (type) {
    case EventType::Start:
        if (l.start) l.start(entry);
        break;
    case EventType::End:
        if (l.end) l.end(entry);
        break;
    case EventType::Complete:
        if (l.complete) l.complete(entry, loopCount);
        break;
    case EventType::Event:
        if (l.event) l.event(entry, event);
        break;
    }
}

// --- node -------------------------------------------------------------------------

void SkeletonAnimation::update(float dt) {
    // The order matters: time advances, the animations then write the local pose, and world
    // transforms are computed from it last. Computing them earlier would leave bounds and other
    // world values one frame behind the pose. Manual changes to values that a playing animation
    // also sets are overwritten by apply.
    _state->update(dt);
    _state->apply(*_skeleton);
    _skeleton->updateWorldTransform();
}

Rect SkeletonAnimation::getSkeletonBounds() const { return _skeleton->getBounds(); }

Rect SkeletonAnimation::getBoundingBox() const {
    // Skeleton coordinates are the node's own, so one transform leads to the parent's space.
    // Moving the node shows at once, whereas a changed bone shows only after world transforms are
    // recomputed.
    return RectApplyAffineTransform(_skeleton->getBounds(), getNodeToParentAffineTransform());
}

} // namespace engine::skeleton
