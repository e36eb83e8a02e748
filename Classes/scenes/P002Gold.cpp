// The game scene's coins: the wallet widget it shows and the coins that fly
// from the board into it.
#include "Classes/board/TiledMap.h"
#include "P002.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/Sprite.h"

namespace {

constexpr float kCoinInterval = 0.5f;
constexpr float kCoinStartScale = 0.01f;
constexpr float kCoinGrowTime = 0.3f, kCoinGrownScale = 1.2f;
constexpr float kCoinSettleDelay = 0.6f, kCoinSettleTime = 0.7f;
constexpr float kFlightTime = 1.0f, kFlightTurn = 180.0f;
constexpr float kCoinFadeTime = 0.5f;
// Added to the wallet's position for the second control point of the flight curve, which bends the
// path to the upper right of its end.
const engine::Vec2 kSecondControlOffset(400, 150);

} // namespace

engine::Vec2 P002::getGoldPosition() const { return goldWidget ? goldWidget->getGoldWorldPoint() : engine::Vec2(); }

void P002::playAddStarAni(int n) {
    // The wallet is credited before any drawing, so a missing widget or coin picture costs only
    // the animation.
    Gold::addGold(n);
    if (!goldWidget || !gameTiledMap) return;
    // The coins are children of the scene, so both ends of the flight are converted from world
    // space into the scene's space.
    const engine::Vec2 start = convertToNodeSpace(worldPosition(gameTiledMap));
    const engine::Vec2 wallet = convertToNodeSpace(getGoldPosition());
    for (int i = 0; i < n; ++i) {
        engine::Sprite* coin = engine::Sprite::create(Gold::kFlyingCoinFile);
        if (!coin) return;
        coin->setPosition(start);
        coin->setScale(kCoinStartScale);
        addChild(coin, Gold::kFlyingCoinZ);
        const float wait = kCoinInterval * static_cast<float>(i);
        // The particle call holds the widget: it may leave the scene meanwhile.
        engine::RefPtr<Gold> gold(goldWidget.get());
        // After its wait a coin grows for 0.3 s, flies for 1 s, triggers the burst and fades for
        // 0.5 s. The third coin (i = 2) waits 1 s, arrives at 2.3 s and is removed at 2.8 s.
        coin->runAction(engine::Sequence::create(
            engine::DelayTime::create(wait), engine::ScaleTo::create(kCoinGrowTime, kCoinGrownScale),
            engine::Spawn::create(
                engine::BezierTo::create(
                    kFlightTime,
                    {.endPosition = wallet, .controlPoint1 = wallet, .controlPoint2 = wallet + kSecondControlOffset}),
                engine::RotateBy::create(kFlightTime, kFlightTurn)),
            engine::CallFunc::create([gold] { gold->playParticle(); }), engine::FadeOut::create(kCoinFadeTime),
            engine::Hide::create(), engine::RemoveSelf::create()));
        // Runs beside the sequence above: from 0.6 s to 1.3 s after the coin's wait it shrinks
        // from 1.2 to 1, ending just as the flight does. The growth is over at 0.3 s, so the two
        // scalings never overlap.
        coin->runAction(engine::Sequence::create(engine::DelayTime::create(wait + kCoinSettleDelay),
                                                 engine::ScaleTo::create(kCoinSettleTime, 1.0f)));
    }
}
