// Images (PNG/JPEG read and write, premultiplication, bad input), textures
// (sub-image updates, replacement) and the texture cache (sync, async, purge).
#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <thread>
#include <vector>

#include "tests/support/RenderTestSupport.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/director/Director.h"
#include "engine/nodes/Sprite.h"
#include "engine/renderer/Image.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/TextureCache.h"

using namespace engine;
using render_test::tempDir;

namespace {

// 2x2: red, green on the top row; blue, half-transparent white below.
const unsigned char kQuad[] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 128};

// The EXPECT checks do not stop the caller, so the path is returned even when saving failed, and
// the caller's own load then fails too.
std::string writeQuadPng(const std::string& name) {
    Image image;
    EXPECT_TRUE(image.initWithRawData(kQuad, sizeof(kQuad), 2, 2));
    std::string path = tempDir() + name;
    EXPECT_TRUE(image.saveToFile(path));
    return path;
}

// Binary mode keeps the bytes as given. The temporary stream closes at the end of the statement,
// so the file is complete when the function returns.
void writeBytes(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

} // namespace

TEST(Image, PngRoundTripKeepsRowsAndPremultipliesOnRequest) {
    std::string path = writeQuadPng("quad.png");
    {
        // Switches premultiplication off for this block only; the image loaded after it is
        // expected to be premultiplied again.
        PremultiplyOffScope off;
        Image straight;
        ASSERT_TRUE(straight.initWithImageFile(path));
        EXPECT_FALSE(straight.hasPremultipliedAlpha());
        ASSERT_EQ(straight.getDataLen(), sizeof(kQuad));
        // All 16 bytes are compared in order, so swapped rows or channels would fail as surely as
        // changed values.
        EXPECT_EQ(std::vector<unsigned char>(straight.getData(), straight.getData() + 16),
                  std::vector<unsigned char>(kQuad, kQuad + 16));
    }
    Image premultiplied;
    ASSERT_TRUE(premultiplied.initWithImageFile(path));
    EXPECT_TRUE(premultiplied.hasPremultipliedAlpha());
    // Byte 12 starts the fourth pixel, the half-transparent white one. Premultiplied, its red is
    // 255 * 128 / 255 = 128, while its alpha stays at 128.
    const unsigned char* last = premultiplied.getData() + 12;
    EXPECT_EQ(last[0], 128);
    EXPECT_EQ(last[3], 128);
    EXPECT_EQ(premultiplied.getData()[0], 255); // row 0, first pixel: red
}

TEST(Image, JpegRoundTripIsClose) {
    std::vector<unsigned char> px = solidPixels(16, 16, {40, 160, 220, 255});
    Image image;
    ASSERT_TRUE(image.initWithRawData(px.data(), px.size(), 16, 16));
    // The capital extension also checks that the format is chosen without regard to case.
    std::string path = tempDir() + "solid.JPG";
    ASSERT_TRUE(image.saveToFile(path));
    Image back;
    ASSERT_TRUE(back.initWithImageFile(path));
    EXPECT_EQ(back.getFileType(), Image::Format::JPG);
    // JPEG is lossy, so even a single flat colour may come back slightly off; 3 is the tolerance
    // per channel.
    EXPECT_NEAR(back.getData()[0], 40, 3);
    EXPECT_NEAR(back.getData()[1], 160, 3);
    EXPECT_NEAR(back.getData()[2], 220, 3);
    // JPEG stores no alpha, so the loader has to supply full opacity.
    EXPECT_EQ(back.getData()[3], 255);
}

