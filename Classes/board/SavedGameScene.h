#pragma once

#include <string>
#include <vector>

#include "SavedPiece.h"

namespace engine {
class Node;
} // namespace engine

// What the saved game reads from, and restores into, the game scene. The game
// scene implements it; MapManager finds it as the parent of the board map's
// parent.
class SavedGameScene {
public:
    virtual ~SavedGameScene() = default;

    // The saved fields of every piece in the tray, with its slot index.
    virtual std::vector<SavedPiece> getSavedTrayPieces() = 0;
    virtual int getGameScoreNum() = 0;
    virtual void setGameScoreNum(int score) = 0;
    virtual bool getIsNewRecord() = 0;
    virtual void setIsNewRecord(bool isNewRecord) = 0;
    virtual int getBlockInitTime() = 0;
    virtual void setBlockInitTime(int blockInitTime) = 0;
    // Shows the text in the scene's score label.
    virtual void setScoreLabelText(const std::string& text) = 0;
    // The layout layer that holds the board and the placed cells.
    virtual engine::Node* getLayerJson() = 0;
    // Rebuilds the piece of a slot from its saved text and colour.
    virtual void initBlockLayerFromPList(const char* description, int color, int slot) = 0;
};
