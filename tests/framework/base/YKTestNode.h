/*
 * Joins an engine node to the framework mixin by answering the mixin's virtual calls in the
 * plainest way, so that touch behaviour can be tested without real textures. Size and rect
 * questions are answered from the node's content size, scale and transform. Texture requests load
 * nothing and are only written down, in order, for a test to compare.
 */
#pragma once

#include <string>
#include <vector>

#include "framework/base/YKBase.h"
#include "engine/base/AffineTransform.h"
#include "engine/scene/Node.h"

// The smallest framework node: an engine node with the mixin, touched across
// its content size, recording the texture calls the press look makes.
class YKTestNode : public engine::Node, public YKBase {
public:
    // The node comes back autoreleased, so it must be added to a parent or retained to outlive the
    // next drain of the pool.
    static YKTestNode* create(const engine::Size& size = engine::Size(100, 100)) {
        auto* node = new YKTestNode;
        node->init();
        node->setContentSize(size);
        node->autorelease();
        return node;
    }

    // The mixin's half runs before the engine's, both here and in onExit.
    void onEnter() override {
        doOnEnter();
        engine::Node::onEnter();
    }
    void onExit() override {
        doOnExit();
        engine::Node::onExit();
    }

    void loadSpriteTexture(bool async) override { textureCalls.push_back("load"); }
    void unloadSpriteTexture() override { textureCalls.push_back("unload"); }
    engine::Size getContentScaleSize() override {
        return engine::Size(getContentSize().width * getScaleX(), getContentSize().height * getScaleY());
    }
    engine::Rect getContentRectInWorld() override {
        return engine::RectApplyAffineTransform(getContentRectInNode(), getNodeToWorldAffineTransform());
    }
    engine::Rect getContentRectInNode() override {
        return engine::Rect(0, 0, getContentSize().width, getContentSize().height);
    }
    // The copy is autoreleased, gets its type before the mixin copies anything, and starts with an
    // empty textureCalls.
    YKBase* clone(bool withTouch, bool plainNodes) override {
        YKTestNode* copy = create(getContentSize());
        copy->type = type;
        copyProperties(this, copy, withTouch);
        cloneSubNodes(this, copy, withTouch, plainNodes);
        return copy;
    }
    // Recorded as "add suffix text" with single spaces; both strings must be non-null, since they
    // are joined into a std::string.
    void loadSpriteTextureAddSuffix(const char* suffix, const char* text, bool async) override {
        textureCalls.push_back(std::string("add ") + suffix + " " + text);
    }
    void loadSpriteTextureRemoveSuffix(const char* suffix, bool async) override {
        textureCalls.push_back(std::string("remove ") + suffix);
    }
    int getYKInstanceType() const override { return type; }

    // What getYKInstanceType answers (TYPE_LAYER makes it fade like a layer).
    int type = TYPE_NONE;
    std::vector<std::string> textureCalls;

private:
    // Private, so that nodes come only from create(), initialised and autoreleased.
    YKTestNode() = default;
};
