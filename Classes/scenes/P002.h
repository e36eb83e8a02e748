#pragma once

#include <string>
#include <vector>

#include "Classes/app/Gold.h"
#include "Classes/board/BlockGameScene.h"
#include "Classes/board/BlockLayer.h"
#include "PBase.h"
#include "Classes/board/SavedGameScene.h"
#include "YKLayerJsonEx.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Vector.h"

namespace engine {
class EventListenerCustom;
class Label;
} // namespace engine

class GameState;
class TiledMap;
class TiledGrid;
class YKSprite;

// The game scene: the board centred between the top panel (score, best
// score, pause) and the tray panel, a tray of three pieces that slide in and
// are dealt again when the last one is placed, the score with its count-up
// and the stored best score, the hint of the only possible drop, greying of
// pieces that fit nowhere, the game-over sequence with its share picture,
// interstitial and dialog, restart, and a check for a new calendar day every
// 60 s. It always runs one game-flow state (a tutorial step or normal play).
// The pieces and the saved game reach it as the parent of their parent.
// Main thread only.
class P002 : public PBase, public BlockGameScene, public SavedGameScene {
public:
    static constexpr const char* LAYOUT = "game/json/p002_game.json";
    static constexpr const char* BOARD_MAP = "game/tmx/game_day.tmx";
    static constexpr const char* BOARD_HOLDER = "game/icon_day/chessboard_holder.png";
    static constexpr const char* SHARE_HOLDER = "game/icon_day/share_holder.png";
    static constexpr const char* SHARE_FILE = "share.png";
    static constexpr const char* SHARE_FONT = "fonts/Arial Rounded MT Bold.ttf";
    static constexpr const char* SOUND_ON_ICON = "game/icon_day/icon_sound_on.png";
    static constexpr const char* SOUND_OFF_ICON = "game/icon_day/icon_sound_off.png";
    // Local z orders in the layout.
    static constexpr int BOARD_HOLDER_Z = 100;
    static constexpr int BOARD_Z = 2000;
    static constexpr int TRAY_PANEL_Z = 4000;
    static constexpr int PIECE_Z = 5000;
    static constexpr int GAME_OVER_LABEL_Z = 9955;
    // Action tags on the scene: the score count-up, the game-over dialog's
    // fallback timer, the day-change timer.
    static constexpr int TAG_SCORE_COUNT_UP = 5632;
    static constexpr int TAG_GAME_OVER_DIALOG_TIMER = 9632;
    static constexpr int TAG_DAY_CHANGE_TIMER = 9633;
    static constexpr int SHARE_WIDTH = 768;
    static constexpr int SHARE_HEIGHT = 400;

    // Builds the scene with the registry's data pointer; null when its
    // layout, a required node of it or the board cannot be made.
    static engine::Node* createSceneNode(void* data);
    // Nothing to load ahead.
    static void asyncLoadSceneResource() {}

    GameNumber getGameNumber() override { return kGameNumberGame; }
    bool init() override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void initSceneJson(const char* file) override;
    // The banner, in normal play only.
    void showGameAds() override;
    // Opens the game-over dialog, once, when a game-over sequence waits for it.
    void doEventCharBoostSuccessCallBack() override;

    // --- plain fields -----------------------------------------------------------
    virtual engine::Label* getScoreLabel() const { return scoreLabel; }
    virtual void setScoreLabel(engine::Label* label) { scoreLabel = label; }
    int getGameScoreNum() override { return gameScoreNum; }
    void setGameScoreNum(int score) override { gameScoreNum = score; }
    int getBlockInitTime() override { return blockInitTime; }
    void setBlockInitTime(int deals) override { blockInitTime = deals; }
    bool getIsNewRecord() override { return isNewRecord; }
    void setIsNewRecord(bool record) override { isNewRecord = record; }
    virtual TiledMap* getGameTiledMap() const { return gameTiledMap; }
    virtual void setGameTiledMap(TiledMap* map) { gameTiledMap = map; }
    // Whether the game-over dialog has ended this game.
    virtual bool getIsGameOver() const { return gameEnded; }
    virtual void setIsGameOver(bool over) { gameEnded = over; }

    // --- set-up -----------------------------------------------------------------
    // The board, its holder, the score labels and the pause button.
    virtual bool initUI();
    // Chooses the game-flow state: the first tutorial step not done, else
    // normal play after restoring the saved game.
    virtual void initFromPList();
    virtual void releaseGameState();
    // Makes the state the scene's (the old one leaves first); null clears it.
    virtual void setGameState(GameState* state);
    virtual GameState* getGameState() const { return gameState; }
    // Shows or hides the background, the panels, their decorations and the tray.
    virtual void renderSceneJson(bool visible);
    // A best-score header (icon and best score) with the score under it in
    // the top edge layer; its label becomes the score label. The layout's
    // own labels serve the running game.
    virtual void initLabel();
    // Shows the sound-effects mute in the sprite.
    virtual void refreshSound(YKSprite* sprite);
    YKLayerJsonEx* getLayerJson() override { return layerJson; }

