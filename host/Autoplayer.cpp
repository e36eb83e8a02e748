/*
 * Drives the game one frame at a time from beforeFrame, which plays the next step of a running
 * drag, handles the game-over dialog, or judges the last drop and plans a new move. planMove
 * touches down at once and queues the rest in _drag; finishMove later reads from the piece whether
 * the drop held. The frame numbers in _lastUpFrame and _gameOverSeenFrame time the waits, so frame
 * has to rise by one per call. Picture names collect in _shots until takeShots hands them over.
 */
#include "Autoplayer.h"

#include <algorithm>

#include "Classes/board/BlockLayer.h"
#include "Classes/board/BlockSprite.h"
#include "Classes/dialogs/GameOverDialog.h"
#include "HostOptions.h"
#include "HostSession.h"
#include "Classes/board/MapManager.h"
#include "Classes/board/SavedGameScene.h"
#include "Classes/scenes/YKLayerJsonEx.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/scene/Scene.h"

namespace {

// Frames after a drop before the next move: the cells fly, the tray is
// dealt and the game checks what still fits.
constexpr int kSettleFrames = 40;
// Moves between the pick-up and the drop.
constexpr int kDragMoves = 6;
// Frames from the game-over dialog's appearance to its picture (the score
// counts up meanwhile) and to the tap on its new-game button.
constexpr int kGameOverShotFrames = 150;
constexpr int kGameOverTapFrames = 170;
// Drops that fly back in a row before the autoplayer gives up.
constexpr int kMaxFailedDrops = 3;
// A value of _gameOverSeenFrame that differs from -1 (no dialog seen) and from any real frame
// number.
constexpr int kWaitingForDialogToClose = -2;
constexpr float kGrabAboveAnchor = 4.0f;

// A node's position is relative to its parent, so the parent converts it. A node without a parent
// is taken to be in world space already.
engine::Vec2 worldCentre(engine::Node* node) {
    engine::Node* parent = node->getParent();
    return parent ? parent->convertToWorldSpace(node->getPosition()) : node->getPosition();
}

engine::Vec2 tileVec(int x, int y) { return engine::Vec2(static_cast<float>(x), static_cast<float>(y)); }

} // namespace

Autoplayer::Autoplayer(const HostOptions& options, HostSession& session, std::FILE* out)
    : _options(options), _session(session), _out(out) {}

Autoplayer::~Autoplayer() = default;

std::vector<std::string> Autoplayer::takeShots() {
    std::vector<std::string> shots;
    // The swap empties _shots, so each name is handed out once.
    shots.swap(_shots);
    return shots;
}

// Looks through the direct children of the running scene on each call rather than keeping a
// pointer, so a replaced scene is noticed. Null while another scene runs.
SavedGameScene* Autoplayer::gameScene() const {
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    if (running == nullptr) return nullptr;
    for (engine::Node* child : running->getChildren()) {
        if (auto* scene = dynamic_cast<SavedGameScene*>(child)) return scene;
    }
    return nullptr;
}

// Null until the dialog is a child of the game scene and has its layout, so callers use the result
// both as the button and as the sign of game over.
engine::Node* Autoplayer::gameOverButton() const {
    auto* scene = dynamic_cast<engine::Node*>(gameScene());
    if (scene == nullptr) return nullptr;
    for (engine::Node* child : scene->getChildren()) {
        auto* dialog = dynamic_cast<GameOverDialog*>(child);
        if (dialog != nullptr && dialog->getLayerJson() != nullptr)
            return dialog->getLayerJson()->getSubNode("continue");
    }
    return nullptr;
}

std::vector<BlockLayer*> Autoplayer::movablePieces() const {
    std::vector<BlockLayer*> pieces;
    SavedGameScene* scene = gameScene();
    engine::Node* layout = scene != nullptr ? scene->getLayerJson() : nullptr;
    if (layout == nullptr) return pieces;
    for (engine::Node* child : layout->getChildren()) {
        auto* piece = dynamic_cast<BlockLayer*>(child);
        // A piece without cells is left out because planMove reads its first cell with at(0).
        if (piece != nullptr && piece->isVisible() && piece->isMoveAble() && !piece->getCells().empty()) {
            pieces.push_back(piece);
        }
    }
    // Tray order: by slot.
    std::stable_sort(pieces.begin(), pieces.end(),
                     [](BlockLayer* a, BlockLayer* b) { return a->getLayerIndex() < b->getLayerIndex(); });
    return pieces;
}

// True for an empty list, so a finished drop can still be judged when no movable piece is left.
bool Autoplayer::settled(const std::vector<BlockLayer*>& pieces) const {
    for (BlockLayer* piece : pieces) {
        if (!piece->isEnabled() || piece->getNumberOfRunningActions() > 0) return false;
    }
    return true;
}

