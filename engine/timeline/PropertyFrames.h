/*
 * Stores the value a key frame gives to one node property, such as position, scale or color. The
 * setters only record it; the frame acts when its Timeline calls onEnter with the step's frame
 * index and the key frame that follows, which is null for the last one. Classes that tween also
 * override onApply, which takes an eased progress, and keep extra members for the tween beside the
 * value. Visibility and z order have neither, so they change in whole steps.
 */
#pragma once

#include <cstdint>

#include "engine/base/Color.h"
#include "engine/base/Vec2.h"
#include "engine/timeline/Frame.h"

namespace engine::timeline {

// Key frames that set one node property. The tweening ones interpolate
// from their values toward those of the next key frame of the same kind
// (a next frame of another kind gives no tween).

class VisibleFrame : public Frame {
public:
    static VisibleFrame* create();
    // The covariant return type spares a caller holding a VisibleFrame a cast, while
    // Timeline::clone still reaches this through Frame.
    VisibleFrame* clone() const override;
    // currentFrameIndex can be below this frame's own index: with the first key at 10, a Timeline
    // stepped to 0 enters it early with 0, and enters it again at 10.
    void onEnter(Frame* nextFrame, int currentFrameIndex) override;

    // A value set while this frame is already current gets no onEnter of its own; it has to wait
    // until the Timeline next enters the frame.
    void setVisible(bool visible) { _visible = visible; }
    bool isVisible() const { return _visible; }

private:
    bool _visible = true;
};

class PositionFrame : public Frame {
public:
    static PositionFrame* create();
    PositionFrame* clone() const override;
    void onEnter(Frame* nextFrame, int currentFrameIndex) override;

    void setPosition(const Vec2& position) { _position = position; }
    // Refers to the member itself, so a later setX or setY shows through a reference kept by the
    // caller.
    const Vec2& getPosition() const { return _position; }
    void setX(float x) { _position.x = x; }
    void setY(float y) { _position.y = y; }
    float getX() const { return _position.x; }
    float getY() const { return _position.y; }

protected:
    void onApply(float eased) override;

private:
    Vec2 _position;
    Vec2 _between;
};

class ScaleFrame : public Frame {
public:
    static ScaleFrame* create();
    ScaleFrame* clone() const override;
    void onEnter(Frame* nextFrame, int currentFrameIndex) override;

    // Overwrites both axes, so call it before setScaleX or setScaleY when the two should differ.
    void setScale(float scale) { _scaleX = _scaleY = scale; }
    void setScaleX(float scaleX) { _scaleX = scaleX; }
    void setScaleY(float scaleY) { _scaleY = scaleY; }
    float getScaleX() const { return _scaleX; }
    float getScaleY() const { return _scaleY; }

protected:
    void onApply(float eased) override;

private:
    float _scaleX = 1.0f, _scaleY = 1.0f;
    float _betweenX = 0.0f, _betweenY = 0.0f;
};

// Rotation skews in x and y, in degrees (equal values are a plain rotation).
class RotationSkewFrame : public Frame {
public:
    static RotationSkewFrame* create();
    RotationSkewFrame* clone() const override;
    void onEnter(Frame* nextFrame, int currentFrameIndex) override;

    // Degrees are kept as given, without wrapping: 370 stays 370 and is not turned into 10.
    void setSkewX(float degrees) { _skewX = degrees; }
    void setSkewY(float degrees) { _skewY = degrees; }
    float getSkewX() const { return _skewX; }
    float getSkewY() const { return _skewY; }

protected:
    void onApply(float eased) override;

private:
    float _skewX = 0.0f, _skewY = 0.0f;
    float _betweenX = 0.0f, _betweenY = 0.0f;
};

class ColorFrame : public Frame {
public:
    static ColorFrame* create();
    ColorFrame* clone() const override;
    void onEnter(Frame* nextFrame, int currentFrameIndex) override;

    void setColor(const Color3B& color) { _color = color; }
    const Color3B& getColor() const { return _color; }

protected:
    void onApply(float eased) override;

private:
    Color3B _color = Color3B::WHITE;
    // Signed ints, since a channel can fall as well as rise: going from 200 to 50 is -150, which
    // an unsigned 8-bit channel cannot hold.
    int _betweenR = 0, _betweenG = 0, _betweenB = 0;
};

class AlphaFrame : public Frame {
public:
    static AlphaFrame* create();
    AlphaFrame* clone() const override;
    void onEnter(Frame* nextFrame, int currentFrameIndex) override;

    void setAlpha(uint8_t alpha) { _alpha = alpha; }
    uint8_t getAlpha() const { return _alpha; }

protected:
    void onApply(float eased) override;

private:
    uint8_t _alpha = 255;
    // Wider than _alpha for the same reason: 0 - 255 is -255, which would wrap to 1 in a uint8_t.
    int _between = 0;
};

class AnchorPointFrame : public Frame {
public:
    static AnchorPointFrame* create();
    AnchorPointFrame* clone() const override;
    void onEnter(Frame* nextFrame, int currentFrameIndex) override;

    void setAnchorPoint(const Vec2& anchor) { _anchorPoint = anchor; }
    const Vec2& getAnchorPoint() const { return _anchorPoint; }

protected:
    void onApply(float eased) override;

private:
    Vec2 _anchorPoint;
    Vec2 _between;
};

// Local z order among the node's siblings; no tween.
class ZOrderFrame : public Frame {
public:
    static ZOrderFrame* create();
    ZOrderFrame* clone() const override;
    void onEnter(Frame* nextFrame, int currentFrameIndex) override;

    void setZOrder(int z) { _zOrder = z; }
    int getZOrder() const { return _zOrder; }

private:
    int _zOrder = 0;
};

} // namespace engine::timeline
