#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/renderer/QuadCommand.h"
#include "engine/scene/Node.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Skeleton.h"

namespace engine::skeleton {

class Atlas;
class SkeletonAssets;
class SkeletonData;

// The animated skeleton node: a skeleton instance over shared data, its
// animation state, drawing through the renderer (consecutive slots with the
// same texture and blend share one quad command) and a bounding box.
// Skeleton coordinates are the node's own space. update(dt), run every frame
// once the node is on stage, advances and applies the animations and
// recomputes the world transforms. Main thread only; the data it shows may
// have been built on a worker.
class SkeletonAnimation : public Node {
public:
    using EntryListener = std::function<void(TrackEntry* entry)>;
    using CompleteListener = std::function<void(TrackEntry* entry, int loopCount)>;
    using EventListener = std::function<void(TrackEntry* entry, const Event* event)>;

    // Shows data owned elsewhere; `owner`, when given, is retained for as
    // long as the node shows the data.
    static SkeletonAnimation* createWithData(const SkeletonData* data, Ref* owner = nullptr);
    // Parses the JSON file with an atlas owned by the caller (which must
    // outlive the node and its copies) at the given scale.
    static SkeletonAnimation* createWithJsonFile(const std::string& jsonFile, Atlas* atlas, float scale = 1.0f);
    // Parses both files; the node owns what it parsed.
    static SkeletonAnimation* createWithJsonFile(const std::string& jsonFile, const std::string& atlasFile,
                                                 float scale = 1.0f);
    ~SkeletonAnimation() override;

    Skeleton* getSkeleton() const { return _skeleton.get(); }
    AnimationState* getState() const { return _state.get(); }
    const SkeletonData* getSkeletonData() const { return _data; }
    // What keeps the data alive for this node (null when owned elsewhere);
    // a node showing the same data may retain it too.
    Ref* getDataOwner() const { return _owner.get(); }

    // --- animations ---------------------------------------------------------
    // Null for an unknown animation.
    TrackEntry* setAnimation(int trackIndex, const std::string& name, bool loop);
    TrackEntry* addAnimation(int trackIndex, const std::string& name, bool loop, float delay = 0);
    TrackEntry* getCurrent(int trackIndex = 0) const;
    void clearTracks();
    void clearTrack(int trackIndex = 0);
    // False when either animation is not found.
    bool setMix(const std::string& from, const std::string& to, float duration);
    // Multiplies every track's time step; negative values play backwards.
    void setTimeScale(float scale);
    float getTimeScale() const;

    // --- pose ---------------------------------------------------------------
    Bone* findBone(const std::string& name) const;
    Slot* findSlot(const std::string& name) const;
    bool setSkin(const std::string& name);
    const Attachment* getAttachment(const std::string& slotName, const std::string& attachmentName) const;
    bool setAttachment(const std::string& slotName, const std::string& attachmentName);
    void setToSetupPose();
    void setBonesToSetupPose();
    void setSlotsToSetupPose();
    void updateWorldTransform();

    // --- notifications (state-wide, and per entry) ---------------------------
    void setStartListener(EntryListener listener) { _startListener = std::move(listener); }
    void setEndListener(EntryListener listener) { _endListener = std::move(listener); }
    void setCompleteListener(CompleteListener listener) { _completeListener = std::move(listener); }
    void setEventListener(EventListener listener) { _eventListener = std::move(listener); }
    void setTrackStartListener(TrackEntry* entry, EntryListener listener);
    void setTrackEndListener(TrackEntry* entry, EntryListener listener);
    void setTrackCompleteListener(TrackEntry* entry, CompleteListener listener);
    void setTrackEventListener(TrackEntry* entry, EventListener listener);
    // Every notification of the state; calls the state-wide listeners.
    virtual void onAnimationStateEvent(int trackIndex, TrackEntry* entry, EventType type, const Event* event,
                                       int loopCount);
    // Every notification of an entry; calls that entry's listeners.
    virtual void onTrackEntryEvent(int trackIndex, TrackEntry* entry, EventType type, const Event* event,
                                   int loopCount);

    // --- node -----------------------------------------------------------------
    void update(float dt) override;
    void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override;
    // The shown region attachments' bounds in the parent's space.
    Rect getBoundingBox() const override;
    // The same in the node's (skeleton) space.
    Rect getSkeletonBounds() const;

protected:
    friend class engine::Creation;
    SkeletonAnimation() = default;
    bool initWithData(const SkeletonData* data, Ref* owner);
    bool initWithJsonFile(const std::string& jsonFile, Atlas* atlas, float scale);
    bool initWithJsonFile(const std::string& jsonFile, const std::string& atlasFile, float scale);

private:
    struct EntryListeners {
        EntryListener start, end;
        CompleteListener complete;
        EventListener event;
    };
    // The entry's own listeners, kept in the entry; null for a null entry.
    static EntryListeners* listenersOf(TrackEntry* entry);
    // Routes the entry's notifications to onTrackEntryEvent.
    TrackEntry* adopt(TrackEntry* entry);

    RefPtr<Ref> _owner;
    const SkeletonData* _data = nullptr;
    std::unique_ptr<AnimationStateData> _stateData;
    std::unique_ptr<AnimationState> _state;
    std::unique_ptr<Skeleton> _skeleton;

    EntryListener _startListener, _endListener;
    CompleteListener _completeListener;
    EventListener _eventListener;

    // Consecutive quads drawn with one texture and blend.
    struct DrawRun {
        Texture2D* texture;
        BlendFunc blend;
        size_t first, count;
    };
    std::vector<DrawRun> _runs;
    std::vector<V3F_C4B_T2F_Quad> _quads;
    std::vector<std::unique_ptr<QuadCommand>> _commands;
};

} // namespace engine::skeleton
