/*
 * Lets time pass without changing the target; a wait is the same backwards, so its reverse is
 * simply another delay of equal length.
 */
#include "engine/actions/DelayTime.h"

#include "engine/base/CreateAutoreleased.h"

namespace engine {

DelayTime* DelayTime::create(float duration) {
    return createAutoreleased<DelayTime>([&](DelayTime& action) { return action.initWithDuration(duration); });
}

void DelayTime::update(float) {}

DelayTime* DelayTime::clone() const { return create(_duration); }
DelayTime* DelayTime::reverse() const { return create(_duration); }

} // namespace engine
