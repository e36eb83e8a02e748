// The game scene's set-up: layout, board, game-flow state and stage hooks.
#include "P002.h"

#include "Classes/board/BlockLayer.h"
#include "Classes/app/Common.h"
#include "Classes/app/GameScale.h"
#include "GameState.h"
#include "Classes/board/MapManager.h"
#include "PLoader.h"
#include "Classes/stats/PUtils.h"
#include "Classes/board/TiledGrid.h"
#include "Classes/board/TiledMap.h"
#include "framework/button/YKButton.h"
#include "YKLayerJsonEx.h"
#include "framework/nodes/YKSprite.h"
#include "bridge/YKUtils.h"
#include "engine/base/CreateAutoreleased.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerCustom.h"
#include "engine/nodes/Label.h"

namespace {

// The game scene in the scene registry.
const PLoader s_gameSceneLoader(kGameNumberGame, &P002::createSceneNode, &P002::asyncLoadSceneResource);

// Steps are numbered from 1 to this value; 0 stands for normal play.
constexpr int kTutorialSteps = 3;

} // namespace

engine::Node* P002::createSceneNode(void* data) {
    return engine::createAutoreleased<P002>([&](P002& scene) {
        scene.sceneData = data;
        return scene.init();
    });
}

P002::~P002() {
    // The board facade must not keep pointing at this scene's board.
    MapManager* board = MapManager::getInstance();
    // The comparison matters when another game scene has already registered its own board before
    // this one is destroyed: that newer board must stay registered.
    if (gameTiledMap && board->getBoardMap() == gameTiledMap) board->initProperties(nullptr, nullptr);
    if (gameState) {
        gameState->exitState();
        // Gives back the reference that setGameState took.
        gameState->release();
    }
}

bool P002::init() {
    if (!PBase::init()) return false;
    initSceneJson(LAYOUT);
    // Must come before initUI, which uses both panels and the score label without testing them.
    if (!hasRequiredNodes()) {
        engine::log(engine::LOG_ERROR, "YKUtils", "%s: %s", "P002", "layout or a required node is missing");
        return false;
    }
    if (!initUI()) {
        engine::log(engine::LOG_ERROR, "YKUtils", "%s: %s", "P002", "the board cannot be built");
        return false;
    }
    // Comes last because restoring the saved game goes through MapManager, which initUI has to
    // point at the new board first.
    initFromPList();
    return true;
}

bool P002::hasRequiredNodes() const {
    if (!layerJson) return false;
    for (const char* name : {"score", "pause", "bg1", "bg2"}) {
        if (!layerJson->getSubNode(name)) return false;
    }
    // A "score" node of another type fails as well, since initUI calls setString on the result of
    // the same cast. "maxScore" is optional and is not checked here.
    return dynamic_cast<engine::Label*>(layerJson->getSubNode("score")) != nullptr;
}

engine::Vec2 P002::worldPosition(engine::Node* node) {
    engine::Node* parent = node->getParent();
    return parent ? parent->convertToWorldSpace(node->getPosition()) : node->getPosition();
}

// Measures between the transformed bottom and top corners, so the scales of the node and its
// ancestors count: an unrotated node with a content height of 200 under a total scale of 0.5 gives
// 100.
float P002::worldHeight(engine::Node* node) {
    const engine::Size& size = node->getContentSize();
    return node->convertToWorldSpace(engine::Vec2(0, size.height)).y - node->convertToWorldSpace(engine::Vec2(0, 0)).y;
}

void P002::setWorldPosition(engine::Node* node, const engine::Vec2& world) {
    engine::Node* parent = node->getParent();
    node->setPosition(parent ? parent->convertToNodeSpace(world) : world);
}

// Pins the tray panel to the bottom edge and the top panel to the top edge of the visible area.
// initUI derives the board's place from these positions, so this has to run before it.
void P002::initSceneJson(const char* file) {
    PBase::initSceneJson(file);
    if (!layerJson) return;
    const engine::Rect visible = Common::getVisibleRect();
    if (engine::Node* bg = layerJson->getSubNode("bg")) bg->setScale(1.0f / TO_SCALE_HEIGHT);
    if (engine::Node* tray = layerJson->getSubNode("bg2")) {
        tray->setLocalZOrder(TRAY_PANEL_Z);
        const float bottom = engine::Director::getInstance()->getVisibleOrigin().y;
        setWorldPosition(tray, engine::Vec2(visible.getMidX(), bottom));
    }
    if (engine::Node* top = layerJson->getSubNode("bg1")) {
        setWorldPosition(top, engine::Vec2(visible.getMidX(), visible.getMaxY()));
    }
}

