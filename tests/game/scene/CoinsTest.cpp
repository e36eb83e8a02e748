// The game scene's coins: they are added to the wallet at once and fly from
// the board into the wallet widget, one every 0.5 s, each ending in the
// widget's particle burst.
#include <functional>
#include <vector>

#include "Classes/app/Gold.h"
#include "Classes/board/TiledMap.h"
#include "GameSceneFixture.h"
#include "engine/nodes/ParticleSystemQuad.h"
#include "engine/nodes/Sprite.h"
#include "engine/platform/KeyValueStore.h"

namespace {

class CoinsTest : public GameSceneTest {
protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        engine::KeyValueStore::getInstance()->setIntegerForKey(Gold::kGoldKey, 10);
    }
    // The wallet widget near the top left of the scene.
    Gold* showWallet() {
        Gold* wallet = Gold::create();
        if (!wallet) return nullptr;
        wallet->setPosition(200, 1250);
        game->addChild(wallet, 100);
        game->setGoldWidget(wallet);
        return wallet;
    }
    std::vector<engine::Node*> coins() const {
        std::vector<engine::Node*> found;
        for (engine::Node* child : game->getChildren()) {
            if (child->getLocalZOrder() == Gold::kFlyingCoinZ && dynamic_cast<engine::Sprite*>(child)) {
                found.push_back(child);
            }
        }
        return found;
    }
    static int particles(engine::Node* node) {
        int n = dynamic_cast<engine::ParticleSystemQuad*>(node) != nullptr;
        for (engine::Node* child : node->getChildren()) n += particles(child);
        return n;
    }
    engine::Vec2 inGame(const engine::Vec2& world) const { return game->convertToNodeSpace(world); }
};

} // namespace

TEST_F(CoinsTest, CoinsAreAddedAtOnceAndFlyFromTheBoardIntoTheWallet) {
    ASSERT_NE(startScene(), nullptr);
    Gold* wallet = showWallet();
    ASSERT_NE(wallet, nullptr);
    run(kFrame);
    EXPECT_EQ(game->getGoldPosition(), wallet->getGoldWorldPoint());

    game->playAddStarAni(3);
    EXPECT_EQ(Gold::getTotalGold(), 13);
    EXPECT_EQ(wallet->getLayerLabel()->getString(), "13");
    const std::vector<engine::Node*> flying = coins();
    ASSERT_EQ(flying.size(), 3u);
    const engine::Node* map = game->getGameTiledMap();
    const engine::Vec2 board = inGame(map->getParent()->convertToWorldSpace(map->getPosition()));
    const engine::Vec2 target = inGame(wallet->getGoldWorldPoint());
    for (engine::Node* coin : flying) {
        EXPECT_EQ(coin->getPosition(), board);
        EXPECT_FLOAT_EQ(coin->getScale(), 0.01f);
    }
    engine::RefPtr<engine::Node> first(flying[0]), last(flying[2]);

    run(0.46f); // the first coin has grown to 1.2 and flies; the last still waits
    EXPECT_FLOAT_EQ(first->getScale(), 1.2f);
    EXPECT_NE(first->getPosition(), board);
    EXPECT_EQ(last->getPosition(), board);
    EXPECT_FLOAT_EQ(last->getScale(), 0.01f);
    EXPECT_EQ(particles(wallet), 0);

    run(0.9f); // 1.36 s: the first coin has landed, turned half a turn and settled at 1
    EXPECT_EQ(first->getPosition(), target);
    EXPECT_FLOAT_EQ(first->getRotation(), 180.0f);
    EXPECT_FLOAT_EQ(first->getScale(), 1.0f);
    EXPECT_EQ(particles(wallet), 1);
    EXPECT_NE(last->getPosition(), target);

    run(1.5f); // 2.86 s: the last coin landed at 2.3 s and has faded out
    EXPECT_TRUE(coins().empty());
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_EQ(last->getParent(), nullptr);
    EXPECT_EQ(Gold::getTotalGold(), 13) << "the coins' arrival adds nothing more";
}

TEST_F(CoinsTest, WithoutAWalletWidgetTheCoinsAreAddedAndNothingFlies) {
    ASSERT_NE(startScene(), nullptr);
    EXPECT_EQ(game->getGoldPosition(), engine::Vec2());
    game->playAddStarAni(2);
    EXPECT_EQ(Gold::getTotalGold(), 12);
    EXPECT_TRUE(coins().empty());
}
