#pragma once

#include <vector>

#include "engine/3d/Animation3D.h"
#include "engine/actions/Action.h"
#include "engine/base/RefPtr.h"

namespace engine {

class Sprite3D;

// Plays a stretch of an Animation3D on a Sprite3D: from `from` seconds for
// `duration` seconds (the whole animation by default), posing the sprite's
// nodes that the animation's curves name. Repeat it with Repeat or
// RepeatForever. On another node it does nothing.
class Animate3D : public ActionInterval {
public:
    static Animate3D* create(Animation3D* animation);
    static Animate3D* create(Animation3D* animation, float fromTime, float duration);
    bool initWithAnimation(Animation3D* animation, float fromTime, float duration);

    Animation3D* getAnimation() const { return _animation.get(); }
    float getFromTime() const { return _from; }

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    Animate3D* clone() const override;
    // The same stretch played backwards.
    Animate3D* reverse() const override;

protected:
    friend class Creation;
    Animate3D() = default;

private:
    RefPtr<Animation3D> _animation;
    float _from = 0.0f;
    bool _backwards = false;
    Sprite3D* _sprite = nullptr;
    // The sprite's node for each curve of the animation (-1: none).
    std::vector<int> _curveNodes;
};

} // namespace engine
