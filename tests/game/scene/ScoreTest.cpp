// The game scene's score: count-ups that end on the exact total, alone and
// overlapping, and the best score stored at once.
#include "GameSceneFixture.h"
#include "Classes/stats/PUtils.h"
#include "engine/nodes/Label.h"

namespace {

using Texts = std::vector<std::string>;

Texts counting(int from, int to) {
    Texts texts;
    for (int i = from; i <= to; ++i) texts.push_back(std::to_string(i));
    return texts;
}

Texts joined(Texts a, const Texts& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

} // namespace

class ScoreCountUpTest : public GameSceneTest {
protected:
    // The label's texts as they change, frame by frame, for `seconds`.
    Texts watchLabel(float seconds) {
        Texts shown{game->getScoreLabel()->getString()};
        const int frames = static_cast<int>(seconds / kFrame + 0.5f);
        for (int i = 0; i < frames; ++i) {
            run(kFrame);
            const std::string text = game->getScoreLabel()->getString();
            if (text != shown.back()) shown.push_back(text);
        }
        return shown;
    }
};

TEST_F(ScoreCountUpTest, CountUpsEndOnTheExactTotal) {
    struct Add {
        int points;
        float delay;
    };
    struct Case {
        const char* name;
        std::vector<Add> adds; // all at once
        Texts shown;
    };
    const std::vector<Case> cases = {
        // 3 steps of 1.
        {"3 points", {{3, 0.0f}}, counting(0, 3)},
        // 20 steps of 1 (30 / 20), then the exact total.
        {"30 points", {{30, 0.5f}}, joined(counting(0, 20), {"30"})},
        // A drop's cells, then its two lines half a second later: the first
        // count-up's exact write waits for the second one.
        {"3 then 30", {{3, 0.0f}, {30, 0.5f}}, joined(counting(0, 23), {"33"})},
        // Two count-ups stepping in the same frames: 20 + 10 steps, 1 each,
        // the last exact write shows the sum.
        {"interleaved", {{30, 0.0f}, {10, 0.0f}}, Texts{"0",  "2",  "4",  "6",  "8",  "10", "12", "14",
                                                        "16", "18", "20", "21", "22", "23", "24", "25",
                                                        "26", "27", "28", "29", "30", "40"}},
    };
    ASSERT_NE(startScene(), nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game->setGameScoreNum(0);
        game->setScoreLabelText("0");
        int total = 0;
        for (const Add& add : c.adds) {
            game->addGameScore(add.points, add.delay);
            total += add.points;
        }
        EXPECT_EQ(game->getGameScoreNum(), total); // counted at once
        EXPECT_EQ(watchLabel(3.0f), c.shown);
    }
}

TEST_F(ScoreCountUpTest, PlacedCellsCountUpAfterARealDrop) {
    setLevelRow(1, 3, 2); // piece 1: three cells
    ASSERT_NE(startScene(), nullptr);
    run(1.2f);
    BlockLayer* piece = nullptr;
    for (BlockLayer* p : game->getBlockVector()) {
        if (p->getBlockLevel() == 1) piece = p;
    }
    ASSERT_NE(piece, nullptr);
    drop(piece, 5, 5);
    EXPECT_EQ(game->getGameScoreNum(), 3);
    EXPECT_EQ(watchLabel(1.0f), counting(0, 3));
}

TEST_F(GameSceneTest, NewBestIsStoredAtOnceWhileTheBestLabelKeepsTheOldOne) {
    PUtils::saveGameMaxScore(2);
    ASSERT_NE(startScene(), nullptr);
    EXPECT_EQ(game->getMaxScoreLabel()->getString(), "2");
    run(1.2f);
    drop(inSlot(1), 0, 0);
    drop(inSlot(2), 2, 0);
    EXPECT_FALSE(game->getIsNewRecord());
    EXPECT_EQ(PUtils::getGameMaxScore(), 2);

    drop(inSlot(3), 4, 0);
    // In the frame of the drop, before any count-up.
    EXPECT_TRUE(game->getIsNewRecord());
    EXPECT_EQ(PUtils::getGameMaxScore(), 3);
    run(1.0f);
    EXPECT_EQ(game->getScoreLabel()->getString(), "3");
    EXPECT_EQ(game->getMaxScoreLabel()->getString(), "2");
}
