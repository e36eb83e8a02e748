/*
 * Turns a list of timed sprite frames into an interval action that swaps the frame of a sprite as
 * time passes. The animation data holds the frames and their summed delay units; the action
 * derives its duration from that sum and turns the delays into start fractions of one loop. Each
 * update maps overall progress to a fraction within the current loop and shows the frames whose
 * start has been reached. Starting resets this progress and may save the sprite's frame, which
 * stopping then puts back.
 */
#include "engine/actions/Animate.h"

#include <cmath>

#include "engine/base/CreateAutoreleased.h"
#include "engine/nodes/Sprite.h"
#include "engine/nodes/SpriteFrame.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/TextureCache.h"

namespace engine {

AnimationFrame* AnimationFrame::create(SpriteFrame* frame, float delayUnits, const ValueMap& userInfo) {
    return createAutoreleased<AnimationFrame>([&](AnimationFrame& f) {
        f._frame = frame;
        f._delayUnits = delayUnits;
        f._userInfo = userInfo;
        return true;
    });
}

AnimationFrame* AnimationFrame::clone() const {
    return create(_frame ? _frame->clone() : nullptr, _delayUnits, _userInfo);
}

Animation* Animation::create() { return createAutoreleased<Animation>(noInit); }

// Null entries are skipped by addSpriteFrame, so the result can hold fewer frames than the list
// passed in.
Animation* Animation::createWithSpriteFrames(const Vector<SpriteFrame*>& frames, float delayPerUnit, unsigned loops) {
    Animation* a = create();
    for (SpriteFrame* f : frames) a->addSpriteFrame(f);
    a->_delayPerUnit = delayPerUnit;
    a->_loops = loops;
    return a;
}

Animation* Animation::create(const Vector<AnimationFrame*>& frames, float delayPerUnit, unsigned loops) {
    Animation* a = create();
    a->setFrames(frames);
    a->_delayPerUnit = delayPerUnit;
    a->_loops = loops;
    return a;
}

void Animation::setFrames(const Vector<AnimationFrame*>& frames) {
    _frames = frames;
    // getDuration and the split times rest on this sum, so whatever changes _frames must bring it
    // up to date as well.
    _totalDelayUnits = 0;
    for (AnimationFrame* f : _frames) _totalDelayUnits += f->getDelayUnits();
}

void Animation::addSpriteFrame(SpriteFrame* frame) {
    if (!frame) return;
    _frames.pushBack(AnimationFrame::create(frame, 1.f));
    _totalDelayUnits += 1.f;
}

void Animation::addSpriteFrameWithTexture(Texture2D* texture, const Rect& rect) {
    if (texture) addSpriteFrame(SpriteFrame::createWithTexture(texture, rect));
}

Animation* Animation::clone() const {
    Animation* a = create();
    Vector<AnimationFrame*> frames;
    for (AnimationFrame* f : _frames) frames.pushBack(f->clone());
    a->setFrames(frames);
    a->_delayPerUnit = _delayPerUnit;
    a->_loops = _loops;
    a->_restoreOriginalFrame = _restoreOriginalFrame;
    return a;
}

Animate* Animate::create(Animation* animation) {
    return createAutoreleased<Animate>([&](Animate& a) { return a.initWithAnimation(animation); });
}

bool Animate::initWithAnimation(Animation* animation) {
    if (!animation) return false;
    if (!initWithDuration(animation->getDuration() * float(animation->getLoops()))) return false;
    setAnimation(animation);
    return true;
}

void Animate::setAnimation(Animation* animation) {
    _animation = animation;
    _splitTimes.clear();
    if (!animation) return;
    float total = animation->getTotalDelayUnits();
    float accumulated = 0;
    for (AnimationFrame* f : animation->getFrames()) {
        // Delays of 1, 2 and 1 units give starts of 0, 0.25 and 0.75. With a total of 0 every
        // start is 0, so one update runs through all the frames and the last stays.
        _splitTimes.push_back(total > 0 ? accumulated / total : 0.f);
        accumulated += f->getDelayUnits();
    }
}

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    auto* sprite = dynamic_cast<Sprite*>(target);
    _originalFrame = nullptr;
    // Stays null for a target that is not a sprite or an animation that does not restore; stop()
    // then leaves the frame alone.
    if (sprite && _animation && _animation->getRestoreOriginalFrame()) _originalFrame = sprite->getSpriteFrame();
    _nextFrame = 0;
    _executedLoops = 0;
    _currentFrameIndex = -1;
}

void Animate::stop() {
    auto* sprite = dynamic_cast<Sprite*>(_target);
    if (sprite && _originalFrame && _animation && _animation->getRestoreOriginalFrame())
        sprite->setSpriteFrame(_originalFrame.get());
    _originalFrame = nullptr;
    ActionInterval::stop();
}

void Animate::update(float t) {
    if (!_animation) return;
    unsigned loops = std::max(1u, _animation->getLoops());
    // At t = 1 the wrap is skipped, since fmod would turn the end into 0; the remaining frames are
    // run through instead and the last one stays.
    if (t < 1.0f) {
        // With 2 loops of four equal frames, t = 0.7 becomes 1.4: loop 1, fraction 0.4, so frame 1
        // (start 0.25) is the one left showing.
        t *= float(loops);
        auto loopNumber = unsigned(t);
        if (loopNumber > _executedLoops) {
            _nextFrame = 0;
            ++_executedLoops;
        }
        t = std::fmod(t, 1.0f);
    }
    auto* sprite = dynamic_cast<Sprite*>(_target);
    const auto& frames = _animation->getFrames();
    // Resuming at _nextFrame avoids setting a frame again within its loop; a long step passes
    // through the frames in between.
    for (size_t i = _nextFrame; i < frames.size(); ++i) {
        if (_splitTimes[i] > t) break;
        if (sprite && frames.at(i)->getSpriteFrame()) sprite->setSpriteFrame(frames.at(i)->getSpriteFrame());
        _currentFrameIndex = int(i);
        _nextFrame = i + 1;
    }
}

Animate* Animate::clone() const { return create(_animation ? _animation->clone() : nullptr); }

Animate* Animate::reverse() const {
    if (!_animation) return nullptr;
    Vector<AnimationFrame*> frames;
    const auto& source = _animation->getFrames();
    // Testing before decrementing lets the unsigned index reach 0 without wrapping, and an empty
    // list runs no pass.
    for (size_t i = source.size(); i-- > 0;) frames.pushBack(source.at(i)->clone());
    Animation* reversed = Animation::create(frames, _animation->getDelayPerUnit(), _animation->getLoops());
    reversed->setRestoreOriginalFrame(_animation->getRestoreOriginalFrame());
    return create(reversed);
}

} // namespace engine
