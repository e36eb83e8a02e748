// The game scene's alternative best-score header, built in the top edge
// layer instead of the layout's labels. The running game keeps the layout's.
#include <algorithm>

#include "Classes/styles/FontsSingle.h"
#include "P002.h"
#include "Classes/stats/PUtils.h"
#include "framework/nodes/YKSprite.h"
#include "engine/nodes/Label.h"

namespace {

// Shrinks the icon; its scaled size, not the texture's, drives the layout sums in initLabel.
constexpr float kIconScale = 0.45f;
constexpr float kIconGap = 10.0f;
constexpr float kScoreGap = 5.0f;

} // namespace

// Builds the header in topLayer and ends by pointing scoreLabel at its own score label, so the
// count-up in addGameScore writes there from then on. If a part can't be created, the method
// returns before attaching anything.
void P002::initLabel() {
    const bool night = PUtils::getGameTheme() == kGameThemeNight;
    YKSprite* icon = YKSprite::create(night ? "game/icon_night/icon_high.png" : "game/icon_day/icon_high.png", true);
    engine::Label* best = FontsSingle::getInstance()->initLabelFromFidAndValue(
        "fid_p002_game_max_score", std::to_string(PUtils::getGameMaxScore()), 0);
    engine::Node* group = engine::Node::create();
    if (!icon || !best || !group || !topLayer) return;

    // The icon hangs from the group's top-left corner, the best score beside it.
    icon->setAnchorPoint(engine::Vec2(0, 1));
    icon->setScale(kIconScale);
    // Content sizes ignore a node's own scale, so both are multiplied by it. A 100 by 80 icon
    // counts as 45 by 36; with a 60 by 40 label the group is 115 by 40 and the icon's centre sits
    // at y 22.
    const engine::Size iconSize = icon->getContentSize() * kIconScale;
    const engine::Size bestSize = best->getContentSize() * best->getScale();
    const engine::Size size(iconSize.width + kIconGap + bestSize.width, std::max(iconSize.height, bestSize.height));
    icon->setPosition(engine::Vec2(0, size.height));
    best->setAnchorPoint(engine::Vec2(0, 0.5f));
    best->setPosition(engine::Vec2(iconSize.width + kIconGap, size.height - iconSize.height / 2));
    group->setContentSize(size);
    group->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    group->addChild(icon);
    group->addChild(best);
    // The button's position is in its parent's space, so it goes through world space into
    // topLayer's, which refreshAdBanner may have shifted.
    const float pauseY = pauseButton && pauseButton->getParent()
                             ? pauseButton->getParent()->convertToWorldSpace(pauseButton->getPosition()).y
                             : visibleRect.getMaxY();
    group->setPosition(topLayer->convertToNodeSpace(engine::Vec2(visibleSize.width / 2, pauseY)));
    topLayer->addChild(group);

    // Starts as "0" because scoreCountUpStep parses the label's text as a number.
    engine::Label* score = FontsSingle::getInstance()->initLabelFromFidAndValue("fid_p002_game_score", "0", 0);
    if (!score) return;
    score->setAnchorPoint(engine::Vec2(0.5f, 1));
    score->setPosition(group->getPosition() - engine::Vec2(0, size.height / 2 + kScoreGap));
    topLayer->addChild(score);
    scoreLabel = score;
}
