// The framework skeleton node: creation, named animations, geometry, clones.
#include "framework/skeleton/YKSkeletonAnimation.h"

#include <cmath>

#include "engine/base/AffineTransform.h"
#include "engine/base/CreateAutoreleased.h"
#include "engine/events/Touch.h"
#include "engine/skeleton/Atlas.h"
#include "engine/skeleton/AttachmentLoader.h"
#include "engine/skeleton/SkeletonData.h"
#include "framework/skeleton/YKSkeletonDataCache.h"

namespace sk = engine::skeleton;

// The owner is whatever object must outlive the display of the data, such as a cache record or
// another node's data owner.
YKSkeletonAnimation* YKSkeletonAnimation::createShowing(const sk::SkeletonData* data, engine::Ref* owner) {
    return engine::createAutoreleased<YKSkeletonAnimation>(
        [&](YKSkeletonAnimation& n) { return n.initWithData(data, owner); });
}

YKSkeletonAnimation* YKSkeletonAnimation::createWithData(const sk::SkeletonData* data) {
    // The record found serves only as owner: _record stays null, so clone() later takes its last
    // branch for such a node.
    return createShowing(data, YKSkeletonDataCache::getInstance()->findRecordOfData(data));
}

YKSkeletonAnimation* YKSkeletonAnimation::createWithData(YKSkeletonData* record) {
    if (!record) return nullptr;
    YKSkeletonAnimation* node = createShowing(record->getSkeletonData(), record);
    // As owner the record keeps the data alive; as _record it also lets clone() build the copy
    // from the same record.
    if (node) node->_record = record;
    return node;
}

YKSkeletonAnimation* YKSkeletonAnimation::createWithFile(const std::string& jsonFile, sk::Atlas* atlas, float scale) {
    YKSkeletonAnimation* node = engine::createAutoreleased<YKSkeletonAnimation>(
        [&](YKSkeletonAnimation& n) { return n.initWithJsonFile(jsonFile, atlas, scale); });
    if (node) node->_ownsSkeletonData = true;
    return node;
}

YKSkeletonAnimation* YKSkeletonAnimation::createWithFile(const std::string& jsonFile, const std::string& atlasFile,
                                                         float) {
    return createWithData(YKSkeletonDataCache::getInstance()->addSkeletonData(jsonFile, atlasFile));
}

YKSkeletonAnimation* YKSkeletonAnimation::createWithFile(const std::string& basePath, float scale) {
    return createWithFile(basePath + ".json", basePath + ".atlas", scale);
}

YKSkeletonAnimation* YKSkeletonAnimation::createFromFiles(const std::string& jsonFile, const std::string& atlasFile,
                                                          float scale) {
    YKSkeletonAnimation* node = engine::createAutoreleased<YKSkeletonAnimation>(
        [&](YKSkeletonAnimation& n) { return n.initWithJsonFile(jsonFile, atlasFile, scale); });
    if (!node) return nullptr;
    node->_ownsSkeletonData = true;
    node->_skeletonDataFile = jsonFile;
    node->_atlasFile = atlasFile;
    return node;
}

YKSkeletonAnimation::~YKSkeletonAnimation() {
    // Slots may still point at replaced pictures: nothing draws from here on.
    _replaced.clear();
    // Releases the nodes that were retained while they followed a bone.
    _bindings.clear();
    _fades.clear();
    _startedAnimations.clear();
}

// --- animations ---------------------------------------------------------------

YKSkeletonAnimation::TrackEntry* YKSkeletonAnimation::playAnimation(const std::string& name, bool loop, int track) {
    // After playAnimationReverse the scale is -1 and would run the new animation backwards; -0.5
    // becomes 0.5. A scale of 0 is left alone, so an animation started after pauseAllAnimation
    // stands still until the scale is raised.
    if (getTimeScale() < 0) setTimeScale(-getTimeScale());
    return setAnimation(track, name, loop);
}

YKSkeletonAnimation::TrackEntry* YKSkeletonAnimation::addAnimation(const std::string& name, bool loop, int track,
                                                                   float delay) {
    // The runtime's overload takes the track first, this class takes the name first.
    return engine::skeleton::SkeletonAnimation::addAnimation(track, name, loop, delay);
}

void YKSkeletonAnimation::stopAnimation(int track) { clearTrack(track); }
void YKSkeletonAnimation::stopAllAnimation() { clearTracks(); }

YKSkeletonAnimation::TrackEntry* YKSkeletonAnimation::playAnimationReverse(const std::string& name, bool loop) {
    TrackEntry* entry = playAnimation(name, loop, 0);
    if (!entry) return nullptr;
    // Reverse play jumps forward to just before the end and then turns time round. A 2 s animation
    // played once advances by 1.99 s; looped, it advances by 19999.99 s, which leaves about 10000
    // passes to run back through.
    const float duration = entry->getAnimation()->getDuration();
    // The jump needs scale 1, since a paused or slowed node would otherwise land elsewhere; the -1
    // may follow only after update(). The scale belongs to the node, not to track 0 alone.
    setTimeScale(1);
    update((loop ? duration * 10000 : duration) - 0.01f);
    setTimeScale(-1);
    return entry;
}