autoplay::Board Autoplayer::board() {
    autoplay::Board occupied{};
    const MapManager* map = MapManager::getInstance();
    for (int y = 0; y < autoplay::kBoardSide; ++y) {
        for (int x = 0; x < autoplay::kBoardSide; ++x) occupied[y][x] = map->getTileIsOccupancyed(tileVec(x, y));
    }
    return occupied;
}

autoplay::Shape Autoplayer::shapeOf(BlockLayer* piece) {
    autoplay::Shape shape;
    for (BlockSprite* cell : piece->getCells()) {
        // The cells' tile coordinates serve as offsets from the anchor. The casts drop any
        // fraction, so whole numbers are expected.
        const engine::Vec2& t = cell->getTileCoordinate();
        shape.push_back({static_cast<int>(t.x), static_cast<int>(t.y)});
    }
    return shape;
}

void Autoplayer::beforeFrame(int frame) {
    if (_done) return;
    if (frame > 0 && frame % kShotEveryFrames == 0) {
        char name[32];
        std::snprintf(name, sizeof name, "play_%06d.png", frame);
        _shots.push_back(name);
    }
    // One step is played per frame, and the return keeps the code below from planning while the
    // finger is down.
    if (_dragNext < _drag.size()) {
        const DragStep step = _drag[_dragNext++];
        touch(step.kind, step.world);
        if (step.kind == DragStep::Up) _lastUpFrame = frame;
        return;
    }
    if (gameScene() == nullptr) return;
    if (engine::Node* button = gameOverButton()) {
        onGameOver(frame, button);
        return;
    }
    // No dialog is open, so the next one is timed from its own first frame. This also ends the
    // wait that follows the tap on the button.
    _gameOverSeenFrame = -1;
    const std::vector<BlockLayer*> pieces = movablePieces();
    // _lastUpFrame starts at -1000, so frame 0 passes the wait at once (1000 is not below 40).
    if (frame - _lastUpFrame < kSettleFrames || !settled(pieces)) return;
    // The old drop is judged before the limit is tested, so its placement is counted in
    // _placements first.
    if (_piece) finishMove();
    if (_done) return;
    // A negative limit means none. At the limit the state is printed once and _done stays false,
    // so the run goes on idling.
    if (_options.moves >= 0 && _placements >= _options.moves) {
        if (!_statePrinted) printState();
        return;
    }
    if (!pieces.empty()) planMove(frame);
}

void Autoplayer::planMove(int frame) {
    const std::vector<BlockLayer*> pieces = movablePieces();
    std::vector<autoplay::Shape> shapes;
    for (BlockLayer* piece : pieces) shapes.push_back(shapeOf(piece));
    _move = autoplay::chooseMove(board(), shapes);
    // _lastUpFrame is unchanged here, so the search is repeated on the next frame until the dialog
    // appears or a piece fits.
    if (_move.piece < 0) return; // nothing fits: the game is ending
    BlockLayer* piece = pieces[_move.piece];
    // The first cell is the reference for aiming: its tile on the board is the chosen anchor plus
    // its offset.
    BlockSprite* first = piece->getCells().at(0);
    const engine::Vec2 offset = first->getTileCoordinate();
    // The finger takes the piece just above the middle of its lower edge
    // (its anchor), inside the tutorial overlay's hole around it.
    const engine::Vec2 grab = worldCentre(piece) + engine::Vec2(0, kGrabAboveAnchor);
    touch(DragStep::Down, grab);
    // The changed z-order is the sign that the game accepted the touch. If it did not, the Up ends
    // the touch and _lastUpFrame delays the next attempt by kSettleFrames.
    if (piece->getLocalZOrder() != BlockLayer::kPickedUpZOrder) { // not picked up (yet): let go and try later
        touch(DragStep::Up, grab);
        _lastUpFrame = frame;
        return;
    }
    _piece = piece;
    // The piece follows the finger now: aim its first cell at its tile.
    const engine::Vec2 cellTile = tileVec(_move.anchorX, _move.anchorY) + offset;
    // The distance from finger to first cell is measured after the pick-up and stays the same
    // during the drag. With the cell at (-30, +50) from the finger, the finger must end at (+30,
    // -50) from the tile's centre.
    const engine::Vec2 target =
        MapManager::getInstance()->getCenterWorldPosFromTileCoordinate(cellTile) - (worldCentre(first) - grab);
    _drag.clear();
    _dragNext = 0;
    // The last step has t = 6/6 = 1, so the piece already lies on the target when the Up follows
    // there one frame later. With the Down in frame 100, the moves are in 101 to 106 and the Up in
    // 107.
    for (int i = 1; i <= kDragMoves; ++i) {
        const float t = static_cast<float>(i) / kDragMoves;
        _drag.push_back({DragStep::Move, grab + (target - grab) * t});
    }
    _drag.push_back({DragStep::Up, target});
}