TEST(Image, BadInputFailsWithOneLogLine) {
    std::string png = writeQuadPng("whole.png");
    std::ifstream in(png, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The first half keeps a valid PNG start, so the failure comes from missing data and not from
    // an unknown format.
    writeBytes(tempDir() + "truncated.png", bytes.substr(0, bytes.size() / 2));
    writeBytes(tempDir() + "text.png", "this is not a picture");
    writeBytes(tempDir() + "empty.png", "");
    const char* names[] = {"missing.png", "truncated.png", "text.png", "empty.png"};
    for (const char* name : names) {
        SCOPED_TRACE(name);
        LogCapture capture;
        Image image;
        EXPECT_FALSE(image.initWithImageFile(tempDir() + name));
        EXPECT_EQ(capture.lines().size(), 1u);
        // The first count has already been checked, so the sprite's attempt gets a capture of its
        // own. It must also end in one line: the sprite adds none to what the loader reports.
        LogCapture capture2;
        EXPECT_EQ(Sprite::create(tempDir() + name), nullptr);
        EXPECT_EQ(capture2.lines().size(), 1u);
    }
    Image image;
    EXPECT_FALSE(image.saveToFile(tempDir() + "nothing.png")); // no pixels
    // 2x2 pixels of four bytes need 16, and one byte less is refused.
    EXPECT_FALSE(image.initWithRawData(kQuad, sizeof(kQuad) - 1, 2, 2));
}

TEST(Texture2D, UpdatesSubRectanglesAndReplacesContentInPlace) {
    RefPtr<Texture2D> texture(new Texture2D());
    texture->release();
    std::vector<unsigned char> zeros(4 * 3 * 4, 0);
    ASSERT_TRUE(texture->initWithData(zeros.data(), 4, 3, true));
    const unsigned char patch[] = {1, 2, 3, 4, 5, 6, 7, 8}; // 2x1
    // The arguments are x, y, width and height: the patch covers columns 1 and 2 of the last row.
    ASSERT_TRUE(texture->updateWithData(patch, 1, 2, 2, 1));
    // Columns 3 and 4 are asked for, but the texture ends at column 3. The whole update is refused
    // instead of being cut to fit, and the zero checked below at column 3 proves that nothing was
    // written.
    EXPECT_FALSE(texture->updateWithData(patch, 3, 2, 2, 1)); // outside
    const auto& px = texture->getPixels();
    // Offsets are (row * width + column) * 4: (2 * 4 + 1) * 4 = 36 is the first byte of the patch,
    // and byte 43 is its last.
    EXPECT_EQ(px[(2 * 4 + 1) * 4], 1);
    EXPECT_EQ(px[(2 * 4 + 2) * 4 + 3], 8);
    EXPECT_EQ(px[(2 * 4 + 3) * 4], 0);

    Image image;
    ASSERT_TRUE(image.initWithRawData(kQuad, sizeof(kQuad), 2, 2, 8, false));
    Texture2D* same = texture.get();
    // The same texture object takes on the smaller size and the image's alpha flag, so those who
    // hold it need no new pointer.
    ASSERT_TRUE(texture->updateWithImage(&image));
    EXPECT_EQ(texture.get(), same);
    EXPECT_EQ(texture->getPixelsWide(), 2);
    EXPECT_FALSE(texture->hasPremultipliedAlpha());
}

TEST(Texture2D, PixelsWrittenInPlaceReplaceTheContentAtEachSize) {
    RefPtr<Texture2D> texture(new Texture2D());
    texture->release();
    struct Step {
        int width, height;
        bool premultiplied;
    };
    // Growing, shrinking within the memory it has, and growing past it.
    const Step steps[] = {{4, 3, true}, {2, 2, false}, {3, 4, true}, {6, 5, false}};
    // The steps need 48, 16, 48 and 120 bytes in turn.
    for (const Step& step : steps) {
        SCOPED_TRACE(testing::Message() << step.width << "x" << step.height);
        // The content is replaced in two calls: this one sets size and alpha flag and hands out
        // the memory, the caller fills all of it, and pixelsWritten() then ends the write.
        uint8_t* px = texture->pixelsToWrite(step.width, step.height, step.premultiplied);
        ASSERT_NE(px, nullptr);
        const size_t size = size_t(step.width) * step.height * 4;
        std::vector<uint8_t> picture(size);
        // The width shifts the pattern and differs from step to step, so bytes left over from the
        // step before do not pass for new ones.
        for (size_t i = 0; i < size; ++i) picture[i] = uint8_t(i * 7 + step.width);
        std::copy(picture.begin(), picture.end(), px);
        texture->pixelsWritten();
        EXPECT_EQ(texture->getPixelsWide(), step.width);
        EXPECT_EQ(texture->getPixelsHigh(), step.height);
        EXPECT_EQ(texture->hasPremultipliedAlpha(), step.premultiplied);
        EXPECT_EQ(render_test::pixelsOf(*texture), picture);
    }
    // A size it cannot hold is refused and changes nothing.
    const std::vector<uint8_t> before = render_test::pixelsOf(*texture);
    LogCapture capture;
    // A width of zero is refused with null and one log line, and the 6x5 picture of the last step
    // has to stay as it was.
    EXPECT_EQ(texture->pixelsToWrite(0, 3, true), nullptr);
    EXPECT_EQ(capture.lines().size(), 1u);
    EXPECT_EQ(texture->getPixelsWide(), 6);
    EXPECT_EQ(render_test::pixelsOf(*texture), before);
}

TEST(Texture2D, SubImageUpdateShowsOnScreen) {
    REQUIRE_GL();
    RefPtr<Texture2D> texture(new Texture2D());
    texture->release();
    std::vector<unsigned char> white(4 * 4 * 4, 255);
    ASSERT_TRUE(texture->initWithData(white.data(), 4, 4, true));
    RefPtr<Sprite> sprite = Sprite::createWithTexture(texture.get());
    sprite->setPosition(32, 32);
    // Scaled by 8, the 4x4 texture covers 16 to 48 on both axes. Each texel is 8 pixels wide, so
    // (19, 44) falls in the top-left texel and (19, 19) in the bottom-left one, with y counted
    // upwards.
    sprite->setScale(8);
    render_test::drawFrame({sprite.get()}); // uploads the texture
    // Texel row 0 is the top: paint the top-left texel red.
    const unsigned char red[] = {255, 0, 0, 255};
    // The texture has been drawn by now, so this change has to reach pixels that were already
    // uploaded.
    ASSERT_TRUE(texture->updateWithData(red, 0, 0, 1, 1));
    Image frame = render_test::drawFrame({sprite.get()});
    EXPECT_TRUE(render_test::pixelNear(frame, 19, 44, {255, 0, 0, 255}));
    EXPECT_TRUE(render_test::pixelNear(frame, 19, 19, {255, 255, 255, 255}));
}

TEST(Texture2D, ReleaseOnAWorkerDefersTheGlDeleteToTheMainThread) {
    REQUIRE_GL();
    Director::getInstance()->step(0);
    auto* texture = new Texture2D();
    const unsigned char px[4] = {1, 2, 3, 4};
    ASSERT_TRUE(texture->initWithData(px, 1, 1, true));
    // Asking for the name must give a real GL texture, or the checks after the release would prove
    // nothing.
    GLuint name = texture->getName();
    ASSERT_NE(name, 0u);
    // The join makes sure the release is over. The pointer must not be used from here on; only the
    // GL name is.
    std::thread([texture] { texture->release(); }).join();
    // The worker has no current GL context and cannot delete the name itself, so it stays valid
    // until the main thread takes its turn.
    EXPECT_EQ(glIsTexture(name), GL_TRUE);
    Director::getInstance()->step(0); // runs the queued delete
    EXPECT_EQ(glIsTexture(name), GL_FALSE);
}

// The cache is one shared instance, so it is emptied before and after each test, or entries under
// the same path would carry over.
class TextureCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        render_test::view();
        TextureCache::getInstance()->removeAllTextures();
        Director::getInstance()->step(0); // drains leftovers of other tests
    }
    void TearDown() override { TextureCache::getInstance()->removeAllTextures(); }
};

