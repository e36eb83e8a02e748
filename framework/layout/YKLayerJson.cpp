// The layout layer base: creation by generation, node creation by kind and
// the registry of named nodes.
#include "YKLayerJson.h"

#include "framework/button/YKButton.h"
#include "YKLayerJson1x.h"
#include "YKLayerJson2x.h"
#include "framework/scroll/YKScrollLayer.h"
#include "framework/nodes/YKSprite.h"
#include "framework/button/YKSpriteImageView.h"
#include "engine/base/CreateAutoreleased.h"
#include "engine/base/Log.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/ParticleSystemQuad.h"
#include "engine/nodes/TMXTiledMap.h"
#include "framework/skeleton/YKSkeletonAnimation.h"
#include "framework/skeleton/YKSkeletonDataCache.h"

// Turns a parsed layout file into a layer and keeps the list of named nodes that the readers fill.
// create() chooses the reader class from the root and gives it the parsed tree, while
// initFromJsonFile() reads a file into a layer that already exists. Both hold a LoadingFileScope
// during the read, so a layout that nests itself is refused. The base initFromJson() empties the
// layer before a reader adds its nodes. Lookups by name go through getSubNodeIndexByKey() to the
// first match, and the typed getters cast that node, so a missing name and a node of another type
// both give null.
YKLayerJson* YKLayerJson::create(const std::string& file) {
    LoadingFileScope loading(file);
    if (!loading.ok()) return nullptr;
    engine::json::Tree root = readJsonFromFile(file);
    if (!root) return nullptr;
    // Calls initFromJson directly, because initFromJsonFile would open a second scope for the same
    // file and be refused as a layout nesting itself.
    const auto read = [&](YKLayerJson& layer) { return layer.initFromJson(root.get(), file); };
    if (isJson1x(root.get())) return engine::createAutoreleased<YKLayerJson1x>(read);
    return engine::createAutoreleased<YKLayerJson2x>(read);
}

// The virtual initFromJson call runs the derived reader. When the scope or the parsing fails, that
// call is not reached and the layer keeps its present children and registry.
bool YKLayerJson::initFromJsonFile(const std::string& file) {
    LoadingFileScope loading(file);
    if (!loading.ok()) return false;
    engine::json::Tree root = readJsonFromFile(file);
    if (!root) return false;
    const bool ok = initFromJson(root.get(), file);
    disposeJson(root);
    return ok;
}

engine::Node* YKLayerJson::createJsonNodeByType(const std::string& name, int kind, const std::string& file1,
                                                const std::string& file2, bool horizontal) {
    switch (kind) {
    case JSON_NODE_LAYER: return YKLayer::create();
    case JSON_NODE_SPRITE: return YKSprite::create();
    case JSON_NODE_BUTTON: return YKButton::create();
    case JSON_NODE_LABEL:
    case JSON_NODE_BMFONT: return engine::Label::create();
    case JSON_NODE_SKELETON:
        // Shared data when the cache has it under the path as given.
        if (YKSkeletonData* data = YKSkeletonDataCache::getInstance()->getSkeletonData(file1)) {
            YKSkeletonAnimation* skeleton = YKSkeletonAnimation::createWithData(data);
            if (skeleton) {
                // createWithData receives only the shared data, so the two file names are recorded
                // on the skeleton separately.
                skeleton->setSkeletonDataFile(file1);
                skeleton->setAtlasFile(file2);
            }
            // A null from createWithData is returned as it is; loading from the files is tried
            // only when the cache has no data.
            return skeleton;
        }
        return YKSkeletonAnimation::createWithFile(file1, file2, 1.0f);
    case JSON_NODE_SCROLLVIEW:
    case JSON_NODE_LISTVIEW:
    case JSON_NODE_PAGEVIEW:
        if (horizontal) return YKHScrollLayer::create();
        return YKVScrollLayer::create();
    default: return nullptr;
    }
}

bool YKLayerJson::initFromJson(const engine::json::Item*, const std::string& file) {
    _jsonFileName = file;
    removeAllChildrenWithCleanup(true);
    // Without this a second read would append behind the old entries, and first-match lookups
    // would go on returning nodes of the previous layout.
    _entries.clear();
    return true;
}

// --- registry -------------------------------------------------------------

int YKLayerJson::getSubNodeIndexByKey(const std::string& key) const {
    for (size_t i = 0; i < _entries.size(); ++i) {
        if (_entries[i].first == key) return static_cast<int>(i);
    }
    return -1;
}

const char* YKLayerJson::getSubKeyByNode(const engine::Node* node) const {
    for (const auto& entry : _entries) {
        // The returned text belongs to the registry entry. Adding or removing entries or reading a
        // file again can invalidate it, so copy it before changing the registry.
        if (entry.second.get() == node) return entry.first.c_str();
    }
    return nullptr;
}

const char* YKLayerJson::getSubKeyByIndex(int index) const {
    if (index < 0 || index >= getSubNodeCount()) return nullptr;
    return _entries[static_cast<size_t>(index)].first.c_str();
}

engine::Node* YKLayerJson::getSubNodeByIndex(int index) const {
    // This check also serves getSubNode(), which passes on the -1 of an unknown name and so gets
    // null.
    if (index < 0 || index >= getSubNodeCount()) return nullptr;
    return _entries[static_cast<size_t>(index)].second.get();
}

