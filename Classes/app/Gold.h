#pragma once

#include <functional>

#include "engine/base/Vec2.h"
#include "framework/nodes/YKLayer.h"

namespace engine {
class Label;
}
class YKLayerJsonEx;
class YKSprite;

// The coin balance, kept under "gold" in the key-value store (the statics),
// and the coin widget that shows it: the layout "game/json/gold.json" with
// the coin icon "gold" and the label "number", which follows every change
// of the balance while the widget is on screen. Every change is flushed at
// once and announced with the notification "goldChanged".
class Gold : public YKLayer {
public:
    static constexpr const char* kGoldKey = "gold";
    static constexpr const char* kGoldChangedNotification = "goldChanged";
    static constexpr const char* kLayoutFile = "game/json/gold.json";
    static constexpr const char* kFlyingCoinFile = "game/icon_common/item_coin.png";
    static constexpr const char* kParticleFile = "star.plist";
    static constexpr int kFlyingCoinZ = 999999;

    // The stored balance; never below 0 (a damaged negative value reads as 0).
    static int getTotalGold();
    // Adds n > 0; the balance stops at the largest int instead of wrapping.
    // Nothing for n <= 0.
    static void addGold(int n);
    // Takes n > 0 when the balance holds at least n; nothing otherwise.
    static void subGold(int n);
    // Calls callback(n, 1) when the balance holds at least n; the balance is
    // not changed here.
    static void doEventSubGoldCallBack(int n, const std::function<void(int, int)>& callback);
    // Accepted and ignored: nothing shows this animation.
    static void addGoldAndAni(int n, const engine::Vec2& point, bool flag);

    // Autoreleased; null when the layout or its "number" or "gold" is missing.
    static Gold* create();
    bool init() override;

    void onEnter() override;
    void onExit() override;
    void onEnterTransitionDidFinish() override;

    // The label shows the balance in decimal.
    void refreshLabel();
    engine::Label* getLayerLabel() const { return _label; }
    virtual engine::Vec2 getGoldWorldPoint() const;
    // The layout's sub-layer "layer" anchored by its left top at half the layout.
    virtual void setLayerLeftTop();
    // The icon and the number as one centred row.
    virtual void setLayerCenter();
    // The star particle at the centre of the coin icon.
    virtual void playParticle();
    // A coin with "+n" fades in at the world point, flies to the icon and
    // adds n on arrival. Nothing without a parent; the widget stays alive
    // until the coin lands.
    void playAddGoldAni(int n, const engine::Vec2& world);

protected:
    friend class engine::Creation;
    Gold() = default;

private:
    static void store(int balance);
    void onCoinArrived(int n);

    YKSprite* _icon = nullptr;        // the layout's "gold", owned by the scene graph
    YKLayerJsonEx* _layout = nullptr; // a child of this widget
    engine::Label* _label = nullptr;  // the layout's "number"
};
