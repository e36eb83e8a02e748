// The frame-animated framework sprite.
#include "YKSpriteAni.h"

#include <string>

#include "bridge/YKUtils.h"
#include "engine/actions/Animate.h"
#include "engine/actions/CompositeActions.h"
#include "engine/base/CreateAutoreleased.h"
#include "engine/base/Log.h"
#include "engine/nodes/SpriteFrame.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/TextureCache.h"

// Plays a series of image files on a sprite. initAni() loads the frames into one retained
// animation, playAni() wraps it in an action and runs it under ANI_ACTION_TAG, and stopAni() finds
// it again by that tag. Until initAni() has succeeded, playing the built-in animation only stops
// what runs, restores the picture if asked and logs an error. Restoring means loading the sprite's
// own file again.
YKSpriteAni* YKSpriteAni::create(const char* file) {
    return engine::createAutoreleased<YKSpriteAni>(
        [&](YKSpriteAni& sprite) { return sprite.initWithFile(file, true); });
}

YKSpriteAni::~YKSpriteAni() {
    if (_animation) _animation->release();
}

void YKSpriteAni::initAni(const char* prefix, int count, float delayPerUnit, unsigned loops, bool restoreOriginalFrame,
                          int start, int width) {
    stopAllActions();
    // Cleared before the checks below, so after a failure there is no animation rather than the
    // previous one.
    if (_animation) {
        _animation->release();
        _animation = nullptr;
    }
    if (count <= 0) {
        engine::log(engine::LOG_ERROR, "YKSpriteAni", "no frames asked for (count %d)", count);
        return;
    }
    char** names = YKUtils::createFileList(prefix ? prefix : "", count, start, width);
    if (!names) return;
    engine::Vector<engine::SpriteFrame*> frames;
    for (int i = 0; i < count; ++i) {
        engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(names[i]);
        if (!texture) {
            engine::log(engine::LOG_ERROR, "YKSpriteAni", "animation frame %s not loaded; left out", names[i]);
            continue;
        }
        const engine::Rect whole(0, 0, float(texture->getPixelsWide()), float(texture->getPixelsHigh()));
        frames.pushBack(engine::SpriteFrame::createWithTexture(texture, whole));
    }
    // The loop above has no early return, so the list is always freed here, with the count it was
    // made for.
    YKUtils::deleteFileList(names, count);
    if (frames.empty()) {
        engine::log(engine::LOG_ERROR, "YKSpriteAni", "no animation frame of %s could be loaded", prefix ? prefix : "");
        return;
    }
    _animation = engine::Animation::createWithSpriteFrames(frames, delayPerUnit, loops);
    _animation->setRestoreOriginalFrame(restoreOriginalFrame);
    // This reference is given back by the next initAni() or by the destructor.
    _animation->retain();
}

void YKSpriteAni::playAni(bool loop, bool restore, bool reverse) {
    if (!_animation) {
        stopAni(restore);
        engine::log(engine::LOG_ERROR, "YKSpriteAni", "playAni before initAni on %s", getSpriteFileName());
        return;
    }
    engine::ActionInterval* action = engine::Animate::create(_animation);
    // Reversed first, then repeated: the endless action wraps the finite one, and it is the finite
    // one that gets turned round.
    if (action && reverse) action = action->reverse();
    if (action && loop) action = engine::RepeatForever::create(action);
    playAni(action, restore);
}

void YKSpriteAni::playAni(engine::Action* action, bool restore) {
    // Stopping first keeps a previous animation from running beside the new one under the same
    // tag. With a null action the call amounts to stopAni().
    stopAni(restore);
    if (!action) return;
    action->setTag(ANI_ACTION_TAG);
    runAction(action);
}

void YKSpriteAni::stopAni(bool restore) {
    stopActionByTag(ANI_ACTION_TAG);
    if (restore) restoreToOriginalFrame();
}

void YKSpriteAni::restoreToOriginalFrame() {
    // Copied, so the name stays valid while initWithFile() works on the sprite.
    const std::string file = getSpriteFileName();
    // Initialising again resets the look; the sprite keeps the one it has.
    const engine::Vec2 anchor = getAnchorPoint();
    const engine::Color3B colour = getColor();
    const uint8_t opacity = getOpacity();
    if (!initWithFile(file.c_str(), true))
        engine::log(engine::LOG_ERROR, "YKSpriteAni", "cannot restore %s", file.c_str());
    // Put back even when loading has failed.
    setAnchorPoint(anchor);
    setColor(colour);
    setOpacity(opacity);
}
