// Clearing after real drops: which lines clear, in which order, their score,
// the points label, the check event and the save.
#include <algorithm>
#include <filesystem>

#include "Classes/board/BlockSprite.h"
#include "Classes/board/MapManager.h"
#include "Classes/stats/PUtils.h"
#include "PiecesFixture.h"
#include "Classes/board/SavedGameFile.h"
#include "engine/nodes/Label.h"
#include "engine/scene/LayerColor.h"

using engine::Vec2;

namespace {

using Tiles = std::vector<Vec2>;
using Calls = std::vector<std::string>;

Tiles row(int y, int fromX, int toX) {
    Tiles tiles;
    for (int x = fromX; x <= toX; ++x) {
        tiles.emplace_back(x, y);
    }
    return tiles;
}

Tiles column(int x, int fromY, int toY) {
    Tiles tiles;
    for (int y = fromY; y <= toY; ++y) {
        tiles.emplace_back(x, y);
    }
    return tiles;
}

Tiles join(std::initializer_list<Tiles> parts) {
    Tiles all;
    for (const Tiles& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

int colorAt(const Vec2& tile) { return static_cast<int>(tile.x + 2 * tile.y) % 6 + 1; }

struct ClearCase {
    const char* name;
    Tiles filled;      // board cells before the drop
    const char* shape; // the dropped piece
    Vec2 target;       // the tile under its offset-(0, 0) cell
    int rows;
    int columns;
    int lineScore;
    Tiles cleared; // the cleared cells, in the order they are listed
};

// The piece is colour 5 and has its cells on the completed lines.
const ClearCase kCases[] = {
    {"OneRow", row(9, 1, 9), "Shape001", Vec2(0, 9), 1, 0, 10, row(9, 0, 9)},
    {"OneColumn", column(4, 1, 9), "Shape001", Vec2(4, 0), 0, 1, 10, column(4, 0, 9)},
    {"RowAndColumnCrossing", join({row(9, 1, 9), column(0, 0, 8)}), "Shape001", Vec2(0, 9), 1, 1, 30,
     join({row(9, 0, 9), column(0, 0, 8)})},
    // A vertical line of three into the gap of three rows.
    {"ThreeRows", join({row(7, 1, 9), row(8, 1, 9), row(9, 1, 9)}), "Shape004", Vec2(0, 8), 3, 0, 60,
     join({row(7, 0, 9), row(8, 0, 9), row(9, 0, 9)})},
    // A 2 x 2 square into the corner where two rows and two columns meet.
    {"TwoRowsAndTwoColumns", join({row(8, 2, 9), row(9, 2, 9), column(0, 0, 7), column(1, 0, 7)}), "Shape012",
     Vec2(1, 9), 2, 2, 100, join({row(8, 0, 9), row(9, 0, 9), column(0, 0, 7), column(1, 0, 7)})},
    {"NothingFull", row(9, 2, 9), "Shape001", Vec2(0, 9), 0, 0, 0, {}},
};

void PrintTo(const ClearCase& c, std::ostream* os) { *os << c.name; }

class LineClearingTest : public PiecesTest, public ::testing::WithParamInterface<ClearCase> {
protected:
    std::vector<engine::Label*> labels() const {
        std::vector<engine::Label*> found;
        for (engine::Node* child : scene->layout->getChildren()) {
            if (auto* label = dynamic_cast<engine::Label*>(child)) {
                found.push_back(label);
            }
        }
        return found;
    }
    std::vector<engine::LayerColor*> flashes() const {
        std::vector<engine::LayerColor*> found;
        for (engine::Node* child : scene->layout->getChildren()) {
            if (auto* bar = dynamic_cast<engine::LayerColor*>(child)) found.push_back(bar);
        }
        return found;
    }
};

TEST_P(LineClearingTest, ClearsScoresAnnouncesAndSaves) {
    const ClearCase& c = GetParam();
    for (const Vec2& t : c.filled) {
        scene->fill(t, colorAt(t));
    }
    BlockLayer* piece = dealShape(c.shape, 5, 2);
    ASSERT_TRUE(piece);
    const int cells = static_cast<int>(piece->getCells().size());
    const int lines = c.rows + c.columns;
    const int linesBefore = PUtils::getOneGameCleanRowAndColoumNum();
    const int multiBefore = PUtils::getHighTwoCleanNum();

    drop(2, piece, c.target);
    ASSERT_EQ(scene->calls, (Calls{"touchAble", "putInto"}));

    // Frame by frame until the cells have arrived and the clearing ran.
    // (A cleared cell starts its flight on arrival; with nothing cleared the
    // check comes on arrival.)
    auto arrived = [&] {
        return !checkEvents.empty() || std::any_of(piece->getCells().begin(), piece->getCells().end(),
                                                   [](BlockSprite* cell) { return cell->getIsCompletedClean(); });
    };
    while (!arrived() && now < 1.0f) {
        step();
    }
    const float clearedAt = now;

    // Rows are listed before columns; a crossing cell once.
    Tiles listed;
    for (BlockSprite* sprite : piece->getWillCleanSprites()) {
        listed.push_back(sprite->getTileCoordinate());
    }
    EXPECT_EQ(listed, c.cleared);
    for (BlockSprite* sprite : piece->getWillCleanSprites()) {
        EXPECT_TRUE(sprite->getIsCompletedClean());
        EXPECT_EQ(sprite->getIsPushNotifiIfClean(), sprite == piece->getWillCleanSprites().back());
        EXPECT_EQ(sprite->getLocalZOrder(), 3000);
    }

    std::vector<std::pair<int, float>> scores{{cells, 0.0f}};
    if (lines > 0) {
        scores.emplace_back(c.lineScore, 0.5f);
    }
    EXPECT_EQ(scene->scoreCalls, scores);
    EXPECT_EQ(scene->score, cells + c.lineScore);
    EXPECT_EQ(PUtils::getOneGameCleanRowAndColoumNum(), linesBefore + lines);
    EXPECT_EQ(PUtils::getHighTwoCleanNum(), multiBefore + (lines > 1 ? 1 : 0));

    // The cleared tiles are free from the start of the flight; the save has
    // them empty and keeps every other cell.
    const SavedGameFile saved = SavedGameFile::load(savePath());
    for (int x = 0; x < 10; ++x) {
        for (int y = 0; y < 10; ++y) {
            const Vec2 t(x, y);
            const bool cleared = std::find(c.cleared.begin(), c.cleared.end(), t) != c.cleared.end();
            const bool filled = std::find(c.filled.begin(), c.filled.end(), t) != c.filled.end();
            const bool placed =
                MapManager::getInstance()->getTiledOccupancyedBlockSprite(t) &&
                piece->getCells().contains(MapManager::getInstance()->getTiledOccupancyedBlockSprite(t));
            EXPECT_EQ(MapManager::getInstance()->getTileIsOccupancyed(t), !cleared && (filled || placed))
                << x << "," << y;
            const int expectedColor = cleared ? 0 : filled ? colorAt(t) : placed ? 5 : 0;
            EXPECT_EQ(saved.cellColor(x, y), expectedColor) << x << "," << y;
        }
    }

    // Each cleared line flashes white over its tiles as its cells start to fly.
    const std::vector<engine::LayerColor*> bars = flashes();
    EXPECT_EQ(bars.size(), static_cast<size_t>(lines));
    for (const Vec2& t : c.cleared) {
        const Vec2 centre = PieceTestScene::tileCentre(t);
        EXPECT_TRUE(std::any_of(
            bars.begin(), bars.end(),
            [&](engine::LayerColor* bar) {
                const Vec2 low = bar->convertToWorldSpace(Vec2());
                const Vec2 high =
                    bar->convertToWorldSpace(Vec2(bar->getContentSize().width, bar->getContentSize().height));
                return low.x < centre.x && centre.x < high.x && low.y < centre.y && centre.y < high.y;
            }))
            << t.x << "," << t.y;
    }
    for (engine::LayerColor* bar : bars) EXPECT_EQ(bar->getColor(), engine::Color3B::WHITE);

    if (lines == 0) {
        // Announced in the frame the cells arrived.
        EXPECT_EQ(checkEvents, std::vector<float>{clearedAt});
        EXPECT_TRUE(labels().empty());
        return;
    }

    // The points label: the bare number over one of the piece's own cleared cells.
    ASSERT_EQ(labels().size(), 1u);
    engine::Label* label = labels().front();
    EXPECT_EQ(label->getString(), std::to_string(c.lineScore));
    EXPECT_EQ(label->getLocalZOrder(), BlockLayer::kScoreLabelZOrder);
    ASSERT_FALSE(piece->getOwnCleanedSprites().empty());
    bool overOwnCell = false;
    for (BlockSprite* own : piece->getOwnCleanedSprites()) {
        overOwnCell |= label->getPosition() ==
                       scene->layout->convertToNodeSpace(PieceTestScene::tileCentre(own->getTileCoordinate()));
    }
    EXPECT_TRUE(overOwnCell);

    // The check comes 0.3 s after the flights began.
    run(0.29f);
    EXPECT_TRUE(checkEvents.empty());
    run(0.02f);
    ASSERT_EQ(checkEvents.size(), 1u);
    EXPECT_NEAR(checkEvents.front() - clearedAt, 0.3f, 0.011f);

    // The label goes after its animation; the cells hide after their
    // 1 s flight and leave the board 5 s later.
    run(1.4f);
    EXPECT_TRUE(labels().empty());
    EXPECT_TRUE(flashes().empty());
    for (BlockSprite* sprite : piece->getWillCleanSprites()) {
        EXPECT_FALSE(sprite->isVisible());
        EXPECT_EQ(sprite->getParent(), scene->layout);
    }
    run(5.0f);
    for (BlockSprite* sprite : piece->getWillCleanSprites()) {
        EXPECT_EQ(sprite->getParent(), nullptr);
    }
    EXPECT_EQ(checkEvents.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Boards, LineClearingTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<ClearCase>& info) { return std::string(info.param.name); });

} // namespace

TEST_F(PiecesTest, ATutorialPieceReportsItsClearingWithoutSavingAndLeavesTheCheckToTheFlight) {
    for (const Vec2& t : row(9, 1, 9)) {
        scene->fill(t, 2);
    }
    BlockLayer* piece = dealShape("Shape001", 5, 1);
    piece->setIsUsedNovice(true);
    drop(1, piece, Vec2(0, 9));
    run(0.05f);
    EXPECT_EQ(scene->calls, (Calls{"touchAble", "putInto", "noviceCompleted"}));
    EXPECT_EQ(scene->score, 1 + 10);
    EXPECT_FALSE(std::filesystem::exists(savePath()));
    EXPECT_TRUE(checkEvents.empty());
    run(0.3f);
    EXPECT_EQ(checkEvents.size(), 1u);
}
