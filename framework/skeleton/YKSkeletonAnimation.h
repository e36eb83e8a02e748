#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "framework/nodes/YKFrameworkNode.h"
#include "framework/skeleton/YKSkeletonData.h"

namespace engine {
class Image;
class Texture2D;
class Touch;
namespace skeleton {
class Animation;
class Atlas;
class AttachmentLoader;
class RegionAttachment;
struct EventData;
} // namespace skeleton
} // namespace engine

// The framework's skeleton node: the runtime's animated skeleton with the
// YKBase mixin, so it can be clicked, dragged and faded like any framework
// node. It adds named-animation helpers (play, queue, reverse, mix, pause),
// slot and bone geometry, slot opacity fades, nodes that follow a bone, and
// replacing a slot's picture by another texture at run time. Data comes
// from the skeleton data cache (shared) or from files it parses itself
// (owned). Track 0 unless said otherwise. Main thread only.
class YKSkeletonAnimation : public YKFrameworkNode<engine::skeleton::SkeletonAnimation> {
public:
    using TrackEntry = engine::skeleton::TrackEntry;
    using Slot = engine::skeleton::Slot;
    using Bone = engine::skeleton::Bone;

    // --- creation (all autoreleased, null on failure) ---------------------
    // Shows runtime data owned elsewhere; when the data belongs to a record
    // of the skeleton data cache, that record is kept alive meanwhile.
    static YKSkeletonAnimation* createWithData(const engine::skeleton::SkeletonData* data);
    // Shows the record's data and retains the record.
    static YKSkeletonAnimation* createWithData(YKSkeletonData* record);
    // Parses the JSON file with the caller's atlas and the scale; owns the data.
    static YKSkeletonAnimation* createWithFile(const std::string& jsonFile, engine::skeleton::Atlas* atlas,
                                               float scale);
    // Through the cache (the scale is not applied, the file names are not recorded).
    static YKSkeletonAnimation* createWithFile(const std::string& jsonFile, const std::string& atlasFile, float scale);
    // base + ".json" and base + ".atlas", through the cache.
    static YKSkeletonAnimation* createWithFile(const std::string& basePath, float scale);
    // Parses both files itself, owns the data and records both file names.
    static YKSkeletonAnimation* createFromFiles(const std::string& jsonFile, const std::string& atlasFile, float scale);
    ~YKSkeletonAnimation() override;

    void setSkeletonDataFile(const std::string& file) { _skeletonDataFile = file; }
    void setAtlasFile(const std::string& file) { _atlasFile = file; }
    const std::string& getSkeletonDataFile() const { return _skeletonDataFile; }
    const std::string& getAtlasFile() const { return _atlasFile; }
    bool isOwnsSkeletonData() const { return _ownsSkeletonData; }
    YKSkeletonData* getSkeletonDataRecord() const { return _record.get(); }

    // --- animations -----------------------------------------------------------
    // A negative node time scale is made positive first.
    TrackEntry* playAnimation(const std::string& name, bool loop, int track = 0);
    using engine::skeleton::SkeletonAnimation::addAnimation;
    TrackEntry* addAnimation(const std::string& name, bool loop, int track = 0, float delay = 0);
    void stopAnimation(int track = 0);
    void stopAllAnimation();
    // Starts just before the end (0.01 s) and runs backwards.
    TrackEntry* playAnimationReverse(const std::string& name, bool loop);
    bool isSkeletonAniCompleted(int track = 0) const;
    bool isAnimationLoop(int track = 0) const;
    const engine::skeleton::Animation* getAnimation(const std::string& name) const;
    const engine::skeleton::EventData* getEvent(const std::string& name) const;
    // The time of the first key of the named event (and text, when given) in
    // the animation's event timelines (timelineIndex -1: all of them, else
    // only the timeline of that index); -1 when not found.
    float getAnimationEventTime(const std::string& animation, const std::string& event, const char* text = nullptr,
                                int timelineIndex = -1) const;
    std::string getPlayingAnimationName(int track = 0) const;
    // The animation last started on the track, or "".
    std::string getAnimationName(int track = 0) const;
    void setAnimationMix(const std::string& from, const std::string& to, float duration);
    // The same mix for every ordered pair of two different names.
    void setAnimationMix(const char* const* names, int count, float duration);
    void pauseAllAnimation();
    void resumeAllAnimation(float scale = 1.0f);
    void pauseAnimation(TrackEntry* entry);
    void resumeAnimation(TrackEntry* entry, float scale = 1.0f);
    void seekAnimation(TrackEntry* entry, float time);

    // --- slots and bones (the bone "root" is the skeleton's root) -------------
    // The bone's origin in normalised coordinates of the slot's picture.
    engine::Vec2 getSlotAnchorPoint(const Slot* slot) const;
    engine::Vec2 getSlotAnchorPoint(const std::string& slotName) const;
    void getSlotInfo(const Slot* slot, engine::Vec2* anchor, engine::Vec2* position, engine::Size* size,
                     float* rotation) const;
    void getSlotInfo(const std::string& slotName, engine::Vec2* anchor, engine::Vec2* position, engine::Size* size,
                     float* rotation) const;
    engine::Vec2 getSlotPosition(const Slot* slot) const;
    engine::Vec2 getSlotPosition(const std::string& slotName) const;
    engine::Vec2 getSlotWorldPosition(const std::string& slotName) const;
    engine::Vec2 getBonePosition(const Bone* bone) const;
    engine::Vec2 getBonePosition(const std::string& boneName) const;
    engine::Vec2 getBoneWorldPosition(const std::string& boneName) const;