TEST_F(TextureCacheTest, AddImageCachesByPathAndRefusesWorkers) {
    std::string path = writeQuadPng("cached.png");
    TextureCache* cache = TextureCache::getInstance();
    Texture2D* a = cache->addImage(path);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(cache->addImage(path), a);
    EXPECT_EQ(cache->getTextureForKey(path), a);
    EXPECT_EQ(cache->getTextureFilePath(a), path);

    // The starting values are the opposite of what is expected, so a worker that never assigned
    // them would fail both checks.
    Texture2D* fromWorker = a;
    Texture2D* lookedUp = nullptr;
    std::thread worker([&] {
        // The file is written and valid, so the null result can only come from the call being made
        // on a worker. The lookup after it is allowed there.
        fromWorker = cache->addImage(writeQuadPng("worker.png"));
        lookedUp = cache->getTextureForKey(path);
    });
    worker.join();
    EXPECT_EQ(fromWorker, nullptr);
    EXPECT_EQ(lookedUp, a);
}

TEST_F(TextureCacheTest, PurgeFreesOnlyUnusedTextures) {
    TextureCache* cache = TextureCache::getInstance();
    std::string used = writeQuadPng("used.png");
    std::string spare = writeQuadPng("spare.png");
    RefPtr<Sprite> sprite = Sprite::create(used);
    ASSERT_TRUE(sprite);
    // Nothing but the cache keeps this texture, whereas the sprite above holds on to the other
    // one.
    ASSERT_TRUE(cache->addImage(spare));
    Director::getInstance()->purgeCachedData();
    EXPECT_EQ(cache->getTextureForKey(used), sprite->getTexture());
    EXPECT_EQ(cache->getTextureForKey(spare), nullptr);
    // Unlike the purge, removal by key drops the entry even though the texture is in use.
    cache->removeTextureForKey(used);
    EXPECT_EQ(cache->getTextureForKey(used), nullptr);
    EXPECT_EQ(sprite->getTexture()->getPixelsWide(), 2); // still alive, held by the sprite
}

