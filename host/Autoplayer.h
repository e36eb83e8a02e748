#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "AutoplayMove.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Vec2.h"

struct HostOptions;
class HostSession;
class BlockLayer;
class SavedGameScene;
namespace engine {
class Node;
}

// Plays the running game through the touch entry points a person uses: for
// each turn it takes the placement that autoplay::chooseMove picks among the
// movable pieces (the tutorial piece, then the tray) and drags the piece
// there with a touch down, several moves and an up. At game over it prints
// one line per game ("game N: score S, pieces P, lines L"), takes a picture
// of the game-over screen and taps the dialog's new-game button, until the
// games asked for are played. With a limit of moves it stops after that
// many placements, prints the game's state and idles. Main thread only.
class Autoplayer {
public:
    // Frames between two pictures taken while playing (5 s at 60 fps).
    static constexpr int kShotEveryFrames = 300;

    Autoplayer(const HostOptions& options, HostSession& session, std::FILE* out);
    ~Autoplayer();

    // Before a frame: this frame's touches.
    void beforeFrame(int frame);
    // After a frame: file names of the pictures to take now.
    std::vector<std::string> takeShots();
    // All games played (or the autoplayer gave up).
    bool isDone() const { return _done; }
    // 0 when every game reached game over.
    int exitCode() const { return _failed ? 1 : 0; }

private:
    struct DragStep {
        enum Kind { Down, Move, Up } kind;
        engine::Vec2 world;
    };

    SavedGameScene* gameScene() const;
    engine::Node* gameOverButton() const;
    bool settled(const std::vector<BlockLayer*>& pieces) const;
    std::vector<BlockLayer*> movablePieces() const;
    void planMove(int frame);
    void finishMove();
    void onGameOver(int frame, engine::Node* button);
    void printState();
    void touch(DragStep::Kind kind, const engine::Vec2& world);
    static autoplay::Board board();
    static autoplay::Shape shapeOf(BlockLayer* piece);

    const HostOptions& _options;
    HostSession& _session;
    std::FILE* _out;
    std::vector<std::string> _shots;
    std::vector<DragStep> _drag; // the rest of the running drag
    size_t _dragNext = 0;
    engine::RefPtr<BlockLayer> _piece; // the piece being dragged or just dropped
    autoplay::Move _move;
    engine::Vec2 _grabOffset; // from the touch to the piece's first cell, once picked up
    int _lastUpFrame = -1000;
    int _gameOverSeenFrame = -1;
    int _failedDrops = 0;
    int _game = 1;
    int _pieces = 0;
    int _lines = 0;
    int _placements = 0;
    bool _statePrinted = false;
    bool _done = false;
    bool _failed = false;
};
