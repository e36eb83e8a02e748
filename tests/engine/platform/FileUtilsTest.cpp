#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <mutex>
#include <thread>

#include "tests/support/TempDir.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace {

using engine::FileUtils;

// TempDir's path ends in a slash, and so do a and b, because search paths are reported in that
// form. Expected full paths can then be built by plain concatenation.
class FileUtilsTest : public ::testing::Test {
protected:
    void SetUp() override {
        files = FileUtils::getInstance();
        savedPaths = files->getSearchPaths();
        a = dir.path() + "a/";
        b = dir.path() + "b/";
        dir.write("a/both.txt", "from a");
        dir.write("b/both.txt", "from b");
        dir.write("b/only-b.txt", "only b");
        dir.write("b/sub/deep.txt", "deep");
        files->setSearchPaths({a, b});
    }
    void TearDown() override {
        // Clears the delegate first, so that a test that installed one does not leave it to the
        // next.
        FileUtils::setDelegate(nullptr);
        files->setSearchPaths(savedPaths);
    }

    TempDir dir;
    FileUtils* files = nullptr;
    std::vector<std::string> savedPaths;
    std::string a, b;
};

TEST_F(FileUtilsTest, SearchPathsAreTriedInOrder) {
    // Both folders hold both.txt, and a comes first. only-b.txt falls through to b.
    EXPECT_EQ(files->fullPathForFilename("both.txt"), a + "both.txt");
    EXPECT_EQ(files->fullPathForFilename("only-b.txt"), b + "only-b.txt");
    EXPECT_EQ(files->fullPathForFilename("sub/deep.txt"), b + "sub/deep.txt");
    EXPECT_EQ(files->fullPathForFilename("missing.txt"), "");
    EXPECT_EQ(files->fullPathForFilename(""), "");
    EXPECT_EQ(files->fullPathForFilename("sub"), "") << "a folder is not a file";

    // Moving b to the front wins, and does not list it twice.
    files->addSearchPath(dir.path() + "b", true);
    // The path was given without its final slash, yet it is recognised as the b already listed:
    // {a, b} becomes {b, a}.
    EXPECT_EQ(files->getSearchPaths(), (std::vector<std::string>{b, a}));
    EXPECT_EQ(files->getStringFromFile("both.txt"), "from b");
    files->addSearchPath(a);
    EXPECT_EQ(files->getSearchPaths().size(), 2u);
}

TEST_F(FileUtilsTest, RelativeFoldersAreTakenFromTheCurrentDirectoryWhenSet) {
    // The current directory belongs to the whole process, so it is saved here and restored before
    // the last checks.
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(dir.path());
    files->setSearchPaths({"a"});
    files->addSearchPath("./b");
    files->setWritablePath("w");
    // Relative folders are made absolute when they are set, and the "./" is kept as written. Had
    // they been resolved at lookup time, the reads after the directory is restored would look in
    // the wrong place.
    EXPECT_EQ(files->getSearchPaths(), (std::vector<std::string>{a, dir.path() + "./b/"}));
    EXPECT_EQ(files->getWritablePath(), dir.path() + "w/");
    // A full path found reads back as the same file.
    const std::string full = files->fullPathForFilename("only-b.txt");
    EXPECT_EQ(full, dir.path() + "./b/only-b.txt");
    EXPECT_EQ(files->getStringFromFile(full), "only b");
    EXPECT_TRUE(files->writeStringToFile("saved", files->getWritablePath() + "saved.txt"));
    EXPECT_EQ(files->getStringFromFile(files->getWritablePath() + "saved.txt"), "saved");
    // Wherever the process goes later.
    std::filesystem::current_path(before);
    EXPECT_EQ(files->getStringFromFile(files->fullPathForFilename("both.txt")), "from a");
    EXPECT_EQ(files->getStringFromFile("only-b.txt"), "only b");
    EXPECT_EQ(files->getStringFromFile(files->getWritablePath() + "saved.txt"), "saved");
    // TearDown() does not touch the writable path, so it is moved out of the temporary folder
    // here.
    files->setWritablePath(std::string(YK_BINARY_DIR) + "/engine-platform-writable");
}

