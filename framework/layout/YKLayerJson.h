#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "JsonNodeType.h"
#include "framework/base/YKBase.h"
#include "framework/nodes/YKLayer.h"
#include "engine/base/CreateAutoreleased.h"
#include "engine/base/RefPtr.h"
#include "engine/json/Json.h"

namespace engine {
class Label;
class ParticleSystemQuad;
class TMXTiledMap;
} // namespace engine

class YKActionTimeline;
class YKButton;
class YKScrollLayer;
class YKSkeletonAnimation;
class YKSprite;
class YKSpriteImageView;

// The base of every layer built from a layout file exported by the UI
// editor. It keeps a registry of the nodes it created under the names the
// file gives them (exact comparison, first match, names may repeat; the
// registry holds a reference to each node, so an entry never outlives its
// node), creates nodes by kind for its readers and declares the animation
// interface the readers implement. Member keys of layout files are matched
// without regard to letter case. Main thread only, except the static parsing
// helpers, which touch no shared state.
class YKLayerJson : public YKLayer {
public:
    // Receives the running timeline before it starts playing.
    using AnimationCallback = std::function<void(YKActionTimeline*)>;

    // The action tag of every layout timeline.
    static constexpr int ACTION_TIMELINE_TAG = 32019;

    // Reads the file and builds the layer with the reader of its generation;
    // null when the file is missing, not JSON or cannot be read.
    static YKLayerJson* create(const std::string& file);

    // --- parsing helpers (any thread) ---------------------------------
    // The bytes of the file found through the engine's search paths ("" when missing).
    static std::string readJsonFileData(const std::string& file);
    // The parsed file; null when it is missing, empty or not valid JSON.
    static engine::json::Tree readJsonFromFile(const std::string& file);
    static void disposeJson(engine::json::Tree& tree) { tree.reset(); }
    // The index-th child (a negative index gives the first); null past the end.
    static engine::json::Item* Json_getItemAt(const engine::json::Item* item, int index);
    // True only for the literal true; def when the member is absent.
    static bool Json_getBool(const engine::json::Item* item, const char* key, bool def);
    // Whether the root is of the 1.x generation (has "widgetTree").
    static bool isJson1x(const engine::json::Item* root);

    // --- creation by kind and animation, per reader ------------------------
    virtual engine::Node* createJsonNodeByType(const std::string& name, int kind, const std::string& file1,
                                               const std::string& file2, bool horizontal);
    // Called after a node and all its children were read.
    virtual void readJsonNodeCompleted(const std::string& name, engine::Node* node) {}
    virtual YKActionTimeline* playAllAnimation(bool stopOthers = true, bool loop = false,
                                               engine::Node* target = nullptr,
                                               const AnimationCallback& callback = nullptr) = 0;
    virtual YKActionTimeline* playAnimation(const std::string& name, bool stopOthers = true, bool loop = false,
                                            engine::Node* target = nullptr,
                                            const AnimationCallback& callback = nullptr) = 0;
    virtual YKActionTimeline* playAnimationOnly(const std::string& name, bool stopOthers = true, bool loop = false,
                                                engine::Node* target = nullptr,
                                                const AnimationCallback& callback = nullptr) {
        return nullptr;
    }
    virtual YKActionTimeline* playAnimationFramesOnly(const std::string& name, bool stopOthers = true,
                                                      bool loop = false, engine::Node* target = nullptr,
                                                      const AnimationCallback& callback = nullptr) {
        return nullptr;
    }
    virtual YKActionTimeline* playAnimationRelative(engine::Node* node, const std::string& name, bool stopOthers = true,
                                                    bool loop = false, const AnimationCallback& callback = nullptr) {
        return nullptr;
    }
    virtual void stopAllAnimation() = 0;
    // Seconds the named animation (or, for "", the whole timeline) lasts.
    virtual float getAnimationDuration(const std::string& name) = 0;
    virtual YKActionTimeline* getActionTimeline() { return nullptr; }
    // Reads the file into this layer (again) through initFromJson; false when
    // the file is missing, not JSON, being read already or cannot be read.
    virtual bool initFromJsonFile(const std::string& file);
    // Stores the file name and empties the layer (children and registry).
    virtual bool initFromJson(const engine::json::Item* root, const std::string& file);

    // --- registry -------------------------------------------------------
    const std::string& getJsonFileName() const { return _jsonFileName; }
    int getSubNodeCount() const { return static_cast<int>(_entries.size()); }
    // Index of the first entry of exactly that name, or -1.
    int getSubNodeIndexByKey(const std::string& key) const;
    // Name of the first entry holding node, or null.
    const char* getSubKeyByNode(const engine::Node* node) const;
    const char* getSubKeyByIndex(int index) const;
    engine::Node* getSubNodeByIndex(int index) const;
    engine::Node* getSubNode(const std::string& key) const { return getSubNodeByIndex(getSubNodeIndexByKey(key)); }
    YKBase* getSubBase(const std::string& key) const;
    YKSprite* getSubSprite(const std::string& key) const;
    YKSpriteImageView* getSubImageView(const std::string& key) const;
    YKLayer* getSubLayer(const std::string& key) const;
    YKButton* getSubButton(const std::string& key) const;
    engine::Label* getSubLabel(const std::string& key) const;
    YKScrollLayer* getSubScrollLayer(const std::string& key) const;
    engine::ParticleSystemQuad* getSubParticle(const std::string& key) const;
    YKLayerJson* getSubLayerJson(const std::string& key) const;
    engine::TMXTiledMap* getSubTMXTiledMap(const std::string& key) const;
    YKSkeletonAnimation* getSubSkeleton(const std::string& key) const;

    // Appends the pair (no check for an existing name).
    void addSubNode(const std::string& key, engine::Node* node);
    // The first entry of that name holds node now (the scene graph is not touched).
    void setSubNode(const std::string& key, engine::Node* node);
    // Takes the first entry of that name out of the scene and the registry.
    void removeSubNode(const std::string& key, bool cleanup = true);
    // Puts node in the place (parent, z, tag, name) of the first entry of that name.
    void replaceSubNode(const std::string& key, engine::Node* node, bool copyProperties = true);
    // Wires a click on the named framework node; effect 0: no press look,
    // 1: the default press look, other: unchanged. Null without such a node.
    YKBase* setSubNodeOnClick(const std::string& key, const YKBase::TouchCallback& callback, int effect = 1,
                              int touchPriority = 0, bool swallow = true);

protected:
    YKLayerJson() = default;

    // The create() of every reader: a new Layer reading the file; autoreleased,
    // null when the file cannot be read.
    template <class Layer>
    static Layer* createFromJsonFile(const std::string& file) {
        return engine::createAutoreleased<Layer>([&](Layer& layer) { return layer.initFromJsonFile(file); });
    }

    // Moves the children of a vertical list view down so that the first one
    // does not reach above the list's top edge.
    static void alignListViewTop(engine::Node* node);

    // Marks a layout file as being read for as long as it lives, so that a
    // layout nesting itself (directly or through others) is refused instead
    // of recursing without end. ok() is false (one log line) for such a file.
    class LoadingFileScope {
    public:
        explicit LoadingFileScope(const std::string& file);
        ~LoadingFileScope();
        LoadingFileScope(const LoadingFileScope&) = delete;
        LoadingFileScope& operator=(const LoadingFileScope&) = delete;
        bool ok() const { return _ok; }

    private:
        std::string _key;
        bool _ok = false;
    };

private:
    std::string _jsonFileName;
    std::vector<std::pair<std::string, engine::RefPtr<engine::Node>>> _entries;
};
