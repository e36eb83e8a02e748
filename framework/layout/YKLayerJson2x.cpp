// The 2.x layout reader: initialisation and the walk over node entries.
#include "YKLayerJson2x.h"

#include <string_view>

#include "YKActionTimeline.h"
#include "framework/scroll/YKScrollLayer.h"
#include "framework/button/YKSpriteImageView.h"
#include "engine/base/CreateAutoreleased.h"
#include "engine/nodes/ParticleSystemQuad.h"
#include "engine/nodes/TMXTiledMap.h"

namespace json = engine::json;

YKLayerJson2x* YKLayerJson2x::create(const std::string& file) { return createFromJsonFile<YKLayerJson2x>(file); }

// Can run again on a layer that already holds a layout, so the old timeline and backgrounds are
// cleared before new entries are read.
bool YKLayerJson2x::initFromJson(const json::Item* root, const std::string& file) {
    if (!YKLayer::init()) return false;
    // The timeline of a file read before belongs to nodes that are going now.
    if (_timeline) {
        // Must come before the timeline is released and the base class reads the new root, while
        // the old nodes are still there.
        stopAllAnimation();
        _timeline = nullptr;
    }
    YKLayerJson::initFromJson(root, file);
    // The backgrounds the previous root entry gave the layer go as well.
    if (hasProtectedNode()) {
        // Looks the tag up again after each removal until none is left, so several backgrounds
        // with the same tag all go.
        while (engine::Node* background = getProtectedNode()->getChildByTag(BACKGROUND_TAG)) {
            background->removeFromParentAndCleanup(true);
        }
    }
    const json::Item* content = json::getItem(json::getItem(root, "Content"), "Content");
    // The root entry is read into the layer itself rather than into a child. A file without
    // "ObjectData" still succeeds and gives a layer with no nodes from it.
    if (const json::Item* objectData = json::getItem(content, "ObjectData")) readJsonNode(objectData, this);
    // The timeline is optional. It comes after the tree because going to frame 0 applies the first
    // pose to nodes that must already exist.
    if (YKActionTimeline* timeline = YKActionTimeline::createActionTimeline(content)) {
        timeline->setTag(ACTION_TIMELINE_TAG);
        _timeline = timeline;
        timeline->gotoFrame(this, 0);
    }
    return true;
}

// The match is exact. A missing, non-text or unknown "ctype" gives JSON_NODE_NONE, and
// createAndReadJsonNode then drops the entry together with its children.
int YKLayerJson2x::getJsonNodeType(const json::Item* entry) {
    static constexpr std::pair<std::string_view, int> kKinds[] = {
        {"PanelObjectData", JSON_NODE_LAYER},
        {"LayerObjectData", JSON_NODE_LAYER},
        {"SingleNodeObjectData", JSON_NODE_LAYER},
        {"SpriteObjectData", JSON_NODE_SPRITE},
        {"KTSpriteObjectData", JSON_NODE_SPRITE},
        {"ButtonObjectData", JSON_NODE_BUTTON},
        {"TextObjectData", JSON_NODE_LABEL},
        {"KTSpineObjectData", JSON_NODE_SKELETON},
        {"TextBMFontObjectData", JSON_NODE_BMFONT},
        {"ScrollViewObjectData", JSON_NODE_SCROLLVIEW},
        {"ListViewObjectData", JSON_NODE_LISTVIEW},
        {"PageViewObjectData", JSON_NODE_PAGEVIEW},
        {"ImageViewObjectData", JSON_NODE_IMAGEVIEW},
        {"ParticleObjectData", JSON_NODE_PARTICLE},
        {"ProjectNodeObjectData", JSON_NODE_LAYERJSON},
        {"GameMapObjectData", JSON_NODE_TMXMAP},
    };
    const json::Item* ctype = json::getItem(entry, "ctype");
    if (!ctype || ctype->type != json::Type::String) return JSON_NODE_NONE;
    for (const auto& [name, kind] : kKinds) {
        if (ctype->valueString == name) return kind;
    }
    return JSON_NODE_NONE;
}

// Handles the kinds added by this generation and leaves the others to the base class.
engine::Node* YKLayerJson2x::createJsonNodeByType(const std::string& name, int kind, const std::string& file1,
                                                  const std::string& file2, bool horizontal) {
    engine::Node* node = nullptr;
    switch (kind) {
    case JSON_NODE_IMAGEVIEW: node = YKSpriteImageView::create(); break;
    // Without a file name there is nothing to load, so the result is null and create is not
    // called.
    case JSON_NODE_PARTICLE: node = file1.empty() ? nullptr : engine::ParticleSystemQuad::create(file1); break;
    case JSON_NODE_LAYERJSON: {
        // Only the YKLayer part is initialised here; the nested layer reads no layout file at this
        // point.
        node = engine::createAutoreleased<YKLayerJson2x>([](YKLayerJson2x& nested) { return nested.YKLayer::init(); });
        break;
    }
    case JSON_NODE_TMXMAP: node = file1.empty() ? nullptr : engine::TMXTiledMap::create(file1); break;
    default: node = YKLayerJson::createJsonNodeByType(name, kind, file1, file2, horizontal); break;
    }
    if (node) {
        // Lets colour and opacity set on a node reach its children, whichever branch made it.
        node->setCascadeColorEnabled(true);
        node->setCascadeOpacityEnabled(true);
    }
    return node;
}

