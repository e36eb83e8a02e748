// Scene names and numbers, the scene registry and the common sounds.
#include <string>
#include <vector>

#include "Classes/app/Common.h"
#include "CommonFixture.h"
#include "Classes/scenes/PLoader.h"
#include "Classes/config/SoundTemplate.h"

namespace {

// Asked while the program starts, before main runs, as start-up code may.
const std::string g_nameAtStartUp = Common::getGameName(static_cast<GameNumber>(2));

// The order in which globals of different source files are built is not fixed, so the name lookup
// must not depend on a global table that may not exist yet.
TEST(CommonScenes, NamesAreKnownWhileTheProgramStarts) { EXPECT_EQ(g_nameAtStartUp, "P002SelectPet"); }

// Scenes 1 to 3 have a word after the number; the others get "P" and at least three digits, so 7
// becomes "P007" while 1234 keeps its four. On the way back the letters after the digits are
// ignored.
TEST(CommonScenes, NamesAndNumbers) {
    struct Case {
        int number;
        const char* name;
    };
    const Case named[] = {{1, "P001Welcome"}, {2, "P002SelectPet"}, {3, "P003Box2d"},
                          {7, "P007"},        {12, "P012"},         {1234, "P1234"}};
    for (const Case& c : named) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Common::getGameName(static_cast<GameNumber>(c.number)), c.name);
        EXPECT_EQ(Common::getGameNumber(c.name), c.number);
    }
    // The first character is skipped whatever it is. Without digits after it, or with an empty
    // name, the number is 0.
    EXPECT_EQ(Common::getGameNumber("X42"), 42);
    EXPECT_EQ(Common::getGameNumber("Pnone"), 0);
    EXPECT_EQ(Common::getGameNumber("P"), 0);
    EXPECT_EQ(Common::getGameNumber(""), 0);
}

// Scene maker for loaders that are only registered and looked up.
engine::Node* noScene(void*) { return nullptr; }

// Two loaders claim number 90. The later one must neither replace the first nor, when it is
// destroyed, remove the entry that belongs to the first.
TEST(CommonScenes, FirstRegisteredLoaderWins) {
    int created = 0;
    int loaded = 0;
    PLoader first(
        static_cast<GameNumber>(90),
        [&](void* data) {
            // Adding the pointed-to value instead of counting shows that the caller's own pointer
            // came through: one call with 5 leaves 5.
            created += *static_cast<int*>(data);
            return nullptr;
        },
        [&] { ++loaded; });
    {
        PLoader second(static_cast<GameNumber>(90), noScene, [] {});
        PLoader* loader = PLoader::getLoader(static_cast<GameNumber>(90));
        ASSERT_EQ(loader, &first);
        EXPECT_EQ(loader->getGameNumber(), 90);
        int data = 5;
        EXPECT_EQ(loader->getCreateSceneSelector()(&data), nullptr);
        loader->getAsyncLoadSceneSelector()();
        EXPECT_EQ(created, 5);
        EXPECT_EQ(loaded, 1);
    }
    // The losing loader going away leaves the winner registered.
    EXPECT_EQ(PLoader::getLoader(static_cast<GameNumber>(90)), &first);
    // A number that nobody registered gives null, which callers have to expect.
    EXPECT_EQ(PLoader::getLoader(static_cast<GameNumber>(91)), nullptr);
}

// The loader's lifetime is its registration. After the scope ends, the number must be free again,
// or the old entry would win over the new loader and point to a dead object.
TEST(CommonScenes, DestroyedLoaderLeavesTheRegistry) {
    {
        PLoader gone(static_cast<GameNumber>(92), noScene, [] {});
        EXPECT_EQ(PLoader::getLoader(static_cast<GameNumber>(92)), &gone);
    }
    EXPECT_EQ(PLoader::getLoader(static_cast<GameNumber>(92)), nullptr);
    PLoader next(static_cast<GameNumber>(92), noScene, [] {});
    EXPECT_EQ(PLoader::getLoader(static_cast<GameNumber>(92)), &next);
}

// Checked in both directions: each "Common" row has to be loaded, and whatever is loaded has to
// carry the "Common:" prefix.
TEST_F(CommonTest, CommonSoundsArePreloaded) {
    std::vector<std::string> common;
    for (const SoundTemplate* row : SoundTemplate::Lis("Common")) common.push_back(row->key);
    // With no rows the first loop below would pass without checking anything.
    ASSERT_FALSE(common.empty());
    Common::loadCommonEffect();
    for (const std::string& key : common) {
        SCOPED_TRACE(key);
        EXPECT_EQ(Common::sound.conParams.count(key), 1u);
    }
    for (const auto& [key, record] : Common::sound.conParams) {
        EXPECT_EQ(key.rfind("Common:", 0), 0u) << key;
    }
}

} // namespace
