// The saved game file and what it implies for the tutorial.
#include "Classes/stats/PUtils.h"
#include "StatsFixture.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/KeyValueStore.h"

TEST_F(StatsTest, SavedGameFileIsFoundAndDeleted) {
    EXPECT_FALSE(PUtils::isSavedPListData());
    // Deleting must be harmless without a file.
    PUtils::deleteSavePList(); // nothing to delete

    const std::string path = temp.write("map_data.plist", "<plist><dict/></plist>");
    EXPECT_TRUE(PUtils::isSavedPListData());
    PUtils::deleteSavePList();
    EXPECT_FALSE(PUtils::isSavedPListData());
    // Asking the engine as well shows that the file itself is gone, not just the answer PUtils
    // gives.
    EXPECT_FALSE(engine::FileUtils::getInstance()->isFileExist(path));
}

TEST_F(StatsTest, SavedGameMeansTutorialDone) {
    temp.write("map_data.plist", "<plist><dict/></plist>");
    for (int step : {1, 2, 3}) EXPECT_TRUE(PUtils::isNoviceCompleted(step)) << step;
    // The answer comes from the file alone and stores no flag. Once the file is deleted, steps 1
    // and 3 therefore read false again, and only step 2, set explicitly, stays true.
    EXPECT_FALSE(engine::KeyValueStore::getInstance()->isKeyExist("noviceComplete1"));

    PUtils::deleteSavePList();
    PUtils::setNoviceCompleted(2);
    EXPECT_FALSE(PUtils::isNoviceCompleted(1));
    EXPECT_TRUE(PUtils::isNoviceCompleted(2));
    EXPECT_FALSE(PUtils::isNoviceCompleted(3));
}