bool YKSkeletonAnimation::isSkeletonAniCompleted(int track) const {
    const TrackEntry* entry = getCurrent(track);
    // An empty track counts as completed.
    if (!entry || !entry->getAnimation()) return true;
    // The loop flag plays no part: at 1.5 s of a 2 s animation this is false, at 2 s true. Reverse
    // play starts just below the duration and moves away from it, so its entry does not count as
    // completed.
    return entry->time >= entry->getAnimation()->getDuration();
}

bool YKSkeletonAnimation::isAnimationLoop(int track) const {
    // A track outside the state's range is reported as not looping before it is looked up.
    if (track < 0 || track >= getState()->getTrackCount()) return false;
    const TrackEntry* entry = getCurrent(track);
    return entry && entry->loop;
}

const sk::Animation* YKSkeletonAnimation::getAnimation(const std::string& name) const {
    // Yields null for an unknown name, which getAnimationEventTime turns into -1.
    return getSkeletonData()->findAnimation(name);
}

const sk::EventData* YKSkeletonAnimation::getEvent(const std::string& name) const {
    return getSkeletonData()->findEvent(name);
}

float YKSkeletonAnimation::getAnimationEventTime(const std::string& animation, const std::string& event,
                                                 const char* text, int timelineIndex) const {
    const sk::Animation* found = getAnimation(animation);
    if (!found) return -1;
    const auto& timelines = found->getTimelines();
    for (int i = 0; i < int(timelines.size()); ++i) {
        // The index counts timelines of every kind, so one that names a timeline without events
        // finds nothing and the result is -1.
        if (timelineIndex != -1 && i != timelineIndex) continue;
        // This check is what makes the cast below valid.
        if (timelines[size_t(i)]->getKind() != sk::Timeline::Kind::Event) continue;
        for (const sk::Event& key : static_cast<const sk::EventTimeline&>(*timelines[size_t(i)]).keys) {
            // The first match in timeline order wins, which need not be the earliest time when
            // several timelines hold the event. A null text accepts any key, while "" accepts only
            // keys whose text is empty.
            if (key.data->name == event && (!text || key.stringValue == text)) return key.time;
        }
    }
    return -1;
}

std::string YKSkeletonAnimation::getPlayingAnimationName(int track) const {
    // Asks the track itself, so an empty track gives ""; getAnimationName reads the record written
    // at Start events instead and does not depend on a current entry.
    const TrackEntry* entry = getCurrent(track);
    return entry && entry->getAnimation() ? entry->getAnimation()->getName() : "";
}

std::string YKSkeletonAnimation::getAnimationName(int track) const {
    auto it = _startedAnimations.find(track);
    return it == _startedAnimations.end() || !it->second ? "" : it->second->getName();
}

void YKSkeletonAnimation::setAnimationMix(const std::string& from, const std::string& to, float duration) {
    setMix(from, to, duration);
}

void YKSkeletonAnimation::setAnimationMix(const char* const* names, int count, float duration) {
    // A null array does nothing. Three different names a, b and c give six calls, a to b and b to
    // a among them, because a mix is set per direction.
    for (int i = 0; names && i < count; ++i) {
        for (int j = 0; j < count; ++j) {
            // Null entries are skipped, and names are compared as text because equal names may sit
            // at different addresses.
            if (i != j && names[i] && names[j] && std::string(names[i]) != names[j]) {
                setMix(names[i], names[j], duration);
            }
        }
    }
}

// The former scale is not remembered: a node running at 0.5 resumes at 1 unless the caller passes
// 0.5 to resumeAllAnimation.
void YKSkeletonAnimation::pauseAllAnimation() { setTimeScale(0); }
void YKSkeletonAnimation::resumeAllAnimation(float scale) { setTimeScale(scale); }
void YKSkeletonAnimation::pauseAnimation(TrackEntry* entry) {
    // Stops this entry through its own scale and leaves the node's scale alone, so
    // resumeAllAnimation does not restart it.
    if (entry) entry->timeScale = 0;
}
void YKSkeletonAnimation::resumeAnimation(TrackEntry* entry, float scale) {
    if (entry) entry->timeScale = scale;
}
void YKSkeletonAnimation::seekAnimation(TrackEntry* entry, float time) {
    if (entry) entry->time = time;
}

void YKSkeletonAnimation::onAnimationStateEvent(int trackIndex, TrackEntry* entry, sk::EventType type,
                                                const sk::Event* event, int loopCount) {
    engine::skeleton::SkeletonAnimation::onAnimationStateEvent(trackIndex, entry, type, event, loopCount);
    if (type == sk::EventType::Start) {
        // The base call above may already have changed the track, so its current entry takes
        // precedence over the one that sent the event, which serves only when the track is empty.
        const TrackEntry* current = getCurrent(trackIndex);
        _startedAnimations[trackIndex] = current ? current->getAnimation() : entry->getAnimation();
    }
}

// --- touch and geometry ------------------------------------------------------------

