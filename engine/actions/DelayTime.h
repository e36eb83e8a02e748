#pragma once

#include "engine/actions/Action.h"

namespace engine {

// Waits. Subclasses may change the duration in startWithTarget.
class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float duration);

    void update(float t) override;
    // A plain delay of the current duration, also for subclasses.
    DelayTime* clone() const override;
    DelayTime* reverse() const override;

protected:
    friend class Creation;
    DelayTime() = default;
};

} // namespace engine
