#pragma once

#include <string>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/base/Rect.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Value.h"
#include "engine/base/Vector.h"

namespace engine {

class SpriteFrame;
class Texture2D;

// One frame of an animation: a sprite frame shown for `delayUnits` units.
class AnimationFrame : public Ref {
public:
    static AnimationFrame* create(SpriteFrame* frame, float delayUnits, const ValueMap& userInfo = ValueMap());
    SpriteFrame* getSpriteFrame() const { return _frame.get(); }
    float getDelayUnits() const { return _delayUnits; }
    const ValueMap& getUserInfo() const { return _userInfo; }
    AnimationFrame* clone() const;

private:
    friend class Creation;
    AnimationFrame() = default;
    RefPtr<SpriteFrame> _frame;
    float _delayUnits = 1.f;
    ValueMap _userInfo;
};

// A sequence of frames with a delay per unit, a loop count and whether the
// sprite gets its original frame back when the animation ends.
class Animation : public Ref {
public:
    static Animation* create();
    static Animation* createWithSpriteFrames(const Vector<SpriteFrame*>& frames, float delayPerUnit = 0.f,
                                             unsigned loops = 1);
    static Animation* create(const Vector<AnimationFrame*>& frames, float delayPerUnit, unsigned loops = 1);

    void addSpriteFrame(SpriteFrame* frame);
    void addSpriteFrameWithTexture(Texture2D* texture, const Rect& rect);

    const Vector<AnimationFrame*>& getFrames() const { return _frames; }
    void setFrames(const Vector<AnimationFrame*>& frames);
    float getTotalDelayUnits() const { return _totalDelayUnits; }
    void setDelayPerUnit(float delay) { _delayPerUnit = delay; }
    float getDelayPerUnit() const { return _delayPerUnit; }
    // One loop, in seconds.
    float getDuration() const { return _totalDelayUnits * _delayPerUnit; }
    void setLoops(unsigned loops) { _loops = loops; }
    unsigned getLoops() const { return _loops; }
    void setRestoreOriginalFrame(bool restore) { _restoreOriginalFrame = restore; }
    bool getRestoreOriginalFrame() const { return _restoreOriginalFrame; }

    Animation* clone() const;

private:
    friend class Creation;
    Animation() = default;

    Vector<AnimationFrame*> _frames;
    float _totalDelayUnits = 0.f;
    float _delayPerUnit = 0.f;
    unsigned _loops = 1;
    bool _restoreOriginalFrame = false;
};

// Plays an Animation on a sprite over loops x its duration.
class Animate : public ActionInterval {
public:
    static Animate* create(Animation* animation);

    Animation* getAnimation() const { return _animation.get(); }
    void setAnimation(Animation* animation);
    // The frame index shown last (-1 before the first).
    int getCurrentFrameIndex() const { return _currentFrameIndex; }

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    Animate* clone() const override;
    // The frames in reverse order, same timing.
    Animate* reverse() const override;

private:
    friend class Creation;
    Animate() = default;
    bool initWithAnimation(Animation* animation);

    RefPtr<Animation> _animation;
    std::vector<float> _splitTimes; // start of each frame, in [0, 1) of one loop
    RefPtr<SpriteFrame> _originalFrame;
    size_t _nextFrame = 0;
    unsigned _executedLoops = 0;
    int _currentFrameIndex = -1;
};

} // namespace engine
