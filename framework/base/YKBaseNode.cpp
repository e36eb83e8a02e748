// The mixin and its carrying node: casts, life, enabled, grey, opacity and
// colour cascades, user data.
#include "YKBase.h"

#include "engine/director/Director.h"
#include "engine/director/Scheduler.h"
#include "engine/nodes/Sprite.h"
#include "engine/renderer/ProgramCache.h"

YKBase::~YKBase() {
    // Drops the follow step and any deferred touch end, the listeners that
    // call into this mixin, and the claim on the finger it held.
    engine::Director::getInstance()->getScheduler()->unscheduleAllForTarget(this);
    removeTouchEventListener();
    resetVariable();
}

engine::Node* YKBase::nodeInstance() const { return dynamic_cast<engine::Node*>(const_cast<YKBase*>(this)); }

YKBase* YKBase::convertToYKBase(engine::Node* node) { return dynamic_cast<YKBase*>(node); }

int YKBase::nodeYKInstanceType(engine::Node* node) {
    YKBase* base = convertToYKBase(node);
    return base ? base->getYKInstanceType() : TYPE_NONE;
}

void YKBase::setEnabled(bool enabled, bool recursive) {
    _enabled = enabled;
    engine::Node* node = nodeInstance();
    if (!recursive || !node) return;
    for (engine::Node* child : node->getChildren()) {
        if (YKBase* base = convertToYKBase(child)) base->setEnabled(enabled, true);
    }
}

engine::GLProgram* YKBase::standardProgram() {
    return engine::ProgramCache::getInstance()->getGLProgram(engine::ProgramCache::TEXTURE_COLOR_NO_MVP);
}

void YKBase::applyGrayProgram(engine::Node* node, bool gray) {
    // Without a GL context there is no program to give; the node keeps its own.
    if (engine::GLProgram* program = gray ? grayProgram() : standardProgram()) node->setGLProgram(program);
}

void YKBase::setGrayEnabled(bool gray, bool recursive) {
    engine::Node* node = nodeInstance();
    if (!node) return;
    if (gray != _gray) {
        _gray = gray;
        applyGrayProgram(node, gray);
    }
    if (!recursive) return;
    for (engine::Node* child : node->getChildren()) {
        if (YKBase* base = convertToYKBase(child)) {
            base->setGrayEnabled(gray, true);
        } else if (dynamic_cast<engine::Sprite*>(child)) {
            applyGrayProgram(child, gray);
        }
    }
}

void YKBase::setOpacityAndChildren(uint8_t opacity) {
    engine::Node* node = nodeInstance();
    if (!node) return;
    node->setOpacity(opacity);
    if (node->isCascadeOpacityEnabled()) return;
    for (engine::Node* child : node->getChildren()) {
        if (YKBase* base = convertToYKBase(child)) {
            base->setOpacityAndChildren(opacity);
        } else {
            child->setOpacity(opacity);
        }
    }
}

void YKBase::setColorAndChildren(const engine::Color3B& color) {
    engine::Node* node = nodeInstance();
    if (!node) return;
    node->setColor(color);
    if (node->isCascadeColorEnabled()) return;
    for (engine::Node* child : node->getChildren()) {
        if (YKBase* base = convertToYKBase(child)) {
            base->setColorAndChildren(color);
        } else {
            child->setColor(color);
        }
    }
}

void YKBase::setUserRef(engine::Ref* object) { _userRef = object; }
