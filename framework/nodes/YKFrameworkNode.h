#pragma once

#include "framework/base/YKBase.h"
#include "engine/base/RefPtr.h"
#include "engine/director/Director.h"
#include "engine/renderer/Renderer.h"
#include "engine/scene/Node.h"

// What the framework's layer and sprite share on top of their engine node
// class: the mixin's enter and exit steps, and a lazily made protected node.
// The protected node is not a child (child searches, sorting and removal
// never see it); it follows the owner through the lifecycle hooks and the
// displayed opacity and colour, and is drawn between the owner's children
// with negative z and the others, right after the owner itself.
template <class EngineNode>
class YKFrameworkNode : public EngineNode, public YKBase {
public:
    // Made on first call: a plain node cascading colour and opacity.
    engine::Node* getProtectedNode() {
        if (!_protectedNode) {
            _protectedNode = engine::Node::create();
            _protectedNode->setCascadeColorEnabled(true);
            _protectedNode->setCascadeOpacityEnabled(true);
            _protectedNode->updateDisplayedOpacity(this->getDisplayedOpacity());
            _protectedNode->updateDisplayedColor(this->getDisplayedColor());
            // Made while the owner runs: it runs too, so that the actions and
            // listeners of what is added to it are live.
            if (this->isRunning()) _protectedNode->onEnter();
            if (this->_transitionFinished) _protectedNode->onEnterTransitionDidFinish();
        }
        return _protectedNode.get();
    }
    bool hasProtectedNode() const { return _protectedNode != nullptr; }

    void onEnter() override {
        doOnEnter();
        EngineNode::onEnter();
        // It may have been made, and entered, during the step above.
        if (_protectedNode && !_protectedNode->isRunning()) _protectedNode->onEnter();
    }
    void onExit() override {
        doOnExit();
        EngineNode::onExit();
        if (_protectedNode && _protectedNode->isRunning()) _protectedNode->onExit();
    }
    void onEnterTransitionDidFinish() override {
        EngineNode::onEnterTransitionDidFinish();
        if (_protectedNode) _protectedNode->onEnterTransitionDidFinish();
    }
    void onExitTransitionDidStart() override {
        EngineNode::onExitTransitionDidStart();
        if (_protectedNode) _protectedNode->onExitTransitionDidStart();
    }
    void cleanup() override {
        EngineNode::cleanup();
        if (_protectedNode) _protectedNode->cleanup();
    }

    void updateDisplayedOpacity(uint8_t parentOpacity) override {
        EngineNode::updateDisplayedOpacity(parentOpacity);
        if (_protectedNode) _protectedNode->updateDisplayedOpacity(this->getDisplayedOpacity());
    }
    void updateDisplayedColor(const engine::Color3B& parentColor) override {
        EngineNode::updateDisplayedColor(parentColor);
        if (_protectedNode) _protectedNode->updateDisplayedColor(this->getDisplayedColor());
    }
    // Switching cascading off shows the protected node at full opacity
    // (white) again, like the children.
    void setCascadeOpacityEnabled(bool enabled) override {
        EngineNode::setCascadeOpacityEnabled(enabled);
        if (_protectedNode) _protectedNode->updateDisplayedOpacity(enabled ? this->getDisplayedOpacity() : 255);
    }
    void setCascadeColorEnabled(bool enabled) override {
        EngineNode::setCascadeColorEnabled(enabled);
        if (_protectedNode) {
            _protectedNode->updateDisplayedColor(enabled ? this->getDisplayedColor() : engine::Color3B::WHITE);
        }
    }

    void visit(engine::Renderer* renderer, const engine::Mat4& parentTransform, uint32_t parentFlags) override {
        if (!_protectedNode) {
            EngineNode::visit(renderer, parentTransform, parentFlags);
            return;
        }
        if (!this->isVisible()) return;
        const uint32_t flags = this->processParentFlags(parentTransform, parentFlags);
        engine::Director* director = engine::Director::getInstance();
        director->pushMatrixReference(engine::MATRIX_STACK_MODELVIEW, this->_modelViewTransform);
        this->sortAllChildren();
        const size_t split = this->firstNonNegative(this->_children);
        this->visitRange(this->_children, 0, split, renderer, flags);
        this->draw(renderer, this->_modelViewTransform, flags);
        _protectedNode->visit(renderer, this->_modelViewTransform, flags);
        this->visitRange(this->_children, split, this->_children.size(), renderer, flags);
        director->popMatrix(engine::MATRIX_STACK_MODELVIEW);
        this->_transformChangedSinceVisit = false;
    }
    using engine::Node::visit;

protected:
    YKFrameworkNode() {
        this->setCascadeOpacityEnabled(true);
        this->setCascadeColorEnabled(true);
    }

    engine::RefPtr<engine::Node> _protectedNode;
};
