// The game scene's share picture: the score card with the board drawn small.
#include "P002.h"
#include "YKLayerJsonEx.h"
#include "Classes/styles/GameFont.h"
#include "framework/nodes/YKSprite.h"
#include "engine/base/RefPtr.h"
#include "engine/nodes/Label.h"
#include "engine/platform/FileUtils.h"
#include "engine/nodes/RenderTexture.h"
#include "engine/renderer/Texture2D.h"

namespace {

// The three centres are in the picture's own coordinates, not the screen's.
const engine::Vec2 kHolderCentre(384, 200);
const engine::Vec2 kScoreCentre(565.04f, 79.64f);
const engine::Vec2 kBoardCentre(204, 155);
// Replaces the layout's on-screen scale rather than multiplying it: 100 layout units become about
// 41 in the picture.
constexpr float kBoardScale = 0.40755f;
constexpr float kScoreFontSize = 80;
const engine::Color4B kScoreColour(71, 47, 39, 255);

// In the share font when it is installed, else in the game's own.
engine::Label* shareScoreLabel(int score) {
    const bool installed = engine::FileUtils::getInstance()->isFileExist(P002::SHARE_FONT);
    engine::Label* label = engine::Label::createWithTTF(std::to_string(score),
                                                        installed ? P002::SHARE_FONT : GameFont::FILE, kScoreFontSize);
    if (!label) return nullptr;
    label->setHorizontalAlignment(engine::TextHAlignment::CENTER);
    label->setVerticalAlignment(engine::TextVAlignment::CENTER);
    label->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    label->setTextColor(kScoreColour);
    return label;
}

} // namespace

// Draws the card, the score and the live board layout into a texture and writes it to the writable
// folder. The layout is borrowed from the running scene, so its position and scales are put back
// afterwards. The score comes from gameScoreNum, so this must run before resetGame clears it.
bool P002::saveShareFile() {
    if (!layerJson) return false;
    engine::RefPtr<engine::RenderTexture> texture(engine::RenderTexture::create(SHARE_WIDTH, SHARE_HEIGHT));
    if (!texture) return false;
    texture->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    texture->getTexture()->setAntiAliasTexParameters();
    // The holder and the score label are visited without being added to the scene; the RefPtr
    // keeps them alive until the method ends. If either is missing, the picture is still made
    // without it.
    engine::RefPtr<YKSprite> holder(YKSprite::create(SHARE_HOLDER, true));
    if (holder && holder->getTexture()) holder->getTexture()->setAntiAliasTexParameters();
    engine::RefPtr<engine::Label> score(shareScoreLabel(gameScoreNum));

    const engine::Vec2 position = layerJson->getPosition();
    const float scaleX = layerJson->getScaleX();
    const float scaleY = layerJson->getScaleY();
    // Paired with the call passing true after the drawing; an early return between the two would
    // leave the scene in its share state.
    renderSceneJson(false);

    texture->beginWithClear(0, 0, 0, 0);
    if (holder) {
        holder->setPosition(kHolderCentre);
        holder->visit();
    }
    if (score) {
        score->setPosition(kScoreCentre);
        score->visit();
    }
    // Visited last, so the board lies over the card.
    layerJson->setPosition(kBoardCentre);
    layerJson->setScale(kBoardScale);
    layerJson->visit();
    texture->end();
    // A visit queues draw commands; running them here puts the picture in the texture before
    // saveToFile reads it.
    texture->renderQueuedCommands();

    layerJson->setPosition(position);
    layerJson->setScaleX(scaleX);
    layerJson->setScaleY(scaleY);
    renderSceneJson(true);

    const std::string folder = engine::FileUtils::getInstance()->getWritablePath();
    return !folder.empty() && texture->saveToFile(folder + SHARE_FILE);
}
