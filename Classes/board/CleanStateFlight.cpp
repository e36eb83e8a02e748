// The flight of a cleared cell: thrown up and sideways on a spinning,
// shrinking parabola, its tile freed at once, hidden at the end.
#include "CleanState.h"

#include "BlockLayer.h"
#include "BlockSprite.h"
#include "MapManager.h"
#include "Classes/stats/PUtils.h"
#include "ParaMove.h"
#include "bridge/YKUtils.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/InstantActions.h"
#include "engine/base/RefPtr.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"

namespace {

constexpr float kFlightSeconds = 1.0f;
constexpr float kFlightSpeed = 350.0f;
constexpr int kFlightZOrder = 3000;
constexpr float kFlightScaleFactor = 1.3f;
constexpr float kAnnounceDelay = 0.3f;

} // namespace

// The base call raises the begin flag each time, so the completed mark on the owner is what stops
// a second flight; it is set before the flight is prepared.
void CleanState::beginClean() {
    BlockState::beginClean();
    BlockSprite* owner = getOwner();
    if (!getIsBeginFuse() || !owner || owner->getIsCompletedClean()) {
        return;
    }
    owner->setIsCompletedClean(true);

    const engine::Vec2 start = owner->getPosition();
    const int spread = YKUtils::randomInt(50);
    const int side = YKUtils::randomInt(2);
    // Aims 300 below the start and 100 plus the random spread to one side: from (400, 500) with
    // spread 20 and side 1 the aim is (520, 200). Only the angle towards it reaches ParaMove.
    const float dx = static_cast<float>(spread + 100);
    const engine::Vec2 aim(side == 1 ? start.x + dx : start.x - dx, start.y - 300.0f);
    const float angle = PUtils::getDegree(start, aim);

    setIsBeginFuse(false);
    owner->setLocalZOrder(kFlightZOrder);
    owner->setScale(owner->getScale() * kFlightScaleFactor);
    // Must come before the runAction calls below, or it would cancel the flight and the
    // announcement too.
    owner->stopAllActions();
    // The callback holds a reference, so the state survives until the flight ends even if the
    // sprite drops it meanwhile.
    engine::RefPtr<CleanState> self(this);
    owner->runAction(engine::Sequence::create(ParaMove::create(kFlightSeconds, kFlightSpeed, angle),
                                              engine::CallFunc::create([self] { self->afterCleanEnd(); }), nullptr));
    MapManager::getInstance()->setTileIsOccupancyed(owner->getTileCoordinate(), false, nullptr);
    // Runs beside the flight and, at 0.3 s of 1 s, fires before it ends; the tile has been freed
    // by then.
    if (owner->getIsPushNotifiIfClean()) {
        owner->runAction(
            engine::Sequence::create(engine::DelayTime::create(kAnnounceDelay), engine::CallFunc::create([] {
                                         engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(
                                             BlockLayer::kCheckCanPutEvent);
                                     }),
                                     nullptr));
    }
}