// The kind is written before the first return, so the caller can rely on it even when the entry is
// dropped.
engine::Node* YKLayerJson2x::createAndReadJsonNode(const json::Item* entry, int* kind) {
    const int type = getJsonNodeType(entry);
    if (kind) *kind = type;
    if (type == JSON_NODE_NONE) return nullptr;
    const std::string name = json::getString(entry, "Name", "");
    engine::Node* node = nullptr;
    switch (type) {
    // These kinds need values from the entry, such as a file or a direction, before they can be
    // created. They go on with a null node, which readJsonNode replaces.
    case JSON_NODE_SKELETON:
    case JSON_NODE_SCROLLVIEW:
    case JSON_NODE_LISTVIEW:
    case JSON_NODE_PAGEVIEW:
    case JSON_NODE_PARTICLE:
    case JSON_NODE_TMXMAP: break; // their readers make the node
    default:
        node = createJsonNodeByType(name, type, "", "", false);
        if (!node) return nullptr;
        break;
    }
    node = readJsonNode(entry, node);
    // Called when the node's own children are in place but before the node is added to its parent.
    if (node) readJsonNodeCompleted(name, node);
    return node;
}

// Works depth first: a child is complete, with its own children, before it is added here. The
// returned node can differ from the one passed in, so callers must use the result.
engine::Node* YKLayerJson2x::readJsonNode(const json::Item* entry, engine::Node* node) {
    int kind = JSON_NODE_NONE;
    node = readJsonNodeOptions(entry, node, &kind);
    if (!node) return nullptr;
    const json::Item* children = json::getItem(entry, "Children");
    int z = 0;
    for (const json::Item* each = children ? children->child : nullptr; each; each = each->next) {
        int childKind = JSON_NODE_NONE;
        engine::Node* child = createAndReadJsonNode(each, &childKind);
        if (!child) continue;
        // Grows only for children that were made: if the second of three is dropped, the others
        // get 10 and 20 without a gap.
        z += 10;
        node->addChild(child, z);
        // Saved after addChild, so the stored properties are those of the child in its place under
        // the parent.
        if (YKBase* base = dynamic_cast<YKBase*>(child)) base->saveCurrentProperties();
        // Has to wait until the child's own entries have been read, since they are what becomes
        // its items.
        if (childKind == JSON_NODE_SCROLLVIEW || childKind == JSON_NODE_LISTVIEW || childKind == JSON_NODE_PAGEVIEW) {
            // The children read from the file become the scroll layer's items.
            auto* scroll = dynamic_cast<YKScrollLayer*>(child);
            if (scroll) scroll->initWithSubNodes(scroll->isClipAreaEnabled());
        }
    }
    // Runs after the loop because the alignment needs all the items of the list.
    if (kind == JSON_NODE_LISTVIEW) alignListViewTop(node);
    return node;
}

// The order is fixed: the kind's reader first, then the name, the general options and the
// registration. General options therefore apply to the final node, also when the reader made it.
engine::Node* YKLayerJson2x::readJsonNodeOptions(const json::Item* entry, engine::Node* node, int* kind) {
    const int type = getJsonNodeType(entry);
    if (kind) *kind = type;
    const std::string name = json::getString(entry, "Name", "");
    engine::Node* result = nullptr;
    switch (type) {
    case JSON_NODE_LAYER: result = readJsonNodeOptionsLayer(entry, node); break;
    case JSON_NODE_SPRITE: result = readJsonNodeOptionsSprite(entry, node); break;
    case JSON_NODE_BUTTON: result = readJsonNodeOptionsButton(entry, node); break;
    case JSON_NODE_LABEL: result = readJsonNodeOptionsLabel(entry, node); break;
    case JSON_NODE_SKELETON: result = readJsonNodeOptionsSpine(entry, name); break;
    case JSON_NODE_BMFONT: result = readJsonNodeOptionsBMFont(entry, node); break;
    case JSON_NODE_SCROLLVIEW:
    case JSON_NODE_LISTVIEW:
    case JSON_NODE_PAGEVIEW: result = readJsonNodeOptionsScrollLayer(entry, name, type); break;
    case JSON_NODE_IMAGEVIEW: result = readJsonNodeOptionsImageView(entry, node); break;
    case JSON_NODE_PARTICLE: result = readJsonNodeOptionsParticle(entry, name); break;
    case JSON_NODE_LAYERJSON: result = readJsonNodeOptionsLayerJson(entry, node); break;
    case JSON_NODE_TMXMAP: result = readJsonNodeOptionsTMXTiledMap(entry, name); break;
    // An unknown kind returns the node without name, options or registration. For a root entry
    // that is the layer itself, so its children are still read.
    default: return node;
    }
    // A reader that gives null drops the entry, and readJsonNode then skips its children too.
    if (!result) return nullptr;
    result->setName(name);
    readJsonNodeOptionsGeneral(entry, result, type);
    // The layer reads its own root entry through here and must not be registered as its own sub
    // node.
    if (result != this) addSubNode(name, result);
    return result;
}