TEST_F(FileUtilsTest, AMissingNameReadsAsItsStandInUntilItExists) {
    files->setStandIn("fonts/wanted.ttf", "only-b.txt");
    EXPECT_EQ(files->fullPathForFilename("fonts/wanted.ttf"), b + "only-b.txt");
    EXPECT_TRUE(files->isFileExist("fonts/wanted.ttf"));
    EXPECT_EQ(files->getStringFromFile("fonts/wanted.ttf"), "only b");
    // The real file, once there, wins over the stand-in.
    dir.write("a/fonts/wanted.ttf", "the real one");
    EXPECT_EQ(files->getStringFromFile("fonts/wanted.ttf"), "the real one");
    // A stand-in that is missing itself finds nothing; an empty one removes it.
    files->setStandIn("other.ttf", "nowhere.txt");
    EXPECT_EQ(files->fullPathForFilename("other.ttf"), "");
    files->setStandIn("third.ttf", "both.txt");
    files->setStandIn("third.ttf", "");
    EXPECT_EQ(files->fullPathForFilename("third.ttf"), "");
    files->setStandIn("fonts/wanted.ttf", "");
    files->setStandIn("other.ttf", "");
}

TEST_F(FileUtilsTest, AbsolutePathsPassThroughAndCacheIsPurged) {
    EXPECT_EQ(files->fullPathForFilename(b + "both.txt"), b + "both.txt");
    EXPECT_EQ(files->fullPathForFilename(b + "nope.txt"), "");

    EXPECT_EQ(files->fullPathForFilename("both.txt"), a + "both.txt");
    // Deletes the file behind FileUtils' back. The cached path is still returned, although nothing
    // is there any more, until the purge makes the lookup start over and find b's copy.
    ASSERT_EQ(::unlink((a + "both.txt").c_str()), 0);
    EXPECT_EQ(files->fullPathForFilename("both.txt"), a + "both.txt") << "the lookup is remembered";
    files->purgeCachedEntries();
    EXPECT_EQ(files->fullPathForFilename("both.txt"), b + "both.txt");

    // A miss is not remembered: a file written later is found.
    EXPECT_FALSE(files->isFileExist("later.txt"));
    dir.write("a/later.txt", "x");
    EXPECT_TRUE(files->isFileExist("later.txt"));
}

TEST_F(FileUtilsTest, FoldersSizesAndMissingReads) {
    EXPECT_TRUE(files->isDirectoryExist("sub"));
    EXPECT_TRUE(files->isDirectoryExist(b + "sub"));
    EXPECT_FALSE(files->isDirectoryExist("only-b.txt"));
    // "only b" is 6 bytes long. A missing file gives -1, which keeps it apart from an empty one
    // with size 0.
    EXPECT_EQ(files->getFileSize("only-b.txt"), 6);
    EXPECT_EQ(files->getFileSize("missing.txt"), -1);

    // Starts after the size checks, so just the two reads below count, each with one log line.
    engine::LogCapture capture;
    EXPECT_TRUE(files->getDataFromFile("missing.txt").isNull());
    EXPECT_EQ(files->getStringFromFile("missing.txt"), "");
    EXPECT_EQ(capture.lines().size(), 2u);
}

// Records every read and serves one virtual file.
class RecordingFileUtils : public FileUtils {
public:
    // The lock covers the list alone and is released before the base class reads the file. The
    // method is const, hence the mutable members.
    engine::Data getDataFromFile(const std::string& filename) const override {
        {
            std::lock_guard<std::mutex> lock(mutex);
            reads.push_back(filename);
        }
        if (filename == "virtual.plist") {
            engine::Data data;
            const std::string text = "<plist><dict><key>v</key><integer>9</integer></dict></plist>";
            data.copy(reinterpret_cast<const unsigned char*>(text.data()), text.size());
            return data;
        }
        return FileUtils::getDataFromFile(filename);
    }
    mutable std::mutex mutex;
    mutable std::vector<std::string> reads;
};

TEST_F(FileUtilsTest, DelegateSeesEveryReadAndSharesSearchPaths) {
    RecordingFileUtils recording;
    FileUtils::setDelegate(&recording);
    ASSERT_EQ(FileUtils::getInstance(), &recording);
    FileUtils* current = FileUtils::getInstance();
    dir.write("a/list.plist", "<plist><array><integer>1</integer></array></plist>");

    EXPECT_EQ(current->getStringFromFile("both.txt"), "from a");
    // virtual.plist exists in no folder. The value can come only from the override, which shows
    // that the typed readers go through the virtual getDataFromFile().
    EXPECT_EQ(current->getValueMapFromFile("virtual.plist").at("v").asInt(), 9);
    EXPECT_EQ(current->getValueVectorFromFile("list.plist").size(), 1u);
    // The names are recorded as the caller gave them, before they are resolved to full paths.
    EXPECT_EQ(recording.reads, (std::vector<std::string>{"both.txt", "virtual.plist", "list.plist"}));

    FileUtils::setDelegate(nullptr);
    EXPECT_NE(FileUtils::getInstance(), &recording);
    // Read through the normal instance again, so the recorder's count has to stay at 3.
    FileUtils::getInstance()->getStringFromFile("both.txt");
    EXPECT_EQ(recording.reads.size(), 3u);
}