TEST_F(TextureCacheTest, AsyncLoadsDeliverOnTheMainThreadAfterAStep) {
    TextureCache* cache = TextureCache::getInstance();
    std::string path = writeQuadPng("async.png");
    const auto mainId = std::this_thread::get_id();
    std::vector<Texture2D*> loaded;
    std::vector<std::string> failed;
    bool offMain = false;
    auto onOk = [&](Texture2D* t) {
        // Collected with |= so that one callback on a wrong thread is remembered whatever the
        // later ones do.
        offMain |= std::this_thread::get_id() != mainId;
        loaded.push_back(t);
    };
    auto onFail = [&](const std::string& p) {
        offMain |= std::this_thread::get_id() != mainId;
        failed.push_back(p);
    };
    // The signature is that of a PNG, so the file is recognised and fails only when its content is
    // decoded.
    writeBytes(tempDir() + "damaged.png", "\x89PNG\r\n\x1a\nbroken");
    {
        LogCapture quiet;
        cache->addImageAsync(path, onOk, onFail);
        cache->addImageAsync(path, onOk, onFail); // merged with the first
        cache->addImageAsync(tempDir() + "nowhere.png", onOk, onFail);
        cache->addImageAsync(tempDir() + "damaged.png", onOk, onFail);
        // By now the loading is finished but no callback has run. The empty lists show that
        // delivery waits for step() and happens neither on the workers nor inside this wait.
        cache->waitForAsyncLoads();
        EXPECT_TRUE(loaded.empty());
        EXPECT_TRUE(failed.empty());
        Director::getInstance()->step(1.0f / 60);
    }
    // Merging saves a load, not a callback: both requests are answered, with the same texture.
    ASSERT_EQ(loaded.size(), 2u);
    EXPECT_EQ(loaded[0], loaded[1]);
    EXPECT_EQ(loaded[0], cache->getTextureForKey(path));
    EXPECT_TRUE(loaded[0]->hasPremultipliedAlpha());
    // One for the missing file and one for the damaged file.
    ASSERT_EQ(failed.size(), 2u);
    EXPECT_FALSE(offMain);

    // A hit is delivered later too, and ignores the premultiply switch.
    loaded.clear();
    {
        PremultiplyOffScope off;
        cache->addImageAsync(path, onOk, onFail);
    }
    // Even a texture already in the cache is not delivered within the call, so callers meet the
    // same order of events on a hit as on a miss.
    EXPECT_TRUE(loaded.empty());
    Director::getInstance()->step(1.0f / 60);
    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_TRUE(loaded[0]->hasPremultipliedAlpha());
}

TEST_F(TextureCacheTest, NamedTexturesAreSeparateAndThreadSafe) {
    TextureCache* cache = TextureCache::getInstance();
    Texture2D* t = cache->addImage(writeQuadPng("named.png"));
    cache->setNamedTexture("atlas page", t);
    Texture2D* seen = nullptr;
    std::thread([&] { seen = cache->getNamedTexture("atlas page"); }).join();
    EXPECT_EQ(seen, t);
    // Clears the textures cached by path but leaves the named ones, which go only when removed by
    // name.
    cache->removeAllTextures();
    EXPECT_EQ(cache->getNamedTexture("atlas page"), t);
    cache->removeNamedTexture("atlas page");
    EXPECT_EQ(cache->getNamedTexture("atlas page"), nullptr);
}
