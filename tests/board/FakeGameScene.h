/*
 * Plays the part of the running game scene when a board is saved or restored. Saving reads the
 * tray, score, record flag and block time through the SavedGameScene getters, and restoring writes
 * through the setters into the same public fields. A test therefore fills the fields before a save
 * and inspects them after a restore. Restored pieces are only recorded, never put into the tray,
 * so a save after a restore sees whatever tray the test itself set.
 */
#pragma once

#include <string>
#include <vector>

#include "Classes/board/SavedGameScene.h"
#include "engine/scene/Scene.h"

// A game scene for the saved-game tests: a layout node holding the board,
// a tray of saved pieces, and a record of the pieces and values restored.
class FakeGameScene : public engine::Scene, public SavedGameScene {
public:
    struct RestoredPiece {
        std::string description;
        int color;
        int slot;
        bool operator==(const RestoredPiece& other) const {
            return description == other.description && color == other.color && slot == other.slot;
        }
    };

    static FakeGameScene* create() {
        auto* scene = new FakeGameScene();
        scene->init();
        scene->autorelease();
        scene->layout = engine::Node::create();
        scene->addChild(scene->layout);
        return scene;
    }

    std::vector<SavedPiece> getSavedTrayPieces() override { return tray; }
    int getGameScoreNum() override { return score; }
    void setGameScoreNum(int value) override { score = value; }
    bool getIsNewRecord() override { return isNewRecord; }
    void setIsNewRecord(bool value) override { isNewRecord = value; }
    int getBlockInitTime() override { return blockInitTime; }
    void setBlockInitTime(int value) override { blockInitTime = value; }
    void setScoreLabelText(const std::string& text) override { scoreText = text; }
    engine::Node* getLayerJson() override { return layout; }
    void initBlockLayerFromPList(const char* description, int color, int slot) override {
        restored.push_back({description, color, slot});
    }

    engine::Node* layout = nullptr;
    std::vector<SavedPiece> tray;
    int score = 0;
    bool isNewRecord = false;
    int blockInitTime = 0;
    // Starts as text that is no number, so a test can tell a label that was never set from one set
    // to 0.
    std::string scoreText = "unset";
    std::vector<RestoredPiece> restored;
};
