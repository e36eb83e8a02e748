/*
 * Checks which file the controller picks for a key and what bookkeeping that leaves behind. Tests
 * play keys of the test table, then read the chosen names from the recording backend and look into
 * the controller's maps: conParams holds a record per key, registeredFiles the use count of a
 * file, lastFileIndex the place reached in a key's files. The clearing tests check that these maps
 * and the effect indexes in YKUtils shrink together. The sound files come from a global
 * environment, registered while statics are initialised so that it is set up before the first
 * test.
 */
#include "ControllerFixture.h"

namespace {

::testing::Environment* const kFiles = ::testing::AddGlobalTestEnvironment(new SoundFilesEnvironment);

// The separators are a set of characters, and each one found ends a piece, so n separators give n
// + 1 pieces: "a::b" has two and yields "a", "" and "b".
TEST(ControllerSplit, KeepsEmptyPiecesAndTheLastOne) {
    const struct {
        const char* text;
        const char* separators;
        std::vector<std::string> pieces;
    } cases[] = {
        {"", ":", {""}},
        {"a", ":", {"a"}},
        {"a:b:c", ":", {"a", "b", "c"}},
        {"a:", ":", {"a", ""}},
        {":a", ":", {"", "a"}},
        {"a::b", ":", {"a", "", "b"}},
        {"a,b:c", ",:", {"a", "b", "c"}},
    };
    for (const auto& c : cases) {
        // The list starts with an entry to show that split appends to its output and does not
        // clear it.
        std::vector<std::string> out{"before"};
        Controller::split(c.text, c.separators, out);
        std::vector<std::string> expected{"before"};
        expected.insert(expected.end(), c.pieces.begin(), c.pieces.end());
        EXPECT_EQ(out, expected) << c.text;
    }
}

using ControllerChoice = ControllerTest;

TEST_F(ControllerChoice, OrderCyclesAndStartsAgainAfterClearing) {
    for (int i = 0; i < 4; ++i) {
        sound.play("T:order");
    }
    EXPECT_EQ(playedNames(), (std::vector<std::string>{"a.mp3", "b.mp3", "c.mp3", "a.mp3"}));
    // The null pointer ends the argument list. Although T:order is kept, its place in the order is
    // forgotten, so the next play is a.mp3 and not b.mp3.
    sound.clearAllExcept("T:order", nullptr);
    audio->clearOps();
    sound.play("T:order");
    sound.play("T:order");
    EXPECT_EQ(playedNames(), (std::vector<std::string>{"a.mp3", "b.mp3"}));
}

TEST_F(ControllerChoice, OrderWithAnIndexBeyondTheFilesStartsAgain) {
    // Three files allow indexes 0 to 2, so 7 has to fall back to the first file and not read past
    // the end.
    sound.lastFileIndex["T:order"] = 7; // as after a refill with fewer files
    EXPECT_EQ(sound.getSoundFilePath("T:order", nullptr), "sound/a.mp3");
}

TEST_F(ControllerChoice, NoRepetitionRandomAlternatesAfterTheFirstChoice) {
    for (int i = 0; i < 9; ++i) {
        sound.play("T:alternate");
    }
    const std::vector<std::string> names = playedNames();
    // Without this size check the loop below would pass on an empty list. It starts at 1 because
    // the first choice has no predecessor.
    ASSERT_EQ(names.size(), 9u);
    for (size_t i = 1; i < names.size(); ++i) {
        EXPECT_NE(names[i], names[i - 1]) << i;
    }
    audio->clearOps();
    // A key with a single file has to repeat it.
    for (int i = 0; i < 3; ++i) {
        sound.play("T:single");
    }
    EXPECT_EQ(playedNames(), (std::vector<std::string>{"c.mp3", "c.mp3", "c.mp3"}));
}

TEST_F(ControllerChoice, FilesAreRegisteredOncePerKeyAndShared) {
    sound.preloadOne("T:order");
    sound.preloadOne("T:alternate");
    sound.preloadOne("T:order");
    // T:order counts a, b and c once, and T:alternate adds one to a and b, giving 2, 2 and 1. The
    // repeated T:order adds nothing, and three distinct files mean three preloads.
    EXPECT_EQ(sound.registeredFiles,
              (std::map<std::string, int>{{"sound/a.mp3", 2}, {"sound/b.mp3", 2}, {"sound/c.mp3", 1}}));
    EXPECT_EQ(YKUtils::getEffectIndexByKey("a"), 0);
    EXPECT_EQ(YKUtils::getEffectIndexByKey("c"), 2);
    EXPECT_EQ(countOps("preload"), 3);
    // The size is asserted first because operator[] below would insert an empty record for a
    // missing key.
    ASSERT_EQ(sound.conParams.size(), 2u);
    EXPECT_EQ(sound.conParams["T:order"]->state, ConParam::kStartNow);
    EXPECT_EQ(sound.conParams["T:order"]->effectKey, "none");
}

TEST_F(ControllerChoice, KeysWithoutARowPlayNothingAndLeaveNoRecord) {
    TestSound::Tem("T:ghost"); // leaves an empty entry in the table
    EXPECT_EQ(sound.play("T:ghost"), -1);
    EXPECT_EQ(sound.play("T:ghost", 1.0f, 0.0f, false, nullptr, 1.0f), -1);
    EXPECT_EQ(sound.play("T:missing"), -1);
    EXPECT_TRUE(sound.conParams.empty());
    EXPECT_EQ(sound.getSoundFilePath("T:ghost", nullptr), "");
    sound.playBackgroundMusic("T:ghost", 1.0f);
    EXPECT_EQ(YKUtils::getBackgroundMusicId(), -1);
    sound.stop("T:ghost");
    // Neither the refused plays nor stopping an unknown key may reach the audio backend.
    EXPECT_TRUE(audio->ops().empty());
}

TEST_F(ControllerChoice, BackgroundMusicTakesTheRowVolumeOnlyForMinusOne) {
    sound.playBackgroundMusic("T:music", -1.0f);
    const int theme = YKUtils::getBackgroundMusicId();
    ASSERT_NE(theme, -1);
    // -1 stands for the row's own volume, here 0.6; the 0.3 passed later is used as given. Music
    // leaves no effect record or file count.
    EXPECT_FLOAT_EQ(audio->effectiveVolume(theme), 0.6f);
    YKUtils::stopBackgroundMusic();
    sound.playBackgroundMusic("T:music", 0.3f);
    EXPECT_FLOAT_EQ(audio->effectiveVolume(YKUtils::getBackgroundMusicId()), 0.3f);
    EXPECT_TRUE(sound.conParams.empty());
    EXPECT_TRUE(sound.registeredFiles.empty());
}

TEST_F(ControllerChoice, ClearingWithNothingKeptReleasesEverything) {
    sound.play("T:order");
    sound.play("T:self");
    sound.clearAllExcept(nullptr);
    EXPECT_TRUE(sound.conParams.empty());
    EXPECT_TRUE(sound.registeredFiles.empty());
    EXPECT_TRUE(sound.lastFileIndex.empty());
    for (const char* key : {"a", "b", "c", "f"}) {
        EXPECT_EQ(YKUtils::getEffectIndexByKey(key), -1) << key;
    }
    // T:order registers all three of its files though one was played, and T:self adds f, so four
    // files are released.
    EXPECT_EQ(countOps("uncache"), 4);
}

TEST_F(ControllerChoice, ClearingKeepsTheListedKeysFiles) {
    sound.play("T:single");
    sound.play("T:self");
    sound.clearAllExcept(std::vector<std::string>{"T:single", "T:unknown"});
    EXPECT_EQ(sound.conParams.count("T:single"), 1u);
    EXPECT_EQ(sound.conParams.count("T:self"), 0u);
    // T:single registered c first, so c keeps index 0 while f loses its index. The unknown key in
    // the list has no effect.
    EXPECT_EQ(YKUtils::getEffectIndexByKey("c"), 0);
    EXPECT_EQ(YKUtils::getEffectIndexByKey("f"), -1);
    EXPECT_NE(sound.play("T:single"), -1);
}

} // namespace
