// The 1.x layout reader: initialisation, sprite sheets and the walk over widgets.
#include "YKLayerJson1x.h"

#include <string_view>

#include "framework/base/YKBase.h"
#include "framework/scroll/YKScrollLayer.h"
#include "framework/skeleton/YKSkeletonAnimation.h"
#include "bridge/YKUtils.h"
#include "engine/base/Log.h"
#include "engine/nodes/SpriteFrameCache.h"

namespace json = engine::json;

// Reads a 1.x layout into the layer, which itself stands for the root widget. initFromJson() drops
// the old content, registers the sprite sheets, walks the widget tree and reads the animations
// last. The walk is recursive: readJsonNode() has the options applied to a node, then gets each
// child from createAndReadJsonNode(), which calls readJsonNode() for that child's own subtree.
// Skeletons and scrolling kinds enter the walk with a null node, because their options create it.
YKLayerJson1x* YKLayerJson1x::create(const std::string& file) { return createFromJsonFile<YKLayerJson1x>(file); }

bool YKLayerJson1x::initFromJson(const json::Item* root, const std::string& file) {
    if (!YKLayer::init()) return false;
    const json::Item* tree = json::getItem(root, "widgetTree");
    // Checked before the steps below, so a damaged file does not reach the point where old
    // animations, children and registry are dropped.
    if (!tree || tree->type != json::Type::Object) {
        engine::log(engine::LOG_ERROR, "YKLayerJson", "%s: damaged 1.x layout (no widget tree)", file.c_str());
        return false;
    }
    // The animations of a file read before belong to nodes that are going now.
    stopAllAnimation();
    // The animations hold references to their nodes, so the old nodes would stay alive after
    // leaving the layer if these were kept.
    _animations.clear();
    YKLayerJson::initFromJson(root, file);
    // Set before the walk, because pictures are loaded as frame names or as files according to
    // this flag.
    _spriteSheet = loadSpriteSheets(root, file);
    readJsonNode(tree, this);
    // Comes after the walk because an animation stores each action together with its node, which
    // must exist by then.
    readAllJsonAnimation(json::getItem(root, "animation"));
    return true;
}

// The two arrays are paired by position, so unequal lengths register nothing: three sheets with
// two images give false. A pair with an entry that is not a string is skipped and the result is
// still true.
bool YKLayerJson1x::loadSpriteSheets(const json::Item* root, const std::string& file) {
    const json::Item* sheets = json::getItem(root, "textures");
    const json::Item* images = json::getItem(root, "texturesPng");
    if (!sheets || !images || sheets->type != json::Type::Array || images->type != json::Type::Array ||
        sheets->size == 0 || sheets->size != images->size) {
        return false;
    }
    const std::string folder = YKUtils::getFilePath(file);
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
    for (const json::Item *sheet = sheets->child, *image = images->child; sheet && image;
         sheet = sheet->next, image = image->next) {
        if (sheet->type != json::Type::String || image->type != json::Type::String) continue;
        cache->addSpriteFramesWithFile(folder + sheet->valueString, folder + image->valueString);
    }
    return true;
}

int YKLayerJson1x::getJsonNodeType(const json::Item* widget) {
    static constexpr std::pair<std::string_view, int> kKinds[] = {
        {"Panel", JSON_NODE_LAYER},           {"ImageView", JSON_NODE_SPRITE},     {"Button", JSON_NODE_BUTTON},
        {"Label", JSON_NODE_LABEL},           {"KTSpineView", JSON_NODE_SKELETON}, {"LabelBMFont", JSON_NODE_BMFONT},
        {"ScrollView", JSON_NODE_SCROLLVIEW}, {"ListView", JSON_NODE_LISTVIEW},    {"PageView", JSON_NODE_PAGEVIEW},
    };
    const json::Item* classname = json::getItem(widget, "classname");
    if (!classname || classname->type != json::Type::String) return JSON_NODE_NONE;
    for (const auto& [name, kind] : kKinds) {
        // The comparison is exact, so "button" is no known kind.
        if (classname->valueString == name) return kind;
    }
    return JSON_NODE_NONE;
}

const char* YKLayerJson1x::getJsonOptionsPath(const json::Item* options, const char* key) {
    const json::Item* file = json::getItem(options, key ? key : "");
    if (!file) return nullptr;
    const json::Item* path = json::getItem(file, "path");
    // The text lives in the parsed tree and must not be used after the tree is disposed.
    return path && path->type == json::Type::String ? path->valueString.c_str() : nullptr;
}

engine::Node* YKLayerJson1x::createJsonNodeByType(const std::string& name, int kind, const std::string& file1,
                                                  const std::string& file2, bool horizontal) {
    engine::Node* node = YKLayerJson::createJsonNodeByType(name, kind, file1, file2, horizontal);
    if (node) {
        node->setCascadeColorEnabled(true);
        node->setCascadeOpacityEnabled(true);
    }
    return node;
}