YKBase* YKLayerJson::getSubBase(const std::string& key) const { return dynamic_cast<YKBase*>(getSubNode(key)); }
YKSprite* YKLayerJson::getSubSprite(const std::string& key) const { return dynamic_cast<YKSprite*>(getSubNode(key)); }
YKSpriteImageView* YKLayerJson::getSubImageView(const std::string& key) const {
    return dynamic_cast<YKSpriteImageView*>(getSubNode(key));
}
YKLayer* YKLayerJson::getSubLayer(const std::string& key) const { return dynamic_cast<YKLayer*>(getSubNode(key)); }
YKButton* YKLayerJson::getSubButton(const std::string& key) const { return dynamic_cast<YKButton*>(getSubNode(key)); }
engine::Label* YKLayerJson::getSubLabel(const std::string& key) const {
    return dynamic_cast<engine::Label*>(getSubNode(key));
}
engine::ParticleSystemQuad* YKLayerJson::getSubParticle(const std::string& key) const {
    return dynamic_cast<engine::ParticleSystemQuad*>(getSubNode(key));
}
YKScrollLayer* YKLayerJson::getSubScrollLayer(const std::string& key) const {
    return dynamic_cast<YKScrollLayer*>(getSubNode(key));
}
YKLayerJson* YKLayerJson::getSubLayerJson(const std::string& key) const {
    return dynamic_cast<YKLayerJson*>(getSubNode(key));
}
engine::TMXTiledMap* YKLayerJson::getSubTMXTiledMap(const std::string& key) const {
    return dynamic_cast<engine::TMXTiledMap*>(getSubNode(key));
}
YKSkeletonAnimation* YKLayerJson::getSubSkeleton(const std::string& key) const {
    return dynamic_cast<YKSkeletonAnimation*>(getSubNode(key));
}

void YKLayerJson::addSubNode(const std::string& key, engine::Node* node) { _entries.emplace_back(key, node); }

// An existing entry keeps its index; an unknown name is appended at the end.
void YKLayerJson::setSubNode(const std::string& key, engine::Node* node) {
    const int index = getSubNodeIndexByKey(key);
    if (index < 0) {
        addSubNode(key, node);
        return;
    }
    _entries[static_cast<size_t>(index)].second = node;
}

void YKLayerJson::removeSubNode(const std::string& key, bool cleanup) {
    const int index = getSubNodeIndexByKey(key);
    if (index < 0) return;
    auto it = _entries.begin() + index;
    engine::RefPtr<engine::Node> node = it->second; // kept until both steps are done
    if (!node) return;
    node->removeFromParentAndCleanup(cleanup);
    // Later entries move down by one, so indices taken earlier no longer fit. With the names a, b,
    // a, removing "a" leaves b, a, and the next lookup of "a" finds index 1.
    _entries.erase(it);
}

void YKLayerJson::replaceSubNode(const std::string& key, engine::Node* node, bool copyProperties) {
    const int index = getSubNodeIndexByKey(key);
    if (index < 0 || !node) return;
    engine::RefPtr<engine::Node> old = _entries[static_cast<size_t>(index)].second;
    // Going on with the same node would add it to the parent it already has and then take it out
    // of the scene.
    if (old.get() == node) return;
    if (old) {
        // The name is carried over even when copyProperties is false.
        node->setName(old->getName());
        if (copyProperties) {
            // Content size and anchor point are not copied, so a replacement that differs in
            // either covers a different area at the same position.
            node->setPosition(old->getPosition());
            node->setScale(old->getScale());
            node->setRotation(old->getRotation());
            node->setOpacity(old->getOpacity());
            node->setColor(old->getColor());
        }
        // An old node without a parent has no place in the scene to hand over; then only the
        // registry entry changes.
        if (engine::Node* parent = old->getParent()) {
            parent->addChild(node, old->getLocalZOrder(), old->getTag());
        }
        old->removeFromParentAndCleanup(true);
    }
    _entries[static_cast<size_t>(index)].second = node;
}

YKBase* YKLayerJson::setSubNodeOnClick(const std::string& key, const YKBase::TouchCallback& callback, int effect,
                                       int touchPriority, bool swallow) {
    YKBase* base = getSubBase(key);
    if (!base) return nullptr;
    base->setOnClick(callback);
    if (effect == 0) {
        base->noClickMoveEffect();
    } else if (effect == 1) {
        base->defaultClickMoveEffect();
    }
    base->setTouchSwallowsTouches(swallow);
    base->setTouchPriority(touchPriority);
    return base;
}

void YKLayerJson::alignListViewTop(engine::Node* node) {
    auto* list = dynamic_cast<YKScrollLayer*>(node);
    if (!list || list->isHScrollbox() || list->getChildren().empty()) return;
    engine::Node* first = list->getChildren().at(0);
    // Distance from the list's top edge up to the first child's top edge, in the list's
    // coordinates. A child at y 380 with height 100 and anchor y 0.5 ends at 430; in a list 400
    // high that is 30 too far, so all children move down by 30 and keep their spacing.
    const float over = first->getPositionY() + first->getContentSize().height * (1.0f - first->getAnchorPoint().y) -
                       list->getContentSize().height;
    if (over <= 0.0f) return;
    for (engine::Node* child : list->getChildren()) {
        child->setPositionY(child->getPositionY() - over);
        // The position stored in the node predates the shift and has to be stored again.
        if (YKBase* base = dynamic_cast<YKBase*>(child)) base->saveCurrentPosition();
    }
}
