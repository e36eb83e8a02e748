/*
 * Builds the coin widget from its layout and keeps its number in step with the stored balance.
 * While on screen it observes the change notification, so a change made through addGold or subGold
 * reaches the label without a direct call. The flying coin is a child of the widget's parent and
 * adds its amount on landing, which sends that same notification. The layout methods need a
 * successful init, because they use the icon, label and layout without checking them.
 */
#include "Gold.h"

#include <string>

#include "Classes/app/GameScale.h"
#include "Classes/scenes/YKLayerJsonEx.h"
#include "Classes/stats/PUtils.h"
#include "engine/actions/Actions.h"
#include "engine/base/CreateAutoreleased.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/events/NotificationCenter.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "framework/nodes/YKSprite.h"

namespace {

constexpr float kDesignWidth = 768, kDesignHeight = 1363;
constexpr int kRowZ = 100;
constexpr float kFadeIn = 0.3f, kHold = 0.3f, kFlight = 0.5f, kFadeOut = 0.3f;
constexpr float kPulsePause = 1.5f;

// A node's position is in its parent's space, so the parent does the conversion; without a parent
// the position is returned as it is.
engine::Vec2 worldPosition(const engine::Node* node) {
    const engine::Node* parent = node->getParent();
    return parent ? parent->convertToWorldSpace(node->getPosition()) : node->getPosition();
}

} // namespace

Gold* Gold::create() {
    return engine::createAutoreleased<Gold>([](Gold& widget) { return widget.init(); });
}

bool Gold::init() {
    if (!YKLayer::init()) return false;
    setIgnoreAnchorPointForPosition(false);
    setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    noClickMoveEffect();
    // Scales the widget as a whole, so the sizes and positions below stay in design points; the
    // layout's centre is at (384, 681.5).
    setScale(TO_SCALE_HEIGHT);
    setContentSize(engine::Size(kDesignWidth, kDesignHeight));
    _layout = YKLayerJsonEx::create(kLayoutFile);
    if (!_layout) return false;
    _layout->setIgnoreAnchorPointForPosition(false);
    _layout->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    _layout->setPosition(kDesignWidth * 0.5f, kDesignHeight * 0.5f);
    addChild(_layout);
    _label = _layout->getSubLabel("number");
    _icon = _layout->getSubSprite("gold");
    // Failing here makes create return null, so a widget from create has both nodes.
    if (!_label || !_icon) {
        engine::log(engine::LOG_ERROR, "Gold", "%s lacks \"number\" or \"gold\"", kLayoutFile);
        return false;
    }
    _icon->saveCurrentProperties();
    return true;
}

void Gold::onEnter() {
    YKLayer::onEnter();
    // Catches up with changes made while the widget was off screen and not observing.
    refreshLabel();
    engine::NotificationCenter::getInstance()->addObserver(
        this, [this](engine::Ref*) { refreshLabel(); }, kGoldChangedNotification);
}

void Gold::onExit() {
    YKLayer::onExit();
    engine::NotificationCenter::getInstance()->removeObserver(this, kGoldChangedNotification);
}

void Gold::onEnterTransitionDidFinish() { YKLayer::onEnterTransitionDidFinish(); }

void Gold::refreshLabel() {
    if (_label) _label->setString(std::to_string(getTotalGold()));
}

engine::Vec2 Gold::getGoldWorldPoint() const { return worldPosition(_icon); }

void Gold::setLayerLeftTop() {
    engine::Node* layer = _layout->getSubNode("layer");
    if (!layer) return;
    layer->setIgnoreAnchorPointForPosition(false);
    // With the left top corner as anchor, the layer extends right and down from the layout's
    // middle; in a 200 by 100 layout that corner is at (100, 50).
    layer->setAnchorPoint(engine::Vec2(0.0f, 1.0f));
    const engine::Size size = _layout->getContentSize();
    layer->setPosition(size.width * 0.5f, size.height * 0.5f);
}

