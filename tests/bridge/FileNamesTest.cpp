/*
 * Checks the YKUtils helpers that build numbered file names and take paths apart; they work on
 * text alone, so none of the files named here has to exist. The path helpers are run over tables
 * of edge cases, such as a missing folder, a missing extension or a dot that is only in the
 * folder.
 */
#include <gtest/gtest.h>

#include <string>

#include "bridge/YKUtils.h"

TEST(YKUtilsFileNames, NumberedNames) {
    // The last number is the least count of digits: 5 with 2 gives 05, while 12 with 0 stays 12. A
    // null suffix means the default .png.
    EXPECT_EQ(YKUtils::createFileName("star_", 5, 2), "star_05.png");
    EXPECT_EQ(YKUtils::createFileName("star_", 5, 2, nullptr), "star_05.png");
    EXPECT_EQ(YKUtils::createFileName("s", 12, 0, ".jpg"), "s12.jpg");
    // The suffix is copied as it is, never read as a format.
    EXPECT_EQ(YKUtils::createFileName("a", 1, 1, "%s%n%d.png"), "a1%s%n%d.png");
    const std::string longSuffix(200, 'x');
    EXPECT_EQ(YKUtils::createFileName("p", 3, 3, longSuffix.c_str()), "p003" + longSuffix);
    EXPECT_EQ(YKUtils::createFileNameSuffix("cell", 3, 12, 2), "cell03-12.png");
    EXPECT_EQ(YKUtils::createFileNameSuffix("cell", 3, 12, 0), "cell3-12.png");
}

TEST(YKUtilsFileNames, FileListCountsFromStart) {
    // After the prefix come the count, the first number and the digits. The caller owns the list
    // and returns it to deleteFileList with the same count, as the array does not carry its
    // length.
    char** list = YKUtils::createFileList("frames/f", 3, 9, 3);
    ASSERT_NE(list, nullptr);
    EXPECT_STREQ(list[0], "frames/f009.png");
    EXPECT_STREQ(list[1], "frames/f010.png");
    EXPECT_STREQ(list[2], "frames/f011.png");
    YKUtils::deleteFileList(list, 3);

    // A long prefix is kept whole, not cut at a buffer size.
    const std::string prefix(300, 'p');
    char** longList = YKUtils::createFileList(prefix, 1, 0, 0);
    EXPECT_EQ(std::string(longList[0]), prefix + "0.png");
    YKUtils::deleteFileList(longList, 1);

    // A count of zero gives null, which deleteFileList accepts, so callers need no special case.
    EXPECT_EQ(YKUtils::createFileList("x", 0, 0, 0), nullptr);
    YKUtils::deleteFileList(nullptr, 0);
}

TEST(YKUtilsPaths, FolderAndNameParts) {
    struct Case {
        const char* path;
        const char* folder;
        const char* name;
        int number;
    };
    // The number is -1 when the path lacks a folder or an extension, otherwise what atoi reads
    // from the name: "7.x.png" gives 7. The folder keeps its slash, so folder + name is the path
    // again.
    const Case cases[] = {
        {"game/tmx/s05.png", "game/tmx/", "s05.png", 0}, // atoi of "s05"
        {"game/tmx/05.png", "game/tmx/", "05.png", 5},
        {"12.png", "", "12.png", -1},   // no folder
        {"game/12", "game/", "12", -1}, // no extension
        {"a.b/12", "a.b/", "12", -1},   // the only '.' is in the folder
        {"/abs/7.x.png", "/abs/", "7.x.png", 7},
        {"dir/", "dir/", "", -1},
        {"", "", "", -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(YKUtils::getFilePath(c.path), c.folder) << c.path;
        EXPECT_EQ(YKUtils::getFileName(c.path), c.name) << c.path;
        EXPECT_EQ(YKUtils::getFileNameNo(c.path), c.number) << c.path;
    }
}

TEST(YKUtilsPaths, RemoveAndAddSuffix) {
    struct Case {
        const char* file;
        const char* suffix;
        const char* removed;
    };
    // A suffix is looked for only between the last slash and the extension.
    const Case cases[] = {
        {"button/play_p.png", "_p", "button/play.png"},
        {"button/play_pressed.png", "_p", "button/play.png"}, // cut up to the extension
        {"play_p.png", "_p", "play.png"},                     // no folder
        {"button/play.png", "png", "button/play.png"},        // only in the extension
        {"my_p/play.png", "_p", "my_p/play.png"},             // only in the folder
        {"button/play_p", "_p", "button/play_p"},             // no extension
        {"button/play.png", "", "button/play.png"},
        {"button/play.png", "_d", "button/play.png"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(YKUtils::removeFileSuffix(c.file, c.suffix), c.removed) << c.file << " - " << c.suffix;
    }
    EXPECT_EQ(YKUtils::addFileSuffix("button/play.png", "_p", ""), "button/play_p.png");
    // An existing suffix is cut before the new text goes on, so the result is play_p2 and not
    // play_p_p2. With "_" below, the cut takes "_d" and 12 follows.
    EXPECT_EQ(YKUtils::addFileSuffix("button/play_p.png", "_p", "2"), "button/play_p2.png");
    EXPECT_EQ(YKUtils::addFileSuffix("button/play_d.png", "_", 12), "button/play_12.png");
    EXPECT_EQ(YKUtils::addFileSuffix("button/play", "_p", ""), "button/play"); // no '.': unchanged
    EXPECT_EQ(YKUtils::addFileSuffix("v1.0/play", "_p", ""), "v1.0/play");     // '.' only in the folder
}