void Autoplayer::finishMove() {
    // A piece that can no longer be moved has been placed; one that still can has flown back and
    // is not counted. A success resets _failedDrops, so only an unbroken row of kMaxFailedDrops
    // stops the run, with exit code 1.
    if (!_piece->isMoveAble()) {
        ++_pieces;
        ++_placements;
        _lines += _move.lines;
        _failedDrops = 0;
    } else if (++_failedDrops >= kMaxFailedDrops) {
        engine::log(engine::LOG_ERROR, "host", "autoplay: %d drops in a row flew back; giving up", _failedDrops);
        _failed = true;
        _done = true;
    }
    _piece = nullptr;
}

void Autoplayer::onGameOver(int frame, engine::Node* button) {
    // The tapped dialog may stay for some frames; without this it would be counted and tapped
    // again.
    if (_gameOverSeenFrame == kWaitingForDialogToClose) return;
    if (_gameOverSeenFrame < 0) {
        // beforeFrame comes here before its own finishMove call, so the drop that ended the game
        // is counted now, in time for the printed totals.
        if (_piece) finishMove();
        _gameOverSeenFrame = frame;
        return;
    }
    const int since = frame - _gameOverSeenFrame;
    // Equality makes this run once per dialog, 20 frames before the tap.
    if (since == kGameOverShotFrames) {
        char name[32];
        std::snprintf(name, sizeof name, "game_%d_over.png", _game);
        _shots.push_back(name);
        std::fprintf(_out, "game %d: score %d, pieces %d, lines %d\n", _game, gameScene()->getGameScoreNum(), _pieces,
                     _lines);
        std::fflush(_out);
        _pieces = 0;
        _lines = 0;
        // _game starts at 1: with 2 games asked for, it becomes 3 after the second and the run is
        // done. beforeFrame then returns at once, so the last dialog is not tapped.
        if (++_game > _options.games) _done = true;
    } else if (since >= kGameOverTapFrames) {
        const engine::Vec2 centre = button->convertToWorldSpace(
            engine::Vec2(button->getContentSize().width / 2, button->getContentSize().height / 2));
        touch(DragStep::Down, centre);
        // beforeFrame sends this Up on the next frame and sets _lastUpFrame, so the new game also
        // gets the settling wait.
        _drag = {{DragStep::Up, centre}};
        _dragNext = 0;
        _gameOverSeenFrame = kWaitingForDialogToClose;
    }
}

// Uses the scene unchecked, as beforeFrame has already returned if there is none.
void Autoplayer::printState() {
    _statePrinted = true;
    SavedGameScene* scene = gameScene();
    const MapManager* map = MapManager::getInstance();
    std::string cells;
    for (int y = 0; y < autoplay::kBoardSide; ++y) {
        if (y > 0) cells += '/';
        for (int x = 0; x < autoplay::kBoardSide; ++x) {
            const engine::Vec2 tile = tileVec(x, y);
            BlockSprite* sprite = map->getTiledOccupancyedBlockSprite(tile);
            // A tile with a sprite prints its colour as a digit, an occupied one without a sprite
            // '#', a free one '.'. Rows run from the top, parted by '/'.
            cells += sprite != nullptr ? static_cast<char>('0' + sprite->getBlockColor())
                                       : (map->getTileIsOccupancyed(tile) ? '#' : '.');
        }
    }
    std::vector<SavedPiece> tray = scene->getSavedTrayPieces();
    // Sorts a local list, so the scene's own order is unaffected.
    std::sort(tray.begin(), tray.end(),
              [](const SavedPiece& a, const SavedPiece& b) { return a.layerIndex < b.layerIndex; });
    std::string pieces;
    for (const SavedPiece& p : tray)
        pieces += (pieces.empty() ? "" : " ") + p.describe() + ":" + std::to_string(p.color);
    std::fprintf(_out, "state: score %d, deals %d, tray [%s], board %s\n", scene->getGameScoreNum(),
                 scene->getBlockInitTime(), pieces.c_str(), cells.c_str());
    std::fflush(_out);
}

// Turns world coordinates, with y upwards, into frame pixels with y downwards. For a frame 1363
// high, scale 1 and a viewport at 0, world y 100 becomes 1263. Without a view the touch is
// dropped.
void Autoplayer::touch(DragStep::Kind kind, const engine::Vec2& world) {
    engine::GLView* view = engine::Director::getInstance()->getOpenGLView();
    if (view == nullptr) return;
    const engine::Rect& viewport = view->getViewPortRect();
    const float x = world.x * view->getScaleX() + viewport.origin.x;
    const float y = view->getFrameSize().height - (world.y * view->getScaleY() + viewport.origin.y);
    const ScriptEvent::Kind event = kind == DragStep::Down   ? ScriptEvent::Kind::Down
                                    : kind == DragStep::Move ? ScriptEvent::Kind::Move
                                                             : ScriptEvent::Kind::Up;
    _session.touch(event, 0, x, y);
}