bool P002::initUI() {
    gameTiledMap = TiledMap::create(BOARD_MAP);
    if (!gameTiledMap) return false;
    gameTiledMap->setIgnoreAnchorPointForPosition(false);
    // With the anchor in the middle, the position set below is the board's centre.
    gameTiledMap->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    layerJson->addChild(gameTiledMap, BOARD_Z);
    engine::Node* top = layerJson->getSubNode("bg1");
    engine::Node* tray = layerJson->getSubNode("bg2");
    // The tray panel's position is taken as its lower edge and the top panel's as its upper edge,
    // so the board is centred in the gap between them. With the tray at y 0 and 300 high, and the
    // top panel at y 1280 and 180 high, the gap runs from 300 to 1100 and the centre is at y 700.
    const float trayTop = worldPosition(tray).y + worldHeight(tray);
    const float panelBottom = worldPosition(top).y - worldHeight(top);
    gameTiledMap->setPosition(
        layerJson->convertToNodeSpace(engine::Vec2(winSize.width * 0.5f, (trayTop + panelBottom) * 0.5f)));

    gameTiledGrid = TiledGrid::create(gameTiledMap);
    if (!gameTiledGrid) return false;
    layerJson->addChild(gameTiledGrid);
    MapManager::getInstance()->initProperties(gameTiledMap, gameTiledGrid);

    boardHolder = YKSprite::create(BOARD_HOLDER, true);
    // The holder carries the drop hint as its child. It shares the map's position and scale and
    // lies below the map in z order; without it the game runs but shows no hint.
    if (boardHolder) {
        boardHolder->setPosition(gameTiledMap->getPosition());
        boardHolder->setScale(gameTiledMap->getScale());
        layerJson->addChild(boardHolder, BOARD_HOLDER_Z);
    }

    scoreLabel = dynamic_cast<engine::Label*>(layerJson->getSubNode("score"));
    maxScoreLabel = dynamic_cast<engine::Label*>(layerJson->getSubNode("maxScore"));
    scoreLabel->setString("0");
    if (maxScoreLabel) maxScoreLabel->setString(std::to_string(PUtils::getGameMaxScore()));
    pauseButton = layerJson->getSubNode("pause");
    if (YKBase* pause = YKBase::convertToYKBase(pauseButton)) {
        pause->setOnClick([this](engine::Node*, YKTouchEvent*) { onPauseClick(); });
    }
    return true;
}

void P002::initFromPList() {
    int step = 0;
    // The loop stops at the lowest step not yet completed. With step 1 done and step 2 open, step
    // becomes 2 and the saved game is not restored; with all three done it stays 0.
    for (int i = 1; i <= kTutorialSteps && step == 0; ++i) {
        if (!PUtils::isNoviceCompleted(i)) step = i;
    }
    // A tutorial step plays on its own board: the saved game waits for normal play.
    if (step == 0) MapManager::getInstance()->initBlockFromSavePList();
    setGameState(createGameState(step));
#ifdef DEBUG_APP
    std::string user = YKUtils::callaction_retstr(105, "");
    if (user.empty()) user = YKUtils::callaction_retstr(112, "");
    if (engine::Label* label = engine::Label::createWithSystemFont(user, "Arial Rounded MT Bold.ttf", 25)) {
        label->setPosition(engine::Vec2(winSize.width * 0.5f, winSize.height - visibleOrigin.y - 250));
        addChild(label, 99999);
    }
#endif
}

// The field is cleared before exitState, so code called from there finds no current state, and the
// reference is dropped last so that the state outlives its own exit.
void P002::releaseGameState() {
    if (!gameState) return;
    GameState* old = gameState;
    gameState = nullptr;
    old->exitState();
    old->release();
}

void P002::setGameState(GameState* state) {
    releaseGameState();
    if (!state) return;
    // The field, the owner and the reference are all set before enterState, so the state can
    // already work with the scene while it enters.
    gameState = state;
    state->setOwner(this);
    state->retain();
    state->enterState();
}

void P002::onEnter() {
    PBase::onEnter();
    engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    // Drops a listener left from an earlier entry, because two of them would run the check twice
    // for one event. onExit removes the listener too, as its handler captures this scene.
    if (checkCanPutListener) dispatcher->removeEventListener(checkCanPutListener);
    checkCanPutListener = dispatcher->addCustomEventListener(
        BlockLayer::kCheckCanPutEvent, [this](engine::EventCustom*) { onCheckCanPutBlockLayer(); });
}

void P002::onEnterTransitionDidFinish() {
    Common::sound.play("Common:refresh");
    PBase::onEnterTransitionDidFinish();
    // A tray refilled from the saved game is not empty and is kept; dealing here would count a new
    // game. Tutorial states get no deal from this place.
    if (trayPieces.empty() && gameState && gameState->getGameStateType() == GameState::kNormalPlay) {
        initFirstBlockLayer(0.3f);
    }
    if (gameState) gameState->beginPlayNovice();
    resetOnlyOnePuzzleCanPutIntoSceneTips(0);
    startDayChangeTimer();
}

void P002::onExit() {
    PBase::onExit();
    if (checkCanPutListener) {
        engine::Director::getInstance()->getEventDispatcher()->removeEventListener(checkCanPutListener);
        checkCanPutListener = nullptr;
    }
}

void P002::showGameAds() {
    if (gameState && gameState->getGameStateType() == GameState::kNormalPlay) Common::showAds(false);
}

void P002::renderSceneJson(bool visible) {
    for (const char* name : {"bg", "bg1", "bg2", "left", "right"}) {
        if (engine::Node* node = layerJson ? layerJson->getSubNode(name) : nullptr) node->setVisible(visible);
    }
    for (BlockLayer* piece : trayPieces) piece->setVisible(visible);
}

void P002::refreshSound(YKSprite* sprite) {
    if (!sprite) return;
    sprite->loadSpriteTexture(YKUtils::getIsEffectMute() ? SOUND_OFF_ICON : SOUND_ON_ICON, false, true);
}

void P002::setScoreLabelText(const std::string& text) {
    if (scoreLabel) scoreLabel->setString(text);
}
