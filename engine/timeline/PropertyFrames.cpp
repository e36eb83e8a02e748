/*
 * Writes key-frame values to node properties. Each kind sets its own value in onEnter, so the node
 * matches the key frame even without tweening. The kinds that tween also store the difference to
 * the next key frame there, and onApply, reached through Frame::apply, writes start value plus
 * difference × eased progress. onApply therefore relies on an earlier onEnter with the node set.
 * Visibility and z order have no steps between and hold until another key frame changes them.
 */
#include "engine/timeline/PropertyFrames.h"

#include <algorithm>
#include <cmath>

#include "engine/base/CreateAutoreleased.h"
#include "engine/scene/Node.h"

namespace engine::timeline {
namespace {

// The next key frame when it is of the same kind and this frame tweens.
template <class T>
const T* tweenTarget(const Frame& self, Frame* next) {
    // A null next frame also casts to null, so the last key frame, a next frame of another kind
    // and a frame with tweening off all lead to a zero difference.
    return self.isTween() ? dynamic_cast<const T*>(next) : nullptr;
}

// Rounds to the nearest value and clamps, since eased progress may overshoot [0, 1]. From 200 with
// a difference of 50 at 1.2 the sum is 260, stored as 255; the bare cast would wrap it to 4.
uint8_t channel(int from, int between, float eased) {
    long value = std::lround(static_cast<float>(from) + static_cast<float>(between) * eased);
    return static_cast<uint8_t>(std::clamp(value, 0L, 255L));
}

} // namespace

// --- visible ------------------------------------------------------------

VisibleFrame* VisibleFrame::create() { return createAutoreleased<VisibleFrame>(noInit); }
VisibleFrame* VisibleFrame::clone() const {
    auto* copy = create();
    copy->cloneProperty(this);
    copy->_visible = _visible;
    return copy;
}

void VisibleFrame::onEnter(Frame*, int) {
    if (_node) _node->setVisible(_visible);
}

// --- position -----------------------------------------------------------

PositionFrame* PositionFrame::create() { return createAutoreleased<PositionFrame>(noInit); }
// _between is not copied: it depends on the following key frame, and the copy works it out in its
// own onEnter.
PositionFrame* PositionFrame::clone() const {
    auto* copy = create();
    copy->cloneProperty(this);
    copy->_position = _position;
    return copy;
}

void PositionFrame::onEnter(Frame* nextFrame, int) {
    // Without a node _between keeps its old value until onEnter runs again with one.
    if (!_node) return;
    _node->setPosition(_position);
    const auto* next = tweenTarget<PositionFrame>(*this, nextFrame);
    // Written in both cases, so a difference from an earlier enter cannot linger. From (10, 0) to
    // (30, 0) it is (20, 0), and eased progress 0.25 puts the node at (15, 0).
    _between = next ? next->_position - _position : Vec2::ZERO;
}

void PositionFrame::onApply(float eased) {
    if (_node) _node->setPosition(_position + _between * eased);
}

// --- scale --------------------------------------------------------------

ScaleFrame* ScaleFrame::create() { return createAutoreleased<ScaleFrame>(noInit); }
ScaleFrame* ScaleFrame::clone() const {
    auto* copy = create();
    copy->cloneProperty(this);
    copy->_scaleX = _scaleX;
    copy->_scaleY = _scaleY;
    return copy;
}

void ScaleFrame::onEnter(Frame* nextFrame, int) {
    if (!_node) return;
    _node->setScaleX(_scaleX);
    _node->setScaleY(_scaleY);
    const auto* next = tweenTarget<ScaleFrame>(*this, nextFrame);
    _betweenX = next ? next->_scaleX - _scaleX : 0.0f;
    _betweenY = next ? next->_scaleY - _scaleY : 0.0f;
}

void ScaleFrame::onApply(float eased) {
    if (!_node) return;
    // Computed from the key frame's value, not the node's current one, so rounding does not build
    // up over steps and skipped steps leave no trace.
    _node->setScaleX(_scaleX + _betweenX * eased);
    _node->setScaleY(_scaleY + _betweenY * eased);
}

// --- rotation skew ------------------------------------------------------

RotationSkewFrame* RotationSkewFrame::create() { return createAutoreleased<RotationSkewFrame>(noInit); }
RotationSkewFrame* RotationSkewFrame::clone() const {
    auto* copy = create();
    copy->cloneProperty(this);
    copy->_skewX = _skewX;
    copy->_skewY = _skewY;
    return copy;
}

// The angles are subtracted as plain numbers, with no search for the shorter way round: 350 to 10
// gives -340 and passes through 180 halfway.
void RotationSkewFrame::onEnter(Frame* nextFrame, int) {
    if (!_node) return;
    _node->setRotationSkewX(_skewX);
    _node->setRotationSkewY(_skewY);
    const auto* next = tweenTarget<RotationSkewFrame>(*this, nextFrame);
    _betweenX = next ? next->_skewX - _skewX : 0.0f;
    _betweenY = next ? next->_skewY - _skewY : 0.0f;
}

void RotationSkewFrame::onApply(float eased) {
    if (!_node) return;
    _node->setRotationSkewX(_skewX + _betweenX * eased);
    _node->setRotationSkewY(_skewY + _betweenY * eased);
}

// --- colour -------------------------------------------------------------

ColorFrame* ColorFrame::create() { return createAutoreleased<ColorFrame>(noInit); }
ColorFrame* ColorFrame::clone() const {
    auto* copy = create();
    copy->cloneProperty(this);
    copy->_color = _color;
    return copy;
}

void ColorFrame::onEnter(Frame* nextFrame, int) {
    if (!_node) return;
    _node->setColor(_color);
    const auto* next = tweenTarget<ColorFrame>(*this, nextFrame);
    // Differences may be negative: 200 to 50 gives -150, and halfway the channel is 125.
    _betweenR = next ? next->_color.r - _color.r : 0;
    _betweenG = next ? next->_color.g - _color.g : 0;
    _betweenB = next ? next->_color.b - _color.b : 0;
}

void ColorFrame::onApply(float eased) {
    if (!_node) return;
    _node->setColor(Color3B(channel(_color.r, _betweenR, eased), channel(_color.g, _betweenG, eased),
                            channel(_color.b, _betweenB, eased)));
}

// --- alpha --------------------------------------------------------------

AlphaFrame* AlphaFrame::create() { return createAutoreleased<AlphaFrame>(noInit); }
AlphaFrame* AlphaFrame::clone() const {
    auto* copy = create();
    copy->cloneProperty(this);
    copy->_alpha = _alpha;
    return copy;
}

void AlphaFrame::onEnter(Frame* nextFrame, int) {
    if (!_node) return;
    _node->setOpacity(_alpha);
    const auto* next = tweenTarget<AlphaFrame>(*this, nextFrame);
    // A fade from 255 to 0 stores -255; at 0.5 the sum is 127.5, which channel rounds to 128.
    _between = next ? next->_alpha - _alpha : 0;
}

void AlphaFrame::onApply(float eased) {
    if (_node) _node->setOpacity(channel(_alpha, _between, eased));
}

// --- anchor point -------------------------------------------------------

AnchorPointFrame* AnchorPointFrame::create() { return createAutoreleased<AnchorPointFrame>(noInit); }
AnchorPointFrame* AnchorPointFrame::clone() const {
    auto* copy = create();
    copy->cloneProperty(this);
    copy->_anchorPoint = _anchorPoint;
    return copy;
}

void AnchorPointFrame::onEnter(Frame* nextFrame, int) {
    if (!_node) return;
    _node->setAnchorPoint(_anchorPoint);
    const auto* next = tweenTarget<AnchorPointFrame>(*this, nextFrame);
    _between = next ? next->_anchorPoint - _anchorPoint : Vec2::ZERO;
}

void AnchorPointFrame::onApply(float eased) {
    // Not clamped, so an easing that overshoots carries the anchor point past the next key frame's
    // value for a while.
    if (_node) _node->setAnchorPoint(_anchorPoint + _between * eased);
}

// --- z order ------------------------------------------------------------

ZOrderFrame* ZOrderFrame::create() { return createAutoreleased<ZOrderFrame>(noInit); }
ZOrderFrame* ZOrderFrame::clone() const {
    auto* copy = create();
    copy->cloneProperty(this);
    copy->_zOrder = _zOrder;
    return copy;
}

void ZOrderFrame::onEnter(Frame*, int) {
    // Set once on enter, whatever the tween setting says, because the following key frame is not
    // looked at.
    if (_node) _node->setLocalZOrder(_zOrder);
}

} // namespace engine::timeline