void YKSkeletonAnimation::setTouchAbleSize(const engine::Size& size) {
    // The anchor is read once, here: 100 x 50 with anchor (0.5, 0.5) gives a rectangle from (-50,
    // -25), and a later anchor change does not move it.
    const engine::Vec2& anchor = getAnchorPoint();
    setCustomizeTouchRect(engine::Rect(-size.width * anchor.x, -size.height * anchor.y, size.width, size.height), true);
}

bool YKSkeletonAnimation::containsTouchLocation(engine::Touch* touch) {
    // A custom rectangle replaces the skeleton's own box completely; without one, a null touch is
    // a miss.
    if (isCustomizeTouchRect()) return YKBase::containsTouchLocation(touch);
    return touch && getContentRectInNode().containsPoint(convertTouchToNodeSpace(touch));
}

engine::Rect YKSkeletonAnimation::getContentRectInNode() {
    // The call must name the base class: this class's getBoundingBox() calls back here for a
    // rotated node and would recurse without end.
    engine::Rect box = engine::skeleton::SkeletonAnimation::getBoundingBox();
    const float sx = getScaleX(), sy = getScaleY();
    // Undoes position and scale to get from the parent's space to the node's. On a mirrored axis
    // the far edge becomes the near one. With scale -2 and position 100, a box from 40 to 120 goes
    // to 120, then 20, then -20, and ends at -10 with width 40.
    if (sx < 0) box.origin.x += box.size.width;
    if (sy < 0) box.origin.y += box.size.height;
    box.origin.x -= getPositionX();
    box.origin.y -= getPositionY();
    if (sx < 0) box.origin.x = -box.origin.x;
    if (sy < 0) box.origin.y = -box.origin.y;
    // A zero scale cannot be divided out, so that axis keeps its undivided values.
    if (sx != 0) {
        box.origin.x /= std::fabs(sx);
        box.size.width /= std::fabs(sx);
    }
    if (sy != 0) {
        box.origin.y /= std::fabs(sy);
        box.size.height /= std::fabs(sy);
    }
    return box;
}

engine::Rect YKSkeletonAnimation::getBoundingBox() const {
    // For a rotated node the unrotated rectangle is taken in node space and sent through the whole
    // node transform, giving the upright box around it. The const_cast is needed because
    // getContentRectInNode() is not const, though it only reads the node.
    if (getRotationSkewX() != 0) {
        return engine::RectApplyAffineTransform(const_cast<YKSkeletonAnimation*>(this)->getContentRectInNode(),
                                                getNodeToParentAffineTransform());
    }
    return engine::skeleton::SkeletonAnimation::getBoundingBox();
}

// Measured in the parent's space, so the node's scale is included.
engine::Size YKSkeletonAnimation::getContentScaleSize() { return getBoundingBox().size; }

engine::Rect YKSkeletonAnimation::getContentRectInWorld() {
    engine::Node* parent = getParent();
    const engine::Rect box = getBoundingBox();
    // The box already includes this node's own transform, so only the parent's is applied; without
    // a parent it is returned as it stands.
    return parent ? engine::RectApplyAffineTransform(box, parent->getNodeToWorldAffineTransform()) : box;
}

// --- clones ---------------------------------------------------------------------------

YKBase* YKSkeletonAnimation::clone(bool withTouch, bool plainNodes) {
    YKSkeletonAnimation* copy = nullptr;
    // The source of the data decides how the copy gets it: from the same record, from the recorded
    // files through the cache, or by sharing the data itself.
    if (_record) {
        copy = createWithData(_record.get());
        if (copy) {
            copy->_skeletonDataFile = _skeletonDataFile;
            copy->_atlasFile = _atlasFile;
        }
    } else if (_ownsSkeletonData) {
        copy = createWithFile(_skeletonDataFile, _atlasFile, 1.0f);
    } else {
        // Passing on the same owner keeps the borrowed data alive for the copy, even if this node
        // goes first.
        copy = createShowing(getSkeletonData(), getDataOwner());
        if (copy) {
            copy->_skeletonDataFile = _skeletonDataFile;
            copy->_atlasFile = _atlasFile;
        }
    }
    if (!copy) return nullptr;
    copyProperties(this, copy, withTouch);
    copy->setOpacity(getOpacity());
    copy->setColor(getColor());
    // Children are copied here only; cloneWithSkeletonData leaves them out.
    cloneSubNodes(this, copy, withTouch, plainNodes);
    return copy;
}

YKBase* YKSkeletonAnimation::cloneWithSkeletonData(bool withTouch, bool) {
    // Shares the data even when this node parsed it itself, so the copy's _ownsSkeletonData stays
    // false.
    YKSkeletonAnimation* copy = createShowing(getSkeletonData(), getDataOwner());
    if (!copy) return nullptr;
    // With the record handed over, a later clone() of the copy can use its record branch.
    copy->_record = _record;
    copy->_skeletonDataFile = _skeletonDataFile;
    copy->_atlasFile = _atlasFile;
    // Without withTouch the copy keeps its default opacity and colour too, unlike in clone(),
    // which sets both in either case.
    if (withTouch) {
        copyProperties(this, copy, withTouch);
        copy->setOpacity(getOpacity());
        copy->setColor(getColor());
    }
    return copy;
}
