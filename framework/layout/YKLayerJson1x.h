#pragma once

#include <map>
#include <memory>
#include <string>

#include "YKJsonAnimation.h"
#include "YKLayerJson.h"

namespace engine {
class Action;
class ActionInterval;
} // namespace engine

struct PreloadJsonResourceInfo;

// The layout layer of the older 1.x generation: a "widgetTree" of widgets
// (each a "classname", an "options" object and "children"), optional sprite
// sheets, and named animations of per-node key frames. The animations become
// engine actions when the file is read and are played and stopped by name.
// Children are placed relative to their parent's anchor point. Main thread
// only, except the preload walkers.
class YKLayerJson1x : public YKLayerJson {
public:
    // Autoreleased; null when the file cannot be read.
    static YKLayerJson1x* create(const std::string& file);

    // False (one log line) when the root's "widgetTree" is not an object.
    bool initFromJson(const engine::json::Item* root, const std::string& file) override;
    engine::Node* createJsonNodeByType(const std::string& name, int kind, const std::string& file1,
                                       const std::string& file2, bool horizontal) override;

    // --- the walk -------------------------------------------------------------
    // The kind from "classname" (0 for any other).
    static int getJsonNodeType(const engine::json::Item* widget);
    // The "path" of the file object under key, or null.
    static const char* getJsonOptionsPath(const engine::json::Item* options, const char* key);
    // Makes and reads a child widget; null when it is skipped or dropped.
    engine::Node* createAndReadJsonNode(const engine::json::Item* widget);
    // Reads the widget's options into node, then its children.
    engine::Node* readJsonNode(const engine::json::Item* widget, engine::Node* node);
    // The kind's options, then the common ones, and the registration.
    engine::Node* readJsonNodeOptions(const engine::json::Item* options, engine::Node* node, int kind);

    // --- animations -------------------------------------------------------------
    void readAllJsonAnimation(const engine::json::Item* animation);
    void readJsonAnimation(const engine::json::Item* entry);
    // The node's key frames as one action (tagged with the entry's
    // "ActionTag"); null without frames. Raises duration to the last frame's time.
    engine::Action* readJsonNodeAnimation(engine::Node* node, const engine::json::Item* entry, bool loop,
                                          float unitTime, float& duration);
    // One key frame: move, rotate, scale and fade together over d seconds,
    // eased by its "tweenType".
    engine::ActionInterval* readJsonNodeAnimationFrame(engine::Node* node, const engine::json::Item* frame, float d);
    // The ease of a 1.x "tweenType" as an engine tween type (linear for the gaps).
    static int easeTypeOfTween(int tweenType);

    // Plays the named animation; loop, target and callback have no effect
    // (the loop was fixed when the file was read). Always null.
    YKActionTimeline* playAnimation(const std::string& name, bool stopOthers = true, bool loop = false,
                                    engine::Node* target = nullptr,
                                    const AnimationCallback& callback = nullptr) override;
    // Plays every animation, in name order. Always null.
    YKActionTimeline* playAllAnimation(bool stopOthers = true, bool loop = false, engine::Node* target = nullptr,
                                       const AnimationCallback& callback = nullptr) override;
    virtual void stopAnimation(const std::string& name);
    void stopAllAnimation() override;
    float getAnimationDuration(const std::string& name) override;
    virtual bool isAnimationLoop(const std::string& name);
    virtual bool isAnimationPlaying(const std::string& name);
    // The named animation, or null.
    const YKJsonAnimation* getJsonAnimation(const std::string& name) const;
    bool isSpriteSheet() const { return _spriteSheet; }

    // --- preload walkers (any thread; they fill only the result) ---------------
    static void parseJsonPreloadRoot(PreloadJsonResourceInfo* result, const engine::json::Item* root);
    static void parseJsonPreloadNode(const engine::json::Item* widget, PreloadJsonResourceInfo* result,
                                     bool skipPictures);

protected:
    friend class engine::Creation;
    YKLayerJson1x() = default;

private:
    // Registers the sprite sheets the root lists; false when it lists none.
    bool loadSpriteSheets(const engine::json::Item* root, const std::string& file);
    engine::Node* readImageOptions(const engine::json::Item* options, engine::Node* node);
    engine::Node* readButtonOptions(const engine::json::Item* options, engine::Node* node);
    engine::Node* readPanelOptions(const engine::json::Item* options, engine::Node* node);
    engine::Node* readScrollOptions(const engine::json::Item* options, const std::string& name, int kind);
    engine::Node* readLabelOptions(const engine::json::Item* options, engine::Node* node);
    engine::Node* readSkeletonOptions(const engine::json::Item* options, const std::string& name);
    engine::Node* readBMFontOptions(const engine::json::Item* options, engine::Node* node);
    void readCommonOptions(const engine::json::Item* options, engine::Node* node);
    // Loads a picture as a sprite-frame name or a file, by the sheet flag.
    void loadPicture(engine::Node* node, const std::string& path);

    bool _spriteSheet = false;
    std::map<std::string, std::unique_ptr<YKJsonAnimation>> _animations;
};
