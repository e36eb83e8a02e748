// Saving the kept screenshot: to a path, to the temporary folder and to the
// album folder the Java side names, with the album told through the bridge.
#include "CaptureFixture.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/nodes/RenderTexture.h"
#include "engine/scene/LayerColor.h"
#include "tests/support/PictureFiles.h"

using engine::Color4B;

namespace {

// Keeps a screenshot, saves it through YKUtils, then reads the file back as pixels or raw bytes.
// What is kept is either a captured image or just a file, and saving takes a different path for
// each. The kept screenshot is static state shared by the calls, so a test must capture before it
// saves. For the album and the temporary folder the Java side supplies the folder, and
// takeRecorded() shows which requests went out and in what order. That call also resets the Java
// side, so the folder is set again after it.
std::string bytesOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class ScreenshotSaveTest : public CaptureTest {
protected:
    // Keeps a 12 x 10 capture of an orange square.
    void captureOrange() {
        engine::Node* root = engine::Node::create();
        // The layer is larger than the captured rectangle, so the whole picture is orange.
        root->addChild(engine::LayerColor::create(Color4B(200, 100, 50, 255), 64, 64));
        ASSERT_NE(YKUtils::captureScreen(root, engine::Rect(0, 0, 12, 10), false), nullptr);
    }
    // Keeps a file written from an opaque picture.
    std::string keepFile(const std::string& name) {
        const std::string file = temp.path() + name;
        // EXPECT is used because the ASSERT macros return without a value and cannot stand in a
        // function that returns a string.
        EXPECT_TRUE(picture_files::write(file, 6, 5, Color4B(10, 120, 240, 255)));
        EXPECT_NE(YKUtils::captureScreenFromFile(file), nullptr);
        return file;
    }
};

TEST_F(ScreenshotSaveTest, SavedCaptureDecodesToItsSize) {
    REQUIRE_GL();
    captureOrange();
    struct Case {
        const char* name;
        bool asRGB;
    };
    // The extension picks the format, and asRGB drops the alpha channel; the size must survive
    // each way.
    for (const Case c : {Case{"shot.png", false}, Case{"shot-rgb.png", true}, Case{"shot.jpg", true}}) {
        const std::string path = temp.path() + c.name;
        ASSERT_TRUE(YKUtils::saveLastScreenShot(path, c.asRGB, false)) << c.name;
        engine::Image decoded;
        ASSERT_TRUE(decode(path, decoded)) << c.name;
        EXPECT_EQ(decoded.getWidth(), 12) << c.name;
        EXPECT_EQ(decoded.getHeight(), 10) << c.name;
    }
}

TEST_F(ScreenshotSaveTest, FailedSaveReportsFailure) {
    REQUIRE_GL();
    // Nothing is kept yet, so both forms of the call fail: one returns false, the other an empty
    // path.
    EXPECT_FALSE(YKUtils::saveLastScreenShot(temp.path() + "nothing.png", false, false));
    EXPECT_EQ(YKUtils::saveLastScreenShot(false, false), "");
    captureOrange();
    EXPECT_FALSE(YKUtils::saveLastScreenShot(temp.path() + "no-folder/shot.png", false, false));
    // An extension without an encoder is a failure, not a file in some other format.
    EXPECT_FALSE(YKUtils::saveLastScreenShot(temp.path() + "shot.bmp", false, false));
    keepFile("kept.jpg");
    EXPECT_FALSE(YKUtils::saveLastScreenShot(temp.path() + "no-folder/copy.jpg", false, false));
    // Saving does not create folders; the caller has to make them first.
    EXPECT_FALSE(std::filesystem::exists(temp.path() + "no-folder"));
}

TEST_F(ScreenshotSaveTest, UnblendingSavesStraightColoursAndKeepsTheScreenshot) {
    REQUIRE_GL();
    // A render texture holding premultiplied (100, 50, 25, 128) everywhere.
    engine::RenderTexture* target = engine::RenderTexture::create(4, 3);
    ASSERT_NE(target, nullptr);
    engine::Image content;
    // One colour throughout, so the comparison with px below does not depend on the order of the
    // rows.
    const std::vector<unsigned char> px = solidPixels(4, 3, Color4B(100, 50, 25, 128));
    ASSERT_TRUE(content.initWithRawData(px.data(), px.size(), 4, 3, 8, true));
    ASSERT_TRUE(target->replaceContentWithImage(&content));
    ASSERT_NE(YKUtils::captureScreenFromRender(target), nullptr);
    engine::Image* kept = YKUtils::getLastScreenShotImage();
    ASSERT_NE(kept, nullptr);
    const std::vector<unsigned char> before(kept->getData(), kept->getData() + kept->getDataLen());
    EXPECT_EQ(before, px);
    // Saved twice: dividing the kept image itself would brighten the second file.
    for (const char* name : {"first.png", "second.png"}) {
        const std::string path = temp.path() + name;
        ASSERT_TRUE(YKUtils::saveLastScreenShot(path, false, true));
        engine::Image decoded;
        // Decoding without premultiplying matters here: otherwise the loader would multiply the
        // alpha back in and hide the division.
        ASSERT_TRUE(decode(path, decoded));
        const unsigned char* p = decoded.getData();
        EXPECT_EQ(std::vector<int>(p, p + 4), (std::vector<int>{199, 99, 49, 128})) << name;
    }
    EXPECT_EQ(std::vector<unsigned char>(kept->getData(), kept->getData() + kept->getDataLen()), before);
    // A null target still lets go of the old screenshot, so kept must not be read after this line.
    EXPECT_EQ(YKUtils::captureScreenFromRender(nullptr), nullptr);
    EXPECT_EQ(YKUtils::getLastScreenShotImage(), nullptr);
}

TEST_F(ScreenshotSaveTest, KeptFileIsCopiedOrReencoded) {
    struct Case {
        const char* kept;
        const char* saved;
        bool asRGB;
        bool copied;
    };
    // A file is copied byte for byte when it already fits the request. Dropping the alpha of a PNG
    // needs a new encoding, while a JPEG has no alpha, so asRGB changes nothing and the copy
    // stands.
    const Case cases[] = {
        {"a.png", "a-copy.png", false, true},
        {"b.png", "b-rgb.png", true, false},
        {"c.jpg", "c-copy.jpg", true, true},
    };
    for (const Case& c : cases) {
        const std::string file = keepFile(c.kept);
        const std::string path = temp.path() + c.saved;
        ASSERT_TRUE(YKUtils::saveLastScreenShot(path, c.asRGB, false)) << c.kept;
        EXPECT_EQ(bytesOf(path) == bytesOf(file), c.copied) << c.kept;
        engine::Image decoded;
        ASSERT_TRUE(decode(path, decoded)) << c.kept;
        EXPECT_EQ(decoded.getWidth(), 6) << c.kept;
    }
}

TEST_F(ScreenshotSaveTest, TemporaryFolderGetsTheFixedName) {
    REQUIRE_GL();
    captureOrange();
    // ret.40 is the Java side's answer to request 40, the temporary folder.
    java_side::setProperty("ret.40", temp.path());
    // asRGB also picks the extension: jpg when it is true, png when it is false. The folder is
    // asked for on every save, which gives the two equal requests below.
    EXPECT_EQ(YKUtils::saveLastScreenShot(true, false), temp.path() + "screenshot.jpg");
    EXPECT_EQ(YKUtils::saveLastScreenShot(false, false), temp.path() + "screenshot.png");
    EXPECT_TRUE(std::filesystem::exists(temp.path() + "screenshot.jpg"));
    EXPECT_EQ(takeRecorded(), (std::vector<std::string>{"retstring 40 0 ", "retstring 40 0 "}));
    // No temporary folder: nothing is written where the process happens to run.
    java_side::setProperty("ret.40", "");
    EXPECT_EQ(YKUtils::saveLastScreenShot(false, false), "");
    EXPECT_FALSE(std::filesystem::exists("screenshot.png"));
}

TEST_F(ScreenshotSaveTest, AlbumSaveNamesTheFileAndTellsTheAlbum) {
    REQUIRE_GL();
    captureOrange();
    const std::string folder = temp.path() + "album";
    std::filesystem::create_directories(folder);
    java_side::setProperty("ret.5", folder); // no trailing '/'
    // The slashes are taken out of the album name, so "My/Game/" becomes "MyGame", and one is put
    // after the folder. The time can be worked out before the save because the manual clock stands
    // still.
    const std::string path = folder + "/" + "MyGame" + YKUtils::getSystemYMDHMS() + ".jpg";

    EXPECT_TRUE(YKUtils::saveLastScreenShotToSystemAlbum("My/Game/", true, false));
    // The Java side gets the album name as it was passed, slashes included. Requests 17 and 34 may
    // follow only once the file is written, 17 with its full path.
    EXPECT_EQ(takeRecorded(), (std::vector<std::string>{
                                  "retstring 5 0 My/Game/",
                                  "void 17 0 " + path,
                                  "void 34 0 ",
                              }));
    engine::Image decoded;
    ASSERT_TRUE(decode(path, decoded));
    EXPECT_EQ(decoded.getWidth(), 12);

    // A null album name is asked for as "" and adds nothing to the name.
    clock.advance(1000);
    // The folder now ends in a slash, and no second one may be added.
    java_side::setProperty("ret.5", folder + "/");
    EXPECT_TRUE(YKUtils::saveLastScreenShotToSystemAlbum(nullptr, false, false));
    EXPECT_EQ(takeRecorded(), (std::vector<std::string>{
                                  "retstring 5 0 ",
                                  "void 17 0 " + folder + "/" + YKUtils::getSystemYMDHMS() + ".png",
                                  "void 34 0 ",
                              }));
}

TEST_F(ScreenshotSaveTest, AlbumFolderThatIsEmptyOrClimbsOutIsRefused) {
    REQUIRE_GL();
    captureOrange();
    // The folder exists, so the paths that climb out of it lead to real places; they must be
    // refused for the ".." and not because the write failed.
    std::filesystem::create_directories(temp.path() + "album");
    struct Case {
        std::string folder;
    };
    const Case cases[] = {
        {""},
        {temp.path() + "album/.."},
        {temp.path() + "album/../../"},
    };
    for (const Case& c : cases) {
        java_side::setProperty("ret.5", c.folder);
        EXPECT_FALSE(YKUtils::saveLastScreenShotToSystemAlbum("Game", true, false)) << c.folder;
        // Only the question for the folder was sent: a refused save must not announce a file.
        EXPECT_EQ(takeRecorded(), std::vector<std::string>{"retstring 5 0 Game"}) << c.folder;
    }
    // An empty folder joined with "/" would have put the picture in the root of the file system.
    EXPECT_FALSE(std::filesystem::exists("/Game" + YKUtils::getSystemYMDHMS() + ".jpg"));
    // ".." inside the album name stays part of the file name.
    java_side::setProperty("ret.5", temp.path() + "album/");
    // Taking the slash out of "../.." leaves "....", which can no longer name a parent folder.
    EXPECT_TRUE(YKUtils::saveLastScreenShotToSystemAlbum("../..", true, false));
    EXPECT_TRUE(std::filesystem::exists(temp.path() + "album/...." + YKUtils::getSystemYMDHMS() + ".jpg"));
}

TEST_F(ScreenshotSaveTest, FailedAlbumSaveTellsTheAlbumNothing) {
    REQUIRE_GL();
    captureOrange();
    // This folder does not climb out but does not exist, so the save gets as far as writing and
    // fails there.
    java_side::setProperty("ret.5", temp.path() + "missing-album/");
    EXPECT_FALSE(YKUtils::saveLastScreenShotToSystemAlbum("Game", false, false));
    EXPECT_EQ(takeRecorded(), std::vector<std::string>{"retstring 5 0 Game"});
    YKUtils::releaseLastScreenShot();
    // The folder is good this time, so the failure comes from having no screenshot. The folder is
    // still asked for first.
    java_side::setProperty("ret.5", temp.path());
    EXPECT_FALSE(YKUtils::saveLastScreenShotToSystemAlbum("Game", false, false));
    EXPECT_EQ(takeRecorded(), std::vector<std::string>{"retstring 5 0 Game"});
}

} // namespace