    void setSlotOpacity(const std::string& slotName, uint8_t opacity);
    // 255 when there is no such slot.
    int getSlotOpacity(const std::string& slotName) const;
    void slotFadeTo(const std::string& slotName, float duration, uint8_t target);
    void slotFadeIn(const std::string& slotName, float duration) { slotFadeTo(slotName, duration, 255); }
    void slotFadeOut(const std::string& slotName, float duration) { slotFadeTo(slotName, duration, 0); }
    void stopSlotFadeTo(const std::string& slotName);
    void clearSlotFadeTo();
    bool isSlotFading(const std::string& slotName) const;

    // Every frame the node follows the bone: position (plus offset), and
    // optionally rotation and scale. The node is retained while bound.
    bool bindNodeToBone(engine::Node* node, const std::string& boneName, const engine::Vec2& offset,
                        bool followRotation, float rotationOffset, bool followScale, float scaleFactor);
    // Follows a region attachment of the slot (the named one, else the one
    // shown, else the setup one), whose geometry is taken at binding.
    bool bindNodeToSlotAttachment(engine::Node* node, const std::string& slotName, const char* attachmentName,
                                  bool followRotation, bool followScale, const engine::Vec2& offset,
                                  float rotationOffset, float scaleFactor);
    bool bindNodeToSlotAttachment(engine::Node* node, const std::string& slotName, bool followRotation,
                                  bool followScale, const engine::Vec2& offset, float rotationOffset,
                                  float scaleFactor);
    void removeBindNode(engine::Node* node);

    // --- slot pictures ----------------------------------------------------------
    // Shows the whole texture (from the named-texture registry, else the
    // texture cache) in the slot, with the geometry of the slot's setup
    // attachment; flip turns it upside down. A call that cannot make the
    // picture changes nothing.
    void setSlotTexture(const std::string& slotName, const std::string& textureFile, const std::string& format,
                        bool flip);
    void setSlotTexture(const std::string& slotName, engine::Texture2D* texture, bool flip);
    // Disposes the slot's replacement and leaves the slot without attachment.
    void clearSlotTexture(const std::string& slotName);
    // When the slot shows a replacement picture: disposes it (the slot then
    // shows nothing).
    void disposeSlotAttachment(Slot* slot);
    // Overwrites the pixels of the attachment's atlas region in its page
    // texture (shared by every node showing that atlas); null: transparent.
    bool setSlotAttachmentTexture(const std::string& slotName, const char* attachmentName, engine::Image* image);
    bool setSlotAttachmentTexture(const std::string& slotName, const char* attachmentName,
                                  const std::string& imageFile);

    // --- touch and geometry -------------------------------------------------------
    // Touches hit a w x h rectangle placed by the anchor point.
    void setTouchAbleSize(const engine::Size& size);
    bool containsTouchLocation(engine::Touch* touch) override;
    engine::Rect getContentRectInNode() override;
    engine::Rect getBoundingBox() const override;
    engine::Size getContentScaleSize() override;
    engine::Rect getContentRectInWorld() override;

    YKBase* clone(bool withTouch, bool plainNodes) override;
    // A node showing the same runtime data (kept alive while shown).
    virtual YKBase* cloneWithSkeletonData(bool withTouch, bool unused);

    void loadSpriteTexture(bool) override {}
    void unloadSpriteTexture() override {}
    void loadSpriteTextureAddSuffix(const char*, const char*, bool) override {}
    void loadSpriteTextureRemoveSuffix(const char*, bool) override {}
    int getYKInstanceType() const override { return TYPE_SKELETON; }

    void update(float dt) override;
    void onAnimationStateEvent(int trackIndex, TrackEntry* entry, engine::skeleton::EventType type,
                               const engine::skeleton::Event* event, int loopCount) override;

protected:
    friend class engine::Creation;
    YKSkeletonAnimation() = default;

private:
    struct Binding {
        engine::RefPtr<engine::Node> node;
        Bone* bone = nullptr;
        engine::Vec2 offset;
        bool followRotation = false;
        float rotationOffset = 0;
        bool followScale = false;
        float scaleFactor = 1;
        // Geometry of the attachment followed (bound to a slot attachment).
        bool toAttachment = false;
        float attachmentX = 0, attachmentY = 0, attachmentRotation = 0;
        float attachmentScaleX = 1, attachmentScaleY = 1;
    };
    struct Fade {
        Slot* slot;
        float speed;  // alpha per second
        float target; // 0 to 1
    };
    struct Replacement {
        std::unique_ptr<engine::skeleton::Atlas> atlas;
        std::unique_ptr<engine::skeleton::RegionAttachment> attachment;
        std::unique_ptr<engine::skeleton::AttachmentLoader> loader;
    };

    // A node showing the data, keeping `owner` alive.
    static YKSkeletonAnimation* createShowing(const engine::skeleton::SkeletonData* data, engine::Ref* owner);
    Bone* rootBone() const;
    engine::Vec2 rootPosition() const;
    const engine::skeleton::Attachment* slotAttachment(const Slot* slot, const char* attachmentName) const;
    void updateBindings();
    void updateFades(float dt);

    bool _ownsSkeletonData = false;
    engine::RefPtr<YKSkeletonData> _record;
    std::string _skeletonDataFile;
    std::string _atlasFile;
    std::vector<Replacement> _replaced;
    std::vector<Binding> _bindings;
    std::vector<Fade> _fades;
    std::map<int, const engine::skeleton::Animation*> _startedAnimations;
};