    // --- tray -------------------------------------------------------------------
    // Counts a new game, reports its start, deals and saves.
    virtual void initFirstBlockLayer(float delay);
    // Deals pieces 3t + 1 to 3t + 3 (t the deal counter) into shuffled slots.
    virtual void initThreeBlockLayer(float delay, bool withSound);
    // Makes piece number n and appends it to the tray.
    virtual void initBlockLayer(int pieceNumber);
    // Shuffles the tray into slots 1 to 3; each piece slides in from one
    // visible width to the right.
    virtual void initBlockRandomPosition(float delay);
    // The world point of a tray slot (1 to 3).
    virtual engine::Vec2 getPointFromIndex(int slot);
    // Rebuilds a saved piece in its slot; a text of other than five fields,
    // or naming an unknown shape, is skipped.
    void initBlockLayerFromPList(const char* description, int color, int slot) override;
    // A copy of the tray.
    virtual engine::Vector<BlockLayer*> getBlockVector() const { return trayPieces; }

    // --- score ------------------------------------------------------------------
    // Adds points at once; the label counts up after `delay` seconds.
    void addGameScore(int points, float delay) override;
    // Writes the exact score 0.05 s later unless another count-up still runs.
    virtual void playAddGameScoreActionCallBack();
    virtual void statisFaceBookGameInformation();
    virtual void statisFaceBookGameScoredNumber();

    // --- flow -------------------------------------------------------------------
    // The check after every drop: greys pieces that fit nowhere and starts
    // the game-over sequence when none fits. True when the game is over.
    virtual bool isGameOver();
    virtual void playGameOverAni();
    // Removes the hint; after `delay` shows it when exactly one piece fits,
    // at exactly one place.
    virtual void resetOnlyOnePuzzleCanPutIntoSceneTips(float delay);
    virtual int getCanPutIntoScenePuzzleLayerNumber();
    virtual BlockLayer* getOnlyOneCanPutIntoScene();
    // Renders the share picture "share.png" (768 x 400) into the writable folder.
    virtual bool saveShareFile();
    // Ends the running game and starts a new one.
    virtual void resetGame(bool fromPause);
    void doEventNoviceCompletedCallBack() override;

    // --- saved game -------------------------------------------------------------
    std::vector<SavedPiece> getSavedTrayPieces() override;
    void setScoreLabelText(const std::string& text) override;

    // --- coins ------------------------------------------------------------------
    // The wallet widget the coins fly to (held; null: none is shown).
    void setGoldWidget(Gold* widget) { goldWidget = widget; }
    Gold* getGoldWidget() const { return goldWidget.get(); }
    // The wallet widget's coin icon in world space; (0, 0) without a widget.
    virtual engine::Vec2 getGoldPosition() const;
    // Adds n coins to the wallet and flies n coins from the board into the
    // widget, 0.5 s apart, each ending in the widget's particle burst.
    // Without a widget the coins are added and nothing flies.
    virtual void playAddStarAni(int n);

    // The day check, run every 60 s while the scene is on screen.
    void checkDayChange();
    void onPauseClick();

    YKSprite* getBoardHolder() const { return boardHolder; }
    engine::Node* getPauseButton() const { return pauseButton; }
    engine::Label* getMaxScoreLabel() const { return maxScoreLabel; }

protected:
    friend class engine::Creation;
    P002() = default;
    ~P002() override;

private:
    void onPiecePlaced(BlockLayer* piece);
    void onPieceTouched();
    void onPieceMovedBack();
    void onPieceArrivedInSlot(BlockLayer* piece);
    // Movable without click effect, the tray's callbacks, in the layout at z 5000.
    void addToTray(BlockLayer* piece);
    void onDropHintCheck();
    void onCheckCanPutBlockLayer();
    void scoreCountUpStep(int stepPoints);
    void setExactScoreLabel();
    void afterGameOverAnimation();
    void showGameOverDialogAfterAd();
    void startDayChangeTimer();
    bool hasRequiredNodes() const;
    // A layout node's world position and the height of its world box.
    static engine::Vec2 worldPosition(engine::Node* node);
    static float worldHeight(engine::Node* node);
    void setWorldPosition(engine::Node* node, const engine::Vec2& world);

    engine::Vector<BlockLayer*> trayPieces;
    engine::Node* pauseButton = nullptr;
    engine::Label* scoreLabel = nullptr;
    int gameScoreNum = 0;
    int blockInitTime = 0;
    engine::Label* maxScoreLabel = nullptr;
    bool isNewRecord = false;
    TiledMap* gameTiledMap = nullptr;
    TiledGrid* gameTiledGrid = nullptr;
    // No piece fits: the game-over sequence has begun.
    bool gameOverStarted = false;
    bool isGameOverDialogRequested = false;
    // A game-over sequence waits for its interstitial to end before the
    // dialog opens; a late or stray interstitial reply finds it clear.
    bool gameOverDialogPending = false;
    bool gameEnded = false;
    GameState* gameState = nullptr;
    YKSprite* boardHolder = nullptr;
    engine::EventListenerCustom* checkCanPutListener = nullptr;
    engine::RefPtr<Gold> goldWidget;
};
