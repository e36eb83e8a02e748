// The game scene after each drop: the one-place hint, greying and game
// over, the game-over sequence, its share picture and its dialog.
#include <fstream>
#include <iterator>

#include "Classes/board/BlockSprite.h"
#include "GameSceneFixture.h"
#include "Classes/scenes/GameState.h"
#include "Classes/board/MapManager.h"
#include "Classes/stats/PUtils.h"
#include "framework/nodes/YKSprite.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/renderer/Image.h"
#include "tests/support/JavaStandIn.h"

namespace {

using Tiles = std::vector<std::pair<int, int>>;
using Pieces = std::vector<GameSceneTest::Piece>;

// The tiles of the w x h block from tile (x0, y0) on.
Tiles block(int x0, int y0, int w, int h) {
    Tiles tiles;
    // The upper bounds are exclusive: block(6, 1, 3, 3) gives x 6 to 8 and y 1 to 3, nine tiles,
    // column by column.
    for (int x = x0; x < x0 + w; ++x) {
        for (int y = y0; y < y0 + h; ++y) tiles.emplace_back(x, y);
    }
    return tiles;
}

Tiles plus(Tiles a, const Tiles& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A tutorial step, for what the scene does outside normal play.
class TutorialStepState : public GameState {
public:
    // The state comes back autoreleased, so it must be handed to an owner that retains it before
    // the pool is drained.
    static TutorialStepState* create() {
        auto* state = new TutorialStepState();
        state->autorelease();
        return state;
    }
    int getGameStateType() const override { return 3; }
};

// The event goes through the director's dispatcher and not to a given scene, so a scene must
// already be running and listening. It starts the check without having to drop a piece.
void checkCanPut() {
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(BlockLayer::kCheckCanPutEvent);
}

const char* const kCell = "Shape001";   // one cell
const char* const kSquare = "Shape023"; // 3 x 3, offsets -1 to 1

} // namespace

TEST_F(GameSceneTest, HintShowsOnlyTheOnePieceThatFitsAtOnePlace) {
    struct Case {
        const char* name;
        Tiles free;
        Pieces tray;
        bool tutorial;
        Tiles hint; // the tiles shown, empty for no hint
    };
    // A hint needs exactly one fitting piece with exactly one place. In "two pieces fit" the
    // square has one place, but the cell fits too, so there is no hint. In "two pieces, one place
    // each" both cells fit the same tile, which also counts as two pieces.
    const std::vector<Case> cases = {
        {"one piece, one place", {{5, 6}}, {{kCell, 2, 1}}, false, {{5, 6}}},
        {"the square in its hole", block(6, 1, 3, 3), {{kSquare, 3, 2}}, false, block(6, 1, 3, 3)},
        {"only one of two fits", {{5, 6}}, {{kCell, 2, 1}, {kSquare, 3, 2}}, false, {{5, 6}}},
        {"two places", {{5, 6}, {7, 2}}, {{kCell, 2, 1}}, false, {}},
        {"two pieces fit", plus(block(6, 1, 3, 3), {{0, 5}}), {{kCell, 2, 1}, {kSquare, 3, 2}}, false, {}},
        {"two pieces, one place each", {{5, 6}}, {{kCell, 2, 1}, {kCell, 4, 3}}, false, {}},
        {"nothing fits", {}, {{kCell, 2, 1}}, false, {}},
        {"tutorial", {{5, 6}}, {{kCell, 2, 1}}, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row gets a fresh fixture. The first TearDown closes what GoogleTest set up, and
        // GoogleTest's own TearDown closes the last SetUp, so the calls stay paired.
        TearDown();
        SetUp();
        P002* scene = startOnBoard(c.free, c.tray);
        ASSERT_NE(scene, nullptr);
        if (c.tutorial) {
            // Anything the start has already put on the holder is removed, so the count below
            // shows only what the check does in the tutorial state.
            scene->getBoardHolder()->removeAllChildren();
            scene->setGameState(TutorialStepState::create());
        }
        checkCanPut(); // the check after a drop asks for the hint
        run(kFrame);
        YKSprite* holder = scene->getBoardHolder();
        // This has to be an assertion that stops the test, because the loop below indexes the
        // children by the expected count.
        ASSERT_EQ(holder->getChildrenCount(), c.hint.size());
        for (size_t i = 0; i < c.hint.size(); ++i) {
            engine::Node* hint = holder->getChildren().at(i);
            const engine::Vec2 world = holder->convertToWorldSpace(hint->getPosition());
            // A hint's position is relative to the holder, so it goes through world space to a
            // tile. The tile is looked up in the whole list because the order of the children is
            // not part of the test.
            const engine::Vec2 tile = MapManager::getInstance()->getTileCoordinateFromWorldPos(world);
            EXPECT_NE(std::find(c.hint.begin(), c.hint.end(), std::make_pair(int(tile.x), int(tile.y))), c.hint.end());
        }
    }
}

TEST_F(GameSceneTest, PickingUpAPieceRemovesTheHintAndFlyingBackShowsItAgain) {
    P002* scene = startOnBoard({{5, 6}}, {{kCell, 2, 1}});
    ASSERT_NE(scene, nullptr);
    checkCanPut();
    run(kFrame);
    YKSprite* holder = scene->getBoardHolder();
    ASSERT_EQ(holder->getChildrenCount(), 1u);
    clock.advance(1000);
    BlockLayer* piece = inSlot(1);
    const engine::Vec2 grab = piece->getParent()->convertToWorldSpace(piece->getPosition()) + engine::Vec2(0, 4);
    down(0, grab.x, grab.y);
    // The hint goes as soon as the piece is touched, before any movement.
    EXPECT_EQ(holder->getChildrenCount(), 0u);
    move(0, grab.x + 40, grab.y + 40);
    up(0, grab.x + 40, grab.y + 40); // over the tray: it flies back
    // This covers the flight back to the slot and the check that shows the hint again.
    run(0.5f);
    EXPECT_EQ(holder->getChildrenCount(), 1u);
}

TEST_F(GameSceneTest, CheckAfterADropGreysWhatFitsNowhereAndEndsTheGameWhenNothingFits) {
    struct Case {
        const char* name;
        Tiles free;
        std::vector<int> types; // block type by slot 1, 2
        bool over;
    };
    // Type 1 is the greyed state, drawn at opacity 70. In the second row the cell fits at (0, 5)
    // and stays 0, while the 3 x 3 square has no room and turns 1. The game is over only when both
    // are 1.
    const std::vector<Case> cases = {
        {"both fit", block(6, 1, 3, 3), {0, 0}, false},
        {"only the cell fits", {{0, 5}}, {0, 1}, false},
        {"nothing fits", {}, {1, 1}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        P002* scene = startOnBoard(c.free, {{kCell, 2, 1}, {kSquare, 3, 2}});
        ASSERT_NE(scene, nullptr);
        checkCanPut();
        // No frame runs after the event, so greying, disabling and the stored flag must all be
        // done by the time the dispatch returns.
        EXPECT_EQ(inSlot(1)->getBlockType(), c.types[0]);
        EXPECT_EQ(inSlot(2)->getBlockType(), c.types[1]);
        EXPECT_EQ(inSlot(2)->getOpacity(), c.types[1] == 1 ? 70 : 255);
        // A game over disables the pause button and the pieces. Greying alone does not: in the
        // second row the cell can still be picked up.
        EXPECT_EQ(YKBase::convertToYKBase(scene->getPauseButton())->isEnabled(), !c.over);
        EXPECT_EQ(inSlot(1)->isEnabled(), !c.over);
        EXPECT_EQ(engine::KeyValueStore::getInstance()->getBoolForKey("CompGame", false), c.over);
    }
}

TEST_F(GameSceneTest, PieceFittingAgainTurnsNormalAtTheNextCheck) {
    P002* scene = startOnBoard({{0, 5}}, {{kCell, 2, 1}, {kSquare, 3, 2}});
    ASSERT_NE(scene, nullptr);
    checkCanPut();
    ASSERT_EQ(inSlot(2)->getBlockType(), BLOCK_TYPE_GRAY);
    // This opens a hole that the square fits exactly. The second check then has to undo the grey
    // type and bring the opacity back from 70 to 255.
    for (const auto& [x, y] : block(6, 1, 3, 3)) freeTile(x, y);
    checkCanPut();
    EXPECT_EQ(inSlot(2)->getBlockType(), BLOCK_TYPE_NORMAL);
    EXPECT_EQ(inSlot(2)->getOpacity(), 255);
}

TEST_F(GameSceneTest, PiecesDealtIntoAGameOverStayDisabledAfterTheirSlideIn) {
    // The rows must be in place before the drop below, since that drop makes the deal that reads
    // them.
    for (int n = 1; n <= 9; ++n) setLevelRow(n, 6, 5); // the next deal: three 3 x 3 squares
    P002* scene = startOnBoard({{0, 5}}, {{kCell, 2, 1}});
    ASSERT_NE(scene, nullptr);
    // The tray holds only this piece, so placing it deals the next three at once.
    drop(inSlot(1), 0, 5);
    ASSERT_EQ(scene->getBlockVector().size(), 3u); // dealt, sliding in
    // The game ends while the pieces are still moving. A slide-in normally enables its pieces when
    // it ends, and that must not bring them back to life here.
    run(0.06f);                                    // the check: nothing fits
    EXPECT_FALSE(YKBase::convertToYKBase(scene->getPauseButton())->isEnabled());
    run(1.0f); // the slide-in has ended
    for (BlockLayer* piece : scene->getBlockVector()) {
        // Having reached the saved position proves that the slide-in ran to its end, so the
        // disabled state below is not just that of a piece still on its way.
        EXPECT_LT(piece->getPosition().distance(piece->getSavedPosition()), 0.01f);
        EXPECT_FALSE(piece->isEnabled());
        EXPECT_EQ(piece->getBlockType(), BLOCK_TYPE_GRAY);
    }
}