void Gold::setLayerCenter() {
    // Content sizes leave out a node's own scale, so it is multiplied in: an icon 60 wide at scale
    // 0.5 counts as 30.
    const float iconWidth = _icon->getContentSize().width * _icon->getScaleX();
    const float iconHeight = _icon->getContentSize().height * _icon->getScaleY();
    const float labelWidth = _label->getContentSize().width * _label->getScaleX();
    YKLayer* row = YKLayer::create();
    if (!row) return;
    row->setContentSize(engine::Size(iconWidth + labelWidth, iconHeight));
    row->setIgnoreAnchorPointForPosition(false);
    row->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    const engine::Size size = _layout->getContentSize();
    row->setPosition(size.width * 0.5f, size.height * 0.5f);
    // The row joins the layout before the conversions to world space below, which depend on its
    // place in the tree.
    _layout->addChild(row, kRowZ);

    // For an icon 30 wide the centre is at x 20 and its right edge at 35; the label starts at 45,
    // which leaves a gap of 10.
    const engine::Vec2 iconAt(iconWidth * 0.5f + 5, iconHeight * 0.5f);
    PUtils::addWJChildToAnotherParent(_icon, row, kRowZ, row->convertToWorldSpace(iconAt));
    _icon->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    _icon->setPosition(iconAt);
    const engine::Vec2 labelAt(iconWidth + 15, iconHeight * 0.5f);
    PUtils::addWJChildToAnotherParent(_label, row, kRowZ, row->convertToWorldSpace(labelAt));
    // Anchored at its left edge, so a longer number grows to the right and the gap to the icon
    // stays.
    _label->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
    _label->setPosition(labelAt);
    // Saved again, because the properties saved in init predate the icon's new parent and
    // position.
    _icon->saveCurrentProperties();
}

void Gold::playParticle() { PUtils::playParticelFromNodeCenter(kParticleFile, _icon, 1000, -1); }

void Gold::playAddGoldAni(int n, const engine::Vec2& world) {
    engine::Node* parent = getParent();
    if (!parent) return;
    engine::Sprite* coin = engine::Sprite::create(kFlyingCoinFile);
    if (!coin) return;
    // The coin belongs to the widget's parent, so both the start and the target are converted into
    // that parent's space.
    coin->setPosition(parent->convertToNodeSpace(world));
    // Starts invisible so that the fade-in has something to do.
    coin->setOpacity(0);
    parent->addChild(coin, kFlyingCoinZ);

    const engine::Size coinSize = coin->getContentSize();
    engine::Label* amount =
        engine::Label::createWithSystemFont("+" + std::to_string(n), "", 30, engine::Size(180, 100),
                                            engine::TextHAlignment::CENTER, engine::TextVAlignment::CENTER);
    if (amount) {
        amount->setIgnoreAnchorPointForPosition(false);
        amount->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
        amount->setTextColor(engine::Color4B(0, 0, 0, 255));
        amount->setPosition(coinSize.width + 5, coinSize.height * 0.5f);
        coin->addChild(amount, 100);
    }

    // Worked out once at launch; the coin does not follow an icon that moves during the flight.
    const engine::Vec2 target = parent->convertToNodeSpace(getGoldWorldPoint());
    // The arrival call holds the widget, so it lands on a live widget even
    // when the widget left the screen during the flight.
    engine::RefPtr<Gold> self(this);
    auto* arrive = engine::CallFunc::create([self, n] { self->onCoinArrived(n); });
    // The coin fades in for 0.3 s, holds for 0.3 s and flies for 0.5 s, so the amount is added
    // about 1.1 s after the start. Arrival runs alongside the fade-out, and the coin removes
    // itself some 0.3 s later.
    coin->runAction(engine::Sequence::create(engine::FadeIn::create(kFadeIn), engine::Show::create(),
                                             engine::DelayTime::create(kHold),
                                             engine::EaseSineInOut::create(engine::MoveTo::create(kFlight, target)),
                                             engine::Spawn::create(engine::FadeOut::create(kFadeOut), arrive),
                                             engine::Hide::create(), engine::RemoveSelf::create()));
}

void Gold::onCoinArrived(int n) {
    PUtils::playNodeScaleAni(_icon, 1, kPulsePause);
    // The balance changes here and not at launch; the label follows through the notification if
    // the widget is still on screen.
    addGold(n);
}