engine::Node* YKLayerJson1x::createAndReadJsonNode(const json::Item* widget) {
    const int kind = getJsonNodeType(widget);
    // The children of an unknown widget are skipped with it, since only readJsonNode() descends to
    // them.
    if (kind == JSON_NODE_NONE) return nullptr;
    const std::string name = json::getString(json::getItem(widget, "options"), "name", "");
    engine::Node* node = nullptr;
    switch (kind) {
    case JSON_NODE_SKELETON:
    case JSON_NODE_SCROLLVIEW:
    case JSON_NODE_LISTVIEW:
    case JSON_NODE_PAGEVIEW: break; // their options make the node
    default:
        node = createJsonNodeByType(name, kind, "", "", false);
        if (!node) return nullptr;
        break;
    }
    node = readJsonNode(widget, node);
    // At this point the children are attached but the node itself has no parent yet, and its
    // position lacks the parent's offset. The root widget does not pass through here.
    if (node) readJsonNodeCompleted(name, node);
    return node;
}

engine::Node* YKLayerJson1x::readJsonNode(const json::Item* widget, engine::Node* node) {
    const int kind = getJsonNodeType(widget);
    // The result replaces the argument, which is null for the kinds whose options create the node.
    node = readJsonNodeOptions(json::getItem(widget, "options"), node, kind);
    if (!node) return nullptr;
    const engine::Size& size = node->getContentSize();
    const engine::Vec2& anchor = node->getAnchorPoint();
    // Taken after the options, which can change size and anchor. For a 200 by 100 parent with
    // anchor (0.5, 0.5) the offset is (100, 50), so a child at (-20, 10) in the file ends at (80,
    // 60).
    const engine::Vec2 offset(size.width * anchor.x, size.height * anchor.y);
    const json::Item* children = json::getItem(widget, "children");
    for (const json::Item* each = children ? children->child : nullptr; each; each = each->next) {
        engine::Node* child = createAndReadJsonNode(each);
        if (!child) continue;
        node->addChild(child, child->getLocalZOrder());
        // Positions in the file are relative to the parent's anchor point.
        child->setPosition(child->getPosition() + offset);
        // readJsonNodeOptions() stored the position before the offset was added.
        if (YKBase* base = dynamic_cast<YKBase*>(child)) base->saveCurrentPosition();
        // Runs once the scroll layer has its own children and its final position; the clip setting
        // is passed through unchanged.
        if (auto* scroll = dynamic_cast<YKScrollLayer*>(child)) scroll->initWithSubNodes(scroll->isClipAreaEnabled());
    }
    // Needs the children's final positions, so it follows the loop.
    if (kind == JSON_NODE_LISTVIEW) alignListViewTop(node);
    return node;
}

engine::Node* YKLayerJson1x::readJsonNodeOptions(const json::Item* options, engine::Node* node, int kind) {
    const std::string name = json::getString(options, "name", "");
    engine::Node* result = nullptr;
    switch (kind) {
    case JSON_NODE_LAYER: result = readPanelOptions(options, node); break;
    case JSON_NODE_SPRITE: result = readImageOptions(options, node); break;
    case JSON_NODE_BUTTON: result = readButtonOptions(options, node); break;
    case JSON_NODE_LABEL: result = readLabelOptions(options, node); break;
    case JSON_NODE_SKELETON: result = readSkeletonOptions(options, name); break;
    case JSON_NODE_BMFONT: result = readBMFontOptions(options, node); break;
    case JSON_NODE_SCROLLVIEW:
    case JSON_NODE_LISTVIEW:
    case JSON_NODE_PAGEVIEW: result = readScrollOptions(options, name, kind); break;
    // A root widget of unknown class gets here: its options are not applied, but its children are
    // still read.
    default: return node;
    }
    if (!result) return nullptr;
    readCommonOptions(options, result);
    if (auto* skeleton = dynamic_cast<YKSkeletonAnimation*>(result);
        skeleton && !json::getBool(options, "ignoreSize", true)) {
        skeleton->setTouchAbleSize(
            engine::Size(json::getFloat(options, "width", 0.0f), json::getFloat(options, "height", 0.0f)));
    }
    // Stored after the common options so that they are included.
    if (YKBase* base = dynamic_cast<YKBase*>(result)) base->saveCurrentProperties();
    // The layer stays out of its own registry: an entry is a counted reference, and one to itself
    // would keep the layer alive.
    if (result != this) {
        result->setName(name);
        // Registered before its children are read, so a parent wins a lookup over a descendant of
        // the same name.
        addSubNode(name, result);
    }
    return result;
}
