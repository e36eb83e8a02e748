/*
 * Tests a persistent key-value store by writing, reloading and damaging its file. Setters change
 * values in memory, flush() writes them to one plist file, and reload() drops the memory and reads
 * that file again, which stands in for a restart of the program. The store is a singleton, so the
 * fixture gives it a new temporary folder for each test. The last test forks a child and kills it
 * while it flushes, then checks the file from the parent.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>

#include "tests/support/TempDir.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/Plist.h"

namespace {

using engine::KeyValueStore;

class KeyValueStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        store = KeyValueStore::getInstance();
        store->setFolder(dir.path());
    }
    // Takes the shared store off the temporary folder before that is removed.
    void TearDown() override { store->setFolder(""); }

    std::string filePath() const { return dir.path() + KeyValueStore::kFileName; }

    TempDir dir;
    KeyValueStore* store = nullptr;
};

TEST_F(KeyValueStoreTest, MissingKeysReadTheirDefaults) {
    EXPECT_FALSE(store->getBoolForKey("k"));
    EXPECT_TRUE(store->getBoolForKey("k", true));
    EXPECT_EQ(store->getIntegerForKey("k"), 0);
    EXPECT_EQ(store->getIntegerForKey("k", -7), -7);
    EXPECT_EQ(store->getFloatForKey("k", 1.5f), 1.5f);
    EXPECT_EQ(store->getDoubleForKey("k", 2.25), 2.25);
    EXPECT_EQ(store->getStringForKey("k"), "");
    EXPECT_EQ(store->getStringForKey("k", "d"), "d");
    EXPECT_FALSE(store->isKeyExist("k"));
    // A stored value wins over the default, even when it is zero.
    store->setIntegerForKey("zero", 0);
    EXPECT_EQ(store->getIntegerForKey("zero", 5), 0);
    // The integer 0 reads as false here, so a value stored as one type can be read as another, and
    // being present is what beats the default.
    EXPECT_FALSE(store->getBoolForKey("zero", true));
}

TEST_F(KeyValueStoreTest, FlushedValuesSurviveARestart) {
    store->setBoolForKey("isFirstPlay", true);
    // The largest 32-bit signed integer; the name below holds characters that XML has to escape.
    store->setIntegerForKey("gold", 2147483647);
    store->setIntegerForKey("negative", -12);
    store->setFloatForKey("volume", 0.1f);
    store->setDoubleForKey("precise", 1.0 / 3.0);
    store->setStringForKey("name", "<Tom & \"Jerry\">");
    store->setStringForKey("gone", "x");
    store->deleteValueForKey("gone");
    ASSERT_TRUE(store->flush());

    store->setIntegerForKey("gold", 1); // not flushed: lost on restart
    store->reload();
    EXPECT_TRUE(store->getBoolForKey("isFirstPlay"));
    EXPECT_EQ(store->getIntegerForKey("gold"), 2147483647);
    EXPECT_EQ(store->getIntegerForKey("negative"), -12);
    EXPECT_EQ(store->getFloatForKey("volume"), 0.1f);
    // Compared for exact equality, so the file needs enough digits to restore the same double; 17
    // significant digits always suffice.
    EXPECT_EQ(store->getDoubleForKey("precise"), 1.0 / 3.0);
    EXPECT_EQ(store->getStringForKey("name"), "<Tom & \"Jerry\">");
    EXPECT_FALSE(store->isKeyExist("gone"));
    EXPECT_EQ(store->getFilePath(), filePath());

    // Deletion persists too.
    store->deleteValueForKey("name");
    ASSERT_TRUE(store->flush());
    store->reload();
    EXPECT_FALSE(store->isKeyExist("name"));
}

TEST_F(KeyValueStoreTest, CorruptFileIsSetAsideAndStoreStartsEmpty) {
    // Cut off in the middle of an element. The 5 that can be made out must not be used: the lookup
    // below has to return the default.
    const std::string garbage = "<plist><dict><key>gold</key><integer>5";
    dir.write(KeyValueStore::kFileName, garbage);
    engine::LogCapture capture;
    store->reload();
    EXPECT_EQ(store->getIntegerForKey("gold", -1), -1);
    EXPECT_EQ(capture.lines().size(), 1u);

    auto aside = dir.filesStartingWith(std::string(KeyValueStore::kFileName) + ".corrupt-");
    ASSERT_EQ(aside.size(), 1u);
    // The damaged content is kept unchanged under the new name, and the original name is free for
    // the next flush.
    EXPECT_EQ(engine::FileUtils::getInstance()->getStringFromFile(dir.path() + aside[0]), garbage);
    EXPECT_FALSE(engine::FileUtils::getInstance()->isFileExist(filePath()));

    store->setIntegerForKey("gold", 3);
    ASSERT_TRUE(store->flush());
    store->reload();
    EXPECT_EQ(store->getIntegerForKey("gold"), 3);
}

TEST_F(KeyValueStoreTest, InterruptedFlushLeftoversAreRemovedOnLoad) {
    // Looks like a flush that stopped before its temporary file took the real name. Loading
    // ignores the content and deletes the file.
    dir.write(std::string(KeyValueStore::kFileName) + ".tmp-abc123", "<plist><di");
    store->reload();
    EXPECT_FALSE(store->isKeyExist("gold"));
    EXPECT_TRUE(dir.filesStartingWith(std::string(KeyValueStore::kFileName) + ".tmp-").empty());
}

TEST_F(KeyValueStoreTest, UnwritableFolderMakesFlushFail) {
    std::string blocker = dir.write("blocker", "a file");
    engine::LogCapture capture;
    // The folder is a regular file, so nothing can be created inside it. Setting a value still
    // works in memory; the failure shows at flush().
    store->setFolder(blocker);
    store->setIntegerForKey("gold", 1);
    EXPECT_FALSE(store->flush());
    EXPECT_FALSE(capture.lines().empty());
}

// Ties the payload to its counter, so a reader can compute what belongs together. Counter 100
// gives 2000 + 3 = 2003 times 'w' (100 % 26 = 22). A pair of length and letter repeats only after
// 97 * 26 = 2522 counters.
std::string payloadFor(int counter) { return std::string(2000 + counter % 97, static_cast<char>('a' + counter % 26)); }

// A process killed at any point while flushing leaves the previous or the new
// file, never a broken one.
TEST_F(KeyValueStoreTest, KillDuringFlushLeavesOldOrNewValue) {
    constexpr int kFlushesBeforeSignal = 20;
    for (int round = 0; round < 5; ++round) {
        SCOPED_TRACE(round);
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(ready[0]);
            engine::LogCapture quiet;
            // The child never leaves this loop except through _exit() or the kill. Returning would
            // run the rest of the tests twice, and _exit() skips the destructors, so the child
            // does not delete the folder the parent still needs.
            for (int counter = 1;; ++counter) {
                store->setIntegerForKey("counter", counter);
                store->setStringForKey("payload", payloadFor(counter));
                if (!store->flush()) ::_exit(3);
                // Signals once, after 20 flushes have succeeded, so the parent knows that a
                // complete file exists before it kills.
                if (counter == kFlushesBeforeSignal) {
                    char byte = 1;
                    if (::write(ready[1], &byte, 1) != 1) ::_exit(4);
                }
            }
        }
        ::close(ready[1]);
        char byte = 0;
        // Blocks until the child signals. The parent has closed its own write end, so if the child
        // dies early this returns 0 instead of waiting forever.
        ssize_t got = ::read(ready[0], &byte, 1);
        ::close(ready[0]);
        // The child keeps flushing in a loop; kill it wherever it is.
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        // Checked after waitpid(), so that the child has been reaped even when this fails.
        ASSERT_EQ(got, 1) << "the child stopped before flushing enough";
        ASSERT_TRUE(WIFSIGNALED(status));

        // Parses the raw file before reload(), which would move a broken one aside and start
        // empty.
        std::string text = engine::FileUtils::getInstance()->getStringFromFile(filePath());
        std::string error;
        engine::Value root = engine::plist::parseRoot(text.data(), text.size(), "dict", &error);
        ASSERT_EQ(root.getType(), engine::Value::Type::MAP) << error;

        // The child changed its own copy of the memory after the fork, so the parent sees those
        // values only by loading the file.
        store->reload();
        int counter = store->getIntegerForKey("counter");
        EXPECT_GE(counter, kFlushesBeforeSignal);
        EXPECT_EQ(store->getStringForKey("payload"), payloadFor(counter)) << "value pair torn apart";
        EXPECT_TRUE(dir.filesStartingWith(std::string(KeyValueStore::kFileName) + ".corrupt-").empty());
    }
}

} // namespace
