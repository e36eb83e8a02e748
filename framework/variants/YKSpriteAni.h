#pragma once

#include "framework/nodes/YKSprite.h"

namespace engine {
class Action;
class Animation;
} // namespace engine

// A framework sprite that plays a frame animation read from numbered image
// files ("walk01.png", "walk02.png"...). Every animation it runs carries the
// tag ANI_ACTION_TAG so that it can be stopped alone.
class YKSpriteAni : public YKSprite {
public:
    static constexpr int ANI_ACTION_TAG = 1331;

    // Autoreleased, showing the file (premultiplied alpha); null when the
    // file cannot be loaded.
    static YKSpriteAni* create(const char* file);
    ~YKSpriteAni() override;

    // Stops all actions and replaces the animation with the images
    // prefix + (start + i, zero-padded to width digits) + ".png", i < count,
    // each shown delayPerUnit seconds. An image that cannot be loaded is left
    // out; with no image at all the sprite keeps no animation.
    void initAni(const char* prefix, int count, float delayPerUnit, unsigned loops, bool restoreOriginalFrame,
                 int start, int width);
    // Stops the running animation (restoring the sprite's picture when
    // restore) and plays the animation once, or forever when loop, from the
    // last frame to the first when reverse. Needs initAni first.
    void playAni(bool loop, bool restore, bool reverse);
    // The same with a given action (null: nothing runs).
    void playAni(engine::Action* action, bool restore);
    // Stops the animation; restore also shows the sprite's own image again.
    void stopAni(bool restore);
    // Initialises the sprite again from its own image file.
    void restoreToOriginalFrame();
    engine::Animation* getAnimation() const { return _animation; }

protected:
    friend class engine::Creation;
    YKSpriteAni() = default;

private:
    engine::Animation* _animation = nullptr;
};
