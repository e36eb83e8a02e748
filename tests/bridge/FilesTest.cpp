/*
 * Checks the YKUtils calls that create folders and copy, delete or list files. Each test has its
 * own temporary directory, with the engine's writable path pointing into it. A lambda set as the
 * query handler plays the Java side, which answers with text. The path and the handler are global,
 * so TearDown puts both back after each test.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/TempDir.h"
#include "bridge/YKUtils.h"
#include "bridge/YKUtilsDetail.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace {

bool isFolder(const std::string& path) { return std::filesystem::is_directory(path); }

class YKUtilsFiles : public ::testing::Test {
protected:
    void SetUp() override {
        // With an empty temp path the writable path would become the relative "writable/". The
        // fatal check skips the test body instead.
        ASSERT_FALSE(temp.path().empty());
        engine::FileUtils::getInstance()->setWritablePath(temp.path() + "writable/");
    }
    void TearDown() override {
        // Some handlers capture a test's local variables by reference, which are gone once its
        // body ends.
        YKUtils::setQueryHandler(nullptr);
        engine::FileUtils::getInstance()->setWritablePath(""); // back to the default
    }

    TempDir temp;
};

} // namespace

TEST_F(YKUtilsFiles, WritableFolderCreatesEachSegment) {
    const std::string base = temp.path() + "writable/";
    EXPECT_EQ(YKUtils::getWritableFolderPath(), base);
    EXPECT_EQ(YKUtils::getWritableFolderPath(""), base);
    // The returned path ends in a slash whether or not the argument did, so a file name can be
    // appended directly.
    EXPECT_EQ(YKUtils::getWritableFolderPath("shots/day"), base + "shots/day/");
    EXPECT_TRUE(isFolder(base + "shots/day"));
    EXPECT_EQ(YKUtils::getWritableFolderPath("shots/day/"), base + "shots/day/"); // exists already
    EXPECT_EQ(YKUtils::getCachesFolderPath("cache"), base + "cache/");
    struct stat info {};
    ASSERT_EQ(::stat((base + "cache").c_str(), &info), 0);
    // The umask can only be read by setting it, so it is set to 0 and put back at once.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    // The system clears the umask's bits from the requested mode: a mask of 022 leaves 0755, one
    // of 077 leaves 0700.
    EXPECT_EQ(info.st_mode & 0777, 0755u & ~mask);
}

TEST_F(YKUtilsFiles, WritableFolderReportsAFolderItCannotCreate) {
    const std::string base = YKUtils::getWritableFolderPath();
    temp.write("writable/blocker", "a file where a folder should be");
    engine::LogCapture log;
    // The first segment exists but is a file, so nothing can be created below it. The caller sees
    // the failure as an empty path.
    EXPECT_EQ(YKUtils::getWritableFolderPath("blocker/inner"), "");
    EXPECT_TRUE(log.contains("cannot create folder"));
    EXPECT_FALSE(isFolder(base + "blocker/inner"));
}

TEST_F(YKUtilsFiles, CopyFileCopiesBytesAndReplacesTheTarget) {
    // The explicit length of 6 keeps the zero byte and what follows it; without it the string
    // would end after "a".
    const std::string bytes("a\0b\xff\n\r", 6);
    const std::string src = temp.write("src.bin", bytes);
    // The old content is longer than the 6 new bytes, so a copy that did not truncate the target
    // would leave a visible tail.
    const std::string dst = temp.write("dst.bin", "previous, longer content");
    EXPECT_TRUE(YKUtils::copyFile(src, dst));
    EXPECT_EQ(readWholeFile(dst), bytes);

    const std::string empty = temp.write("empty.bin", "");
    EXPECT_TRUE(YKUtils::copyFile(empty, temp.path() + "empty-copy.bin"));
    EXPECT_TRUE(std::filesystem::exists(temp.path() + "empty-copy.bin"));
    EXPECT_EQ(readWholeFile(temp.path() + "empty-copy.bin"), "");

    // Copying a file onto itself keeps its bytes.
    EXPECT_TRUE(YKUtils::copyFile(src, src));
    EXPECT_EQ(readWholeFile(src), bytes);
}

TEST_F(YKUtilsFiles, CopyFileOfAMissingSourceFailsAndCreatesNothing) {
    engine::LogCapture log;
    const std::string dst = temp.path() + "never.bin";
    EXPECT_FALSE(YKUtils::copyFile(temp.path() + "missing.bin", dst));
    EXPECT_FALSE(std::filesystem::exists(dst));

    // A failed copy must leave an existing target alone, so the source has to be checked before
    // the target is opened for writing.
    const std::string kept = temp.write("kept.bin", "keep me");
    EXPECT_FALSE(YKUtils::copyFile(temp.path() + "missing.bin", kept));
    EXPECT_EQ(readWholeFile(kept), "keep me");

    EXPECT_FALSE(YKUtils::copyFile(temp.path(), temp.path() + "folder-copy.bin")); // a folder is no source
    EXPECT_FALSE(std::filesystem::exists(temp.path() + "folder-copy.bin"));

    const std::string src = temp.write("src.bin", "x");
    // Missing folders on the target's path are not created.
    EXPECT_FALSE(YKUtils::copyFile(src, temp.path() + "no/such/folder/dst.bin"));
    // Four copies fail above, and at least three lines must have been logged.
    EXPECT_GE(log.lines().size(), 3u);
}

TEST_F(YKUtilsFiles, ExistsAndDelete) {
    const std::string file = temp.write("gone.txt", "x");
    EXPECT_TRUE(YKUtils::fileExists(file));
    EXPECT_EQ(YKUtils::deleteFile(file), 0);
    EXPECT_FALSE(YKUtils::fileExists(file));
    // Deleting a file that is no longer there counts as a failure, so the result is not 0.
    EXPECT_NE(YKUtils::deleteFile(file), 0);
}

TEST_F(YKUtilsFiles, FolderFilesFromTheJavaSide) {
    std::vector<std::pair<int, std::string>> queries;
    YKUtils::setQueryHandler([&queries](int action, const std::string& arg) {
        queries.emplace_back(action, arg);
        // Each name is ended by a bar, so text after the last bar is not a name and is dropped.
        return std::string("b.png|a.png|c.png|ignored tail");
    });
    // The list starts with an entry to show that results are appended and, further down, that
    // sorting takes in what was already there.
    std::vector<std::string> out{"/sd/z.png"};
    YKUtils::getFolderFiles("/sd/shots", out, ".png", 0);
    ASSERT_EQ(queries.size(), 1u);
    // Folder and suffix travel as one argument joined by a bar. The folder goes out without a
    // closing slash, and the slash is added in front of each returned name.
    EXPECT_EQ(queries[0], (std::pair<int, std::string>{28, "/sd/shots|.png"}));
    EXPECT_EQ(out, (std::vector<std::string>{"/sd/z.png", "/sd/shots/b.png", "/sd/shots/a.png", "/sd/shots/c.png"}));

    struct Case {
        int sortMode;
        std::vector<std::string> expected;
    };
    // Mode 2 turns the whole list round: z, b, a, c becomes c, a, b, z. It is no descending sort,
    // which would put z first. Mode 3 keeps the order, as mode 0 does.
    const Case cases[] = {
        {1, {"/sd/shots/a.png", "/sd/shots/b.png", "/sd/shots/c.png", "/sd/z.png"}}, // the whole list
        {2, {"/sd/shots/c.png", "/sd/shots/a.png", "/sd/shots/b.png", "/sd/z.png"}},
        {3, {"/sd/z.png", "/sd/shots/b.png", "/sd/shots/a.png", "/sd/shots/c.png"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> sorted{"/sd/z.png"};
        YKUtils::getFolderFiles("/sd/shots", sorted, ".png", c.sortMode);
        EXPECT_EQ(sorted, c.expected) << "sort mode " << c.sortMode;
    }

    // An empty answer adds nothing, not even an entry made of the folder alone.
    YKUtils::setQueryHandler([](int, const std::string&) { return std::string(); });
    std::vector<std::string> none;
    YKUtils::getFolderFiles("/sd/shots", none, ".png", 1);
    EXPECT_TRUE(none.empty());
}

TEST_F(YKUtilsFiles, PrivateStorageIsListedLocally) {
    bool asked = false;
    YKUtils::setQueryHandler([&asked](int, const std::string&) {
        asked = true;
        return std::string("x.png|");
    });
    std::vector<std::string> out;
    // A path under /data/data is listed without asking the handler, and a folder that does not
    // exist gives an empty list.
    YKUtils::getFolderFiles("/data/data/no.such.app/files", out, ".png", 1);
    EXPECT_FALSE(asked);
    EXPECT_TRUE(out.empty());

    // The local listing: files only, no hidden ones, by suffix.
    const std::string folder = temp.path() + "list";
    // The folder's name ends in the wanted suffix, so only a check of the file type keeps it out.
    std::filesystem::create_directories(folder + "/sub.png");
    temp.write("list/a.png", "");
    temp.write("list/b.png", "");
    temp.write("list/.hidden.png", "");
    temp.write("list/c.txt", "");
    std::vector<std::string> listed;
    yk_detail::listFolderFiles(folder, ".png", listed);
    // A directory is read in no fixed order, so the result is sorted before it is compared.
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(listed, (std::vector<std::string>{folder + "/a.png", folder + "/b.png"}));
    std::vector<std::string> everything;
    yk_detail::listFolderFiles(folder, "", everything);
    // An empty suffix matches any name, which leaves a.png, b.png and c.txt; the hidden file and
    // the folder stay out.
    EXPECT_EQ(everything.size(), 3u);
}

TEST_F(YKUtilsFiles, TemporaryFolderComesFromTheJavaSide) {
    EXPECT_EQ(YKUtils::getTemporaryFolderPath(), ""); // nobody answers
    YKUtils::setQueryHandler([](int action, const std::string& arg) {
        // Any other action or argument gets "wrong", so the comparison below checks the query as
        // well as the answer.
        return action == 40 && arg.empty() ? std::string("/tmp/app/") : std::string("wrong");
    });
    EXPECT_EQ(YKUtils::getTemporaryFolderPath(), "/tmp/app/");
}
