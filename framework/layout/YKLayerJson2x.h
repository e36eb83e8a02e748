#pragma once

#include <string>

#include "YKActionTimeline.h"
#include "YKLayerJson.h"
#include "engine/base/BlendFunc.h"
#include "engine/base/Color.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"
#include "engine/nodes/Label.h"

struct PreloadJsonResourceInfo;

// The layout layer of the 2.x generation: a tree of node entries under
// "Content" "Content" "ObjectData", each added under its parent (local z 10,
// 20, ... in file order), registered under its "Name" and given its general
// properties after the options of its kind, plus an optional timeline
// animation (the layer's prototype; every play runs a clone of it). Each kind
// is read by its own virtual operation, so that a derived reader can restyle
// some kinds while the rest of the reading stays the same.
class YKLayerJson2x : public YKLayerJson {
public:
    // Tag of a panel's background in its protected node.
    static constexpr int BACKGROUND_TAG = 32020;

    // Autoreleased; null when the file cannot be read.
    static YKLayerJson2x* create(const std::string& file);

    bool initFromJson(const engine::json::Item* root, const std::string& file) override;
    engine::Node* createJsonNodeByType(const std::string& name, int kind, const std::string& file1,
                                       const std::string& file2, bool horizontal) override;

    // --- the walk -----------------------------------------------------------
    // The kind from "ctype" (0 without one).
    static int getJsonNodeType(const engine::json::Item* entry);
    // Makes and reads a child entry; null when it is skipped or dropped.
    engine::Node* createAndReadJsonNode(const engine::json::Item* entry, int* kind);
    // Reads the entry's options into node, then its children.
    engine::Node* readJsonNode(const engine::json::Item* entry, engine::Node* node);
    // The kind's options, name, general options and registration.
    engine::Node* readJsonNodeOptions(const engine::json::Item* entry, engine::Node* node, int* kind);

    // --- kind readers ---------------------------------------------------------
    virtual void readJsonNodeOptionsGeneral(const engine::json::Item* entry, engine::Node* node, int kind);
    virtual engine::Node* readJsonNodeOptionsLayer(const engine::json::Item* entry, engine::Node* node);
    virtual engine::Node* readJsonNodeOptionsSprite(const engine::json::Item* entry, engine::Node* node);
    virtual engine::Node* readJsonNodeOptionsImageView(const engine::json::Item* entry, engine::Node* node);
    virtual engine::Node* readJsonNodeOptionsButton(const engine::json::Item* entry, engine::Node* node);
    virtual engine::Node* readJsonNodeOptionsParticle(const engine::json::Item* entry, const std::string& name);
    virtual engine::Node* readJsonNodeOptionsSpine(const engine::json::Item* entry, const std::string& name);
    virtual engine::Node* readJsonNodeOptionsLabel(const engine::json::Item* entry, engine::Node* label);
    virtual engine::Node* readJsonNodeOptionsBMFont(const engine::json::Item* entry, engine::Node* label);
    virtual engine::Node* readJsonNodeOptionsScrollLayer(const engine::json::Item* entry, const std::string& name,
                                                         int kind);
    virtual engine::Node* readJsonNodeOptionsTMXTiledMap(const engine::json::Item* entry, const std::string& name);
    virtual engine::Node* readJsonNodeOptionsLayerJson(const engine::json::Item* entry, engine::Node* node);

    // --- value parsers (any thread) ---------------------------------------------
    // "R", "G", "B" (255 when absent, modulo 256); white for a null object.
    static engine::Color3B parseJsonColor(const engine::json::Item* object);
    // The "Path" text, or null.
    static const char* parseJsonFilePath(const engine::json::Item* object);
    // "Src" (1) and "Dst" (771).
    static engine::BlendFunc parseJsonBlendFunc(const engine::json::Item* object);
    static engine::TextHAlignment parseJsonTextHAlignment(const engine::json::Item* entry);
    static engine::TextVAlignment parseJsonTextVAlignment(const engine::json::Item* entry);
    // The number cut to two decimals toward zero; def when absent, 0 when not a number.
    static float Json_getFloatRound2(const engine::json::Item* item, const char* key, float def);
    // The number's decimal value cut to two decimals toward zero.
    static float round2(double value);
    static engine::Vec2 parseJsonPosition(const engine::json::Item* object);
    static engine::Size parseJsonSize(const engine::json::Item* object, bool* present);
    static engine::Vec2 parseJsonScale(const engine::json::Item* object);
    static engine::Vec2 parseJsonAnchorPoint(const engine::json::Item* object);

    // --- animation (the layer's timeline is the prototype) -----------------------
    YKActionTimeline* playAllAnimation(bool stopOthers = true, bool loop = false, engine::Node* target = nullptr,
                                       const AnimationCallback& callback = nullptr) override;
    YKActionTimeline* playAnimation(const std::string& name, bool stopOthers = true, bool loop = false,
                                    engine::Node* target = nullptr,
                                    const AnimationCallback& callback = nullptr) override;
    // Plays only the timelines that have key frames in the animation's range.
    YKActionTimeline* playAnimationOnly(const std::string& name, bool stopOthers = true, bool loop = false,
                                        engine::Node* target = nullptr,
                                        const AnimationCallback& callback = nullptr) override;
    // As playAnimationOnly, also dropping the key frames outside the range.
    YKActionTimeline* playAnimationFramesOnly(const std::string& name, bool stopOthers = true, bool loop = false,
                                              engine::Node* target = nullptr,
                                              const AnimationCallback& callback = nullptr) override;
    virtual YKActionTimeline* playAnimationFramesOnly(const std::string& name, bool stopOthers, bool loop,
                                                      engine::Node* target, const AnimationCallback& callback,
                                                      bool trimFrames);
    // Plays every timeline on node, its position key frames shifted by node's position.
    YKActionTimeline* playAnimationRelative(engine::Node* node, const std::string& name, bool stopOthers = true,
                                            bool loop = false, const AnimationCallback& callback = nullptr) override;
    // Stops every timeline running on the layer itself.
    void stopAllAnimation() override;
    float getAnimationDuration(const std::string& name) override;
    YKActionTimeline* getActionTimeline() override { return _timeline.get(); }

    // --- preload walkers (any thread; they fill only the result) ---------------
    static void parseJsonPreloadRoot(PreloadJsonResourceInfo* result, const engine::json::Item* root);
    static void parseJsonPreloadNode(const engine::json::Item* entry, PreloadJsonResourceInfo* result,
                                     bool skipPictures);
    static void parseJsonPreloadNodeFilePath(const engine::json::Item* entry, const char* key,
                                             PreloadJsonResourceInfo* result, bool skipPictures);
    static void parseJsonPreloadNodeAnimations(const engine::json::Item* timelines, PreloadJsonResourceInfo* result);

protected:
    friend class engine::Creation;
    YKLayerJson2x() = default;

private:
    // The first steps of every play: null without prototype; else stops the
    // others when asked and returns a clone tagged as a layout timeline.
    YKActionTimeline* startPlay(bool stopOthers);
    // Runs the clone on the target (or the layer) and hands it to the callback.
    void runPlay(YKActionTimeline* clone, engine::Node* target, const AnimationCallback& callback);

    engine::RefPtr<YKActionTimeline> _timeline;
};