TEST_F(FileUtilsTest, WritablePathIsCreatedAndEndsInSlash) {
    files->setWritablePath(dir.path() + "w/deeper");
    std::string writable = files->getWritablePath();
    EXPECT_EQ(writable, dir.path() + "w/deeper/");
    struct stat st;
    EXPECT_EQ(::stat(writable.c_str(), &st), 0);

    std::string blocker = dir.write("blocker", "a file where a folder should be");
    // The path leads through a regular file, so the folder cannot be made.
    files->setWritablePath(blocker + "/inside");
    // Capturing starts after the path is set, so the one expected line comes from
    // getWritablePath().
    engine::LogCapture capture;
    EXPECT_EQ(files->getWritablePath(), "");
    EXPECT_EQ(capture.lines().size(), 1u);
    files->setWritablePath(std::string(YK_BINARY_DIR) + "/engine-platform-writable");
}

TEST_F(FileUtilsTest, WritesAreAtomicAndLeaveNoTemporaries) {
    std::string target = dir.path() + "out/file.bin";
    ASSERT_TRUE(files->createDirectory(dir.path() + "out/x/y"));
    EXPECT_TRUE(files->isDirectoryExist(dir.path() + "out/x/y"));

    // Includes 0 and 255, so a write or read that treats the data as text would show.
    const unsigned char bytes[] = {0, 1, 2, 255};
    engine::Data data;
    data.copy(bytes, sizeof bytes);
    ASSERT_TRUE(files->writeDataToFile(data, target));
    EXPECT_EQ(files->getDataFromFile(target), data);
    ASSERT_TRUE(files->writeStringToFile("second", target));
    EXPECT_EQ(files->getStringFromFile(target), "second");
    ASSERT_TRUE(files->writeStringToFile("", target));
    EXPECT_EQ(files->getFileSize(target), 0);

    std::vector<std::string> names;
    // Lists the folder after three writes to the same target. A temporary file left by any of them
    // would appear as an extra name beside file.bin and the folder x.
    for (const auto& entry : std::filesystem::directory_iterator(dir.path() + "out"))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"file.bin", "x"}));

    engine::LogCapture capture;
    // Three different failures with one log line each: the parent folder is missing, the target
    // names a folder, and a file stands where a parent folder is needed.
    EXPECT_FALSE(files->writeStringToFile("x", dir.path() + "no/such/folder/f.txt"));
    EXPECT_FALSE(files->writeStringToFile("x", dir.path() + "out/"));
    EXPECT_FALSE(files->createDirectory(target + "/sub"));
    EXPECT_EQ(capture.lines().size(), 3u);
}

TEST_F(FileUtilsTest, RemoveAndRename) {
    std::string from = dir.write("a/r.txt", "r");
    ASSERT_TRUE(files->renameFile(from, a + "s.txt"));
    EXPECT_FALSE(files->isFileExist(from));
    EXPECT_EQ(files->getStringFromFile("s.txt"), "r");
    EXPECT_TRUE(files->removeFile(a + "s.txt"));
    // The file is already gone, so both calls fail, and each logs one line.
    engine::LogCapture capture;
    EXPECT_FALSE(files->removeFile(a + "s.txt"));
    EXPECT_FALSE(files->renameFile(a + "s.txt", a + "t.txt"));
    EXPECT_EQ(capture.lines().size(), 2u);
}

// Workers resolve and read while the main thread changes search paths.
TEST_F(FileUtilsTest, ConcurrentLookupsWhilePathsChange) {
    std::atomic<bool> stop{false};
    std::atomic<int> badReads{0};
    std::vector<std::thread> workers;
    for (int t = 0; t < 4; ++t) {
        workers.emplace_back([&] {
            while (!stop) {
                std::string text = files->getStringFromFile("only-b.txt");
                // An empty result is accepted as a miss. What must not appear is other text, such
                // as a partial read or the content of another file.
                if (!text.empty() && text != "only b") ++badReads;
                files->isFileExist("both.txt");
            }
        });
    }
    engine::LogCapture quiet; // misses while b is briefly absent are expected
    for (int i = 0; i < 300; ++i) {
        // Keeps the list changing under the workers: i = 0 sets {b} and puts a in front, giving
        // {a, b}, while i = 2 appends it, giving {b, a}. The purge makes the workers resolve names
        // anew instead of living off the cache.
        files->setSearchPaths(i % 2 ? std::vector<std::string>{a, b} : std::vector<std::string>{b});
        files->addSearchPath(a, i % 3 == 0);
        files->purgeCachedEntries();
    }
    stop = true;
    // The workers hold references to locals of this test, so they must have ended before it
    // returns.
    for (auto& w : workers) w.join();
    EXPECT_EQ(badReads, 0);
}

} // namespace
