// Slots, bones, fades, bound nodes, replaced pictures, touches, bounds and
// copies of the framework skeleton node.
#include <cmath>
#include <vector>

#include "SkeletonNodeFixture.h"
#include "engine/events/Touch.h"
#include "engine/renderer/Image.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/TextureCache.h"
#include "engine/skeleton/Atlas.h"
#include "engine/skeleton/Attachments.h"
#include "engine/skeleton/SkeletonData.h"

namespace sk = engine::skeleton;

namespace {

// Makes an opaque texture of one colour, four bytes a pixel, that the returned pointer alone owns.
// The tests below count references on it, so no extra one may remain.
engine::RefPtr<engine::Texture2D> solid(int w, int h, uint8_t r, uint8_t g, uint8_t b) {
    engine::RefPtr<engine::Texture2D> texture(new engine::Texture2D());
    // The object starts with one reference from new and the RefPtr adds its own; dropping the
    // first leaves the RefPtr as sole owner.
    texture->release();
    std::vector<uint8_t> pixels(size_t(w) * h * 4);
    for (size_t i = 0; i < pixels.size(); i += 4) {
        pixels[i] = r;
        pixels[i + 1] = g;
        pixels[i + 2] = b;
        pixels[i + 3] = 255;
    }
    texture->initWithData(pixels.data(), w, h, true);
    return texture;
}

// Null when the slot is empty or shows something other than a region. The slot itself has to
// exist, as the result of findSlot is used unchecked.
const sk::RegionAttachment* shown(YKSkeletonAnimation* node, const char* slot) {
    const sk::Attachment* a = node->findSlot(slot)->getAttachment();
    return a && a->getType() == sk::AttachmentType::Region ? static_cast<const sk::RegionAttachment*>(a) : nullptr;
}

} // namespace

TEST_F(SkeletonNodeTest, SlotAndBoneGeometry) {
    // The arm's picture is centred 8 along the bone: the bone's origin is at
    // the left edge, half way up.
    EXPECT_EQ(hero->getSlotAnchorPoint("arm"), engine::Vec2(0, 0.5f));
    // The body's picture is centred on its bone, so the anchor is the middle.
    EXPECT_EQ(hero->getSlotAnchorPoint("body"), engine::Vec2(0.5f, 0.5f));
    // Unknown slots and bones give a zero vector instead of failing.
    EXPECT_EQ(hero->getSlotAnchorPoint("nowhere"), engine::Vec2());
    EXPECT_EQ(hero->getSlotPosition("arm"), engine::Vec2(10, 30));
    // The node stands at (200, 100) without scale or rotation, so (10, 30) in the node is (210,
    // 130) in the world.
    EXPECT_EQ(hero->getSlotWorldPosition("arm"), engine::Vec2(210, 130));
    EXPECT_EQ(hero->getBonePosition("head"), engine::Vec2(0, 50));
    EXPECT_EQ(hero->getBoneWorldPosition("head"), engine::Vec2(200, 150));
    EXPECT_EQ(hero->getBonePosition("nowhere"), engine::Vec2());
    engine::Vec2 anchor, position;
    engine::Size size;
    // Starts at a value the call should not give, so an output left unwritten fails the check for
    // 0.
    float rotation = -1;
    hero->getSlotInfo("arm", &anchor, &position, &size, &rotation);
    EXPECT_EQ(anchor, engine::Vec2(0, 0.5f));
    EXPECT_EQ(position, engine::Vec2(210, 130));
    EXPECT_EQ(size, engine::Size(16, 8));
    EXPECT_FLOAT_EQ(rotation, 0);
}

// Opacity is a byte at the interface but a float alpha in the slot: 51 is 51 / 255 = 0.2. Fades
// advance in update, by the time passed to it.
TEST_F(SkeletonNodeTest, SlotOpacityAndFades) {
    EXPECT_EQ(hero->getSlotOpacity("head"), 255);
    EXPECT_EQ(hero->getSlotOpacity("nowhere"), 255);
    hero->setSlotOpacity("head", 51);
    EXPECT_EQ(hero->getSlotOpacity("head"), 51);
    hero->setSlotOpacity("head", 255);

    // Fades that start nothing: the target is the current opacity, or no time.
    const struct {
        float duration;
        uint8_t target;
    } idle[] = {{1.0f, 255}, {0.0f, 0}, {-1.0f, 0}};
    for (const auto& c : idle) {
        // A duration of zero or less does not jump to the target: the opacity stays at 255.
        hero->slotFadeTo("head", c.duration, c.target);
        EXPECT_FALSE(hero->isSlotFading("head")) << c.duration;
        // A step is taken as well, since a fade wrongly started would show only once time passes.
        steps(1, 0.25f);
        EXPECT_EQ(hero->getSlotOpacity("head"), 255) << c.duration;
    }
    hero->slotFadeTo("nowhere", 1.0f, 0);

    // 1 to 0 over 0.5 s: exactly 0 after 0.5 s, then the fade is over.
    hero->slotFadeOut("head", 0.5f);
    EXPECT_TRUE(hero->isSlotFading("head"));
    // 0.25 s of 0.5 s is half way, alpha 0.5. Steps of 0.125 have exact binary values, so their
    // sum is exact and the end can be compared with 0 without a tolerance.
    steps(2, 0.125f);
    EXPECT_FLOAT_EQ(hero->findSlot("head")->color.a, 0.5f);
    steps(1, 0.0f); // no time, no change
    EXPECT_FLOAT_EQ(hero->findSlot("head")->color.a, 0.5f);
    steps(2, 0.125f);
    EXPECT_EQ(hero->findSlot("head")->color.a, 0.0f);
    EXPECT_FALSE(hero->isSlotFading("head"));
    // A finished fade writes nothing more, so alpha does not go below 0.
    steps(1, 0.125f);
    EXPECT_EQ(hero->findSlot("head")->color.a, 0.0f);

    // Overshooting lands on the target; a new fade replaces the running one.
    hero->slotFadeIn("head", 1.0f);
    hero->slotFadeTo("head", 0.5f, 102);
    // Twice the duration of the second fade. The result is its target, 102, and not the 255 of the
    // fade it replaced.
    steps(1, 1.0f);
    EXPECT_EQ(hero->getSlotOpacity("head"), 102);
    hero->slotFadeIn("head", 1.0f);
    hero->stopSlotFadeTo("head");
    hero->slotFadeIn("arm", 1.0f);
    // stopSlotFadeTo ends the fade of one slot, this call those of all slots.
    hero->clearSlotFadeTo();
    EXPECT_FALSE(hero->isSlotFading("arm"));
}

TEST_F(SkeletonNodeTest, BoundNodeUnderARotatedParentMatchesTheBonesWorldAngle) {
    // The skeleton sits in a holder turned 30 degrees; the follower is a
    // plain child of the scene.
    engine::RefPtr<YKSkeletonAnimation> node(hero);
    // The RefPtr keeps the node alive while it has no parent; leaving the scene drops the scene's
    // reference.
    hero->removeFromParent(false);
    engine::Node* holder = engine::Node::create();
    holder->setPosition(100, 100);
    holder->setRotation(30);
    scene->addChild(holder);
    holder->addChild(hero);
    hero->setPosition(0, 0);
    engine::Node* follower = engine::Node::create();
    scene->addChild(follower);
    ASSERT_TRUE(hero->bindNodeToBone(follower, "arm", engine::Vec2(), true, 0, true, 1));
    EXPECT_FALSE(hero->bindNodeToBone(follower, "nowhere", engine::Vec2(), true, 0, true, 1));
    hero->playAnimation("jump", false);
    // Jump turns the body by 45 degrees a second, and the bound node is moved in the same update.
    steps(1, 1.0f); // body at 45 degrees: the arm too
    const sk::Bone* arm = hero->findBone("arm");
    // Where the bone and a point along it are in the world ...
    const engine::Vec2 base = hero->convertToWorldSpace(engine::Vec2(arm->worldX, arm->worldY));
    // Two points fix both place and direction, so comparing them in world space checks the binding
    // without relying on which way either side counts its angles.
    const engine::Vec2 tip = hero->convertToWorldSpace(arm->localToWorld(engine::Vec2(20, 0)));
    // ... and where the follower puts its own origin and x axis.
    const engine::Vec2 origin = follower->convertToWorldSpace(engine::Vec2());
    const engine::Vec2 axis = follower->convertToWorldSpace(engine::Vec2(20, 0));
    EXPECT_NEAR(origin.x, base.x, 1e-3f);
    EXPECT_NEAR(origin.y, base.y, 1e-3f);
    EXPECT_NEAR(axis.x, tip.x, 1e-3f);
    EXPECT_NEAR(axis.y, tip.y, 1e-3f);
    // Bones count angles counterclockwise and nodes clockwise, so the bone's 45 counts as -45. The
    // holder's 30 is added because the follower is not its child: -15 in all.
    EXPECT_NEAR(follower->getRotation(), -45 + 30, 1e-3f);

    hero->removeBindNode(follower);
    follower->setRotation(0);
    // Were the binding still there, this step would turn the follower again.
    steps(1, 0.1f);
    EXPECT_FLOAT_EQ(follower->getRotation(), 0);
}

// Binding reports false, and binds nothing, for a slot without a picture to follow as well as for
// an unknown slot.
TEST_F(SkeletonNodeTest, NodeBoundToASlotAttachmentFollowsThePictureCentre) {
    engine::Node* follower = engine::Node::create();
    scene->addChild(follower);
    EXPECT_FALSE(hero->bindNodeToSlotAttachment(follower, "hitbox", false, false, engine::Vec2(), 0, 1));
    EXPECT_FALSE(hero->bindNodeToSlotAttachment(follower, "nowhere", false, false, engine::Vec2(), 0, 1));
    ASSERT_TRUE(hero->bindNodeToSlotAttachment(follower, "arm", false, true, engine::Vec2(1, 2), 0, 2));
    // The follower is placed during update, so one is needed even though no time has to pass.
    steps(1, 0.0f);
    // Arm bone at (10, 30), picture 8 further along, offset (1, 2); node at (200, 100).
    EXPECT_EQ(follower->getPosition(), engine::Vec2(219, 132));
    // The last argument of the binding is the follower's scale. It does not multiply the offset: x
    // is 200 + 10 + 8 + 1 = 219.
    EXPECT_FLOAT_EQ(follower->getScaleX(), 2);
}

// A replacement brings its own attachment, region and atlas page around the given texture, and
// takes its geometry from the setup attachment. The texture's reference count shows whether a
// replaced set was freed.
TEST_F(SkeletonNodeTest, ReplacingASlotPictureTwiceKeepsOneReplacement) {
    auto red = solid(8, 4, 255, 0, 0);
    auto blue = solid(4, 4, 0, 0, 255);
    hero->setSlotTexture("arm", red.get(), false);
    const sk::RegionAttachment* first = shown(hero, "arm");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getName(), "ykattachment");
    EXPECT_EQ(first->getRegion()->page->getTexture(), red.get());
    // Geometry of the setup attachment.
    EXPECT_FLOAT_EQ(first->x, 8);
    EXPECT_FLOAT_EQ(first->width, 16);
    EXPECT_FLOAT_EQ(first->height, 8);
    // No texture stays registered under this name; a leftover entry would hold a reference and
    // upset the counts below.
    EXPECT_EQ(engine::TextureCache::getInstance()->getNamedTexture("_slotTextureKey_"), nullptr);

    const unsigned redRefs = red->getReferenceCount();
    hero->setSlotTexture("arm", blue.get(), true);
    const sk::RegionAttachment* second = shown(hero, "arm");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->getRegion()->page->getTexture(), blue.get());
    EXPECT_EQ(red->getReferenceCount(), redRefs - 1) << "the first replacement went with its atlas";
    // The size comes from the setup attachment again, not from the 4 x 4 picture.
    EXPECT_FLOAT_EQ(second->x, 8);
    EXPECT_FLOAT_EQ(second->width, 16);
    // Flipped: the picture's bottom edge is drawn on top.
    EXPECT_FLOAT_EQ(second->getOffset()[sk::RegionAttachment::BottomLeft * 2 + 1], 4);
    // Offsets are stored as x, y pairs, so * 2 + 1 picks y. A height of 8 centred on 0 puts the
    // edges at 4 and -4, and the flip exchanges them.
    EXPECT_FLOAT_EQ(second->getOffset()[sk::RegionAttachment::UpperLeft * 2 + 1], -4);

    // A picture that cannot be had changes nothing.
    hero->setSlotTexture("arm", "no/such/picture.png", "RGBA8888", false);
    EXPECT_EQ(shown(hero, "arm"), second);
    // Clearing leaves the slot empty and does not bring the setup picture back. The replacement
    // goes with it, so the one reference left on blue is the test's own.
    hero->clearSlotTexture("arm");
    EXPECT_EQ(hero->findSlot("arm")->getAttachment(), nullptr);
    EXPECT_EQ(blue->getReferenceCount(), 1u);
    hero->setSlotTexture("nowhere", blue.get(), false);
}

TEST_F(SkeletonNodeTest, ReplacedPictureWithALongFileName) {
    // Far longer than any fixed line buffer; the file is the hero's page.
    std::string longName = std::string(YK_RESOURCES_DIR);
    // Each round enters the folder and leaves it again: 12 more characters for the same place, 720
    // after 60 rounds.
    for (int i = 0; i < 60; ++i) longName += "/skeleton/..";
    longName += "/skeleton/hero2.png";
    ASSERT_GT(longName.size(), 600u);
    hero->setSlotTexture("head", longName, "RGBA8888", false);
    const sk::RegionAttachment* picture = shown(hero, "head");
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->getName(), "ykattachment");
    // The page carries the whole path, so a name cut short on the way would show here.
    EXPECT_EQ(picture->getRegion()->page->getName(), longName);
    EXPECT_EQ(picture->getRegion()->page->width, 32);
}

// This call writes into the pixels of the shared atlas page, unlike setSlotTexture, which swaps
// the attachment. Writing must therefore stay inside the slot's own region.
TEST_F(SkeletonNodeTest, SlotAttachmentPixelsAreOverwrittenInThePage) {
    const sk::RegionAttachment* head = shown(hero, "head");
    ASSERT_NE(head, nullptr);
    engine::Texture2D* page = head->getRegion()->page->getTexture();
    ASSERT_NE(page, nullptr);
    // Channel c of the page's pixel (x, y), row 0 on top.
    auto pixel = [page](int x, int y, int c) {
        return page->getPixels()[(size_t(y) * page->getPixelsWide() + x) * 4 + c];
    };
    EXPECT_GT(pixel(40, 8, 1), 150); // the head is green
    // A null image clears the region to transparent. The cast selects the overload that takes an
    // image over the one that takes a file name.
    EXPECT_TRUE(hero->setSlotAttachmentTexture("head", nullptr, static_cast<engine::Image*>(nullptr)));
    EXPECT_EQ(pixel(40, 8, 1), 0);
    EXPECT_EQ(pixel(40, 8, 3), 0);
    EXPECT_GT(pixel(50, 8, 1), 150) << "the alternative head next to it is untouched";
    EXPECT_FALSE(hero->setSlotAttachmentTexture("hitbox", nullptr, static_cast<engine::Image*>(nullptr)));
    EXPECT_FALSE(hero->setSlotAttachmentTexture("nowhere", nullptr, static_cast<engine::Image*>(nullptr)));
    // A file that cannot be loaded is reported as false.
    EXPECT_FALSE(hero->setSlotAttachmentTexture("head", nullptr, std::string("no/such.png")));
    // A larger image is cut to the region.
    EXPECT_TRUE(hero->setSlotAttachmentTexture("head", "head", std::string("skeleton/hero.png")));
    // The region begins at (32, 0), so the page's pixel (40, 8) receives pixel (8, 8) of the
    // image.
    EXPECT_GT(pixel(40, 8, 0), 150) << "red of the body picture now";
    EXPECT_LT(pixel(40, 8, 1), 100);
    // A smaller one fills its part; the rest of the region turns transparent.
    std::vector<unsigned char> white(4 * 4 * 4, 255);
    engine::Image small;
    ASSERT_TRUE(small.initWithRawData(white.data(), white.size(), 4, 4));
    EXPECT_TRUE(hero->setSlotAttachmentTexture("head", nullptr, &small));
    EXPECT_EQ(pixel(33, 1, 1), 255); // inside the 4x4 corner of the region at (32, 0)
    EXPECT_EQ(pixel(40, 8, 3), 0);   // beyond it
    // The page was altered in memory. Left in the texture cache, it would hand the changed head to
    // later tests.
    engine::TextureCache::getInstance()->removeAllTextures();
}

TEST_F(SkeletonNodeTest, TouchSizeAndContentRectangles) {
    hero->setAnchorPoint(engine::Vec2(0.5f, 0));
    hero->setTouchAbleSize(engine::Size(100, 50));
    auto touchAt = [](float x, float y) {
        engine::Touch touch;
        // The first point counts y from the top of the 320 high window, the second from the
        // bottom.
        touch.setTouchInfo(0, engine::Vec2(x, 320 - y), engine::Vec2(x, y));
        return touch;
    };
    const struct {
        float dx, dy;
        bool inside;
    } cases[] = {{-40, 10, true}, {-50, 0, true}, {50, 50, true}, {-51, 10, false}, {0, -1, false}, {0, 51, false}};
    // With the anchor at (0.5, 0) the 100 x 50 area spans -50 to 50 across and 0 to 50 up from the
    // node's position, and points on its edges count as inside.
    for (const auto& c : cases) {
        engine::Touch touch = touchAt(200 + c.dx, 100 + c.dy);
        EXPECT_EQ(hero->containsTouchLocation(&touch), c.inside) << c.dx << "," << c.dy;
    }
    // Without the custom size the picture bounds count: body -16..16, 4..36 ...
    hero->cancelCustomizeTouchRect();
    // The arm starts at 10 and is 16 long, so the right edge is 26 and the width 26 + 16 = 42.
    EXPECT_EQ(hero->getContentRectInNode(), engine::Rect(-16, 4, 42, 54));
    engine::Touch onBody = touchAt(200, 110);
    EXPECT_TRUE(hero->containsTouchLocation(&onBody));
    engine::Touch beside = touchAt(170, 110);
    EXPECT_FALSE(hero->containsTouchLocation(&beside));
    // ... and mirrored or scaled nodes keep that rectangle in their own space.
    hero->setScaleX(-2);
    // Scaling x by -2 swaps the sides: the left edge comes from 26 * -2 = -52, so 200 - 52 = 148,
    // and the width is 42 * 2 = 84.
    EXPECT_EQ(hero->getBoundingBox(), engine::Rect(148, 104, 84, 54));
    EXPECT_EQ(hero->getContentRectInNode(), engine::Rect(-16, 4, 42, 54));
    // Sizes stay positive although the scale is negative.
    EXPECT_EQ(hero->getContentScaleSize(), engine::Size(84, 54));
    EXPECT_EQ(hero->getContentRectInWorld(), engine::Rect(148, 104, 84, 54));
}

// A node holds a reference on its cache record for as long as it lives, which is what keeps a
// purge of unused data from taking it.
TEST_F(SkeletonNodeTest, CachedDataStaysWhileANodeShowsIt) {
    YKSkeletonDataCache* cache = YKSkeletonDataCache::getInstance();
    ASSERT_EQ(cache->getEntryCount(), 1u);
    cache->removeUnusedSkeletonData();
    EXPECT_EQ(cache->getEntryCount(), 1u);
    hero->removeFromParent();
    // The autorelease pool can still hold the node after it has left the scene. Once the pool is
    // emptied the node is freed and lets go of its record.
    engine::AutoreleasePool::getInstance()->clear();
    hero = nullptr;
    cache->removeUnusedSkeletonData();
    EXPECT_EQ(cache->getEntryCount(), 0u);
}

// The copies are dropped one after another, with a purge between, to show that each of them holds
// the data by itself and not through the source node or the cache.
TEST_F(SkeletonNodeTest, CopiesKeepTheirDataAlive) {
    YKSkeletonDataCache* cache = YKSkeletonDataCache::getInstance();
    hero->setSkeletonDataFile("skeleton/hero.json");
    hero->setAtlasFile("skeleton/hero.atlas");
    hero->setOpacity(128);
    engine::RefPtr<YKSkeletonAnimation> copy(dynamic_cast<YKSkeletonAnimation*>(hero->clone(true, true)));
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->getSkeletonData(), hero->getSkeletonData());
    EXPECT_EQ(copy->getSkeletonDataFile(), "skeleton/hero.json");
    EXPECT_EQ(copy->getOpacity(), 128);
    engine::RefPtr<YKSkeletonAnimation> shared(
        dynamic_cast<YKSkeletonAnimation*>(hero->cloneWithSkeletonData(false, false)));
    engine::RefPtr<YKSkeletonAnimation> bare(YKSkeletonAnimation::createWithData(hero->getSkeletonData()));
    ASSERT_TRUE(shared);
    ASSERT_TRUE(bare);
    // This copy was made with both flags false, so it keeps the default opacity and not the
    // source's 128.
    EXPECT_EQ(shared->getOpacity(), 255);
    // The source goes; the cache drops what no node shows: the copies keep it.
    hero->removeFromParent();
    engine::AutoreleasePool::getInstance()->clear();
    hero = nullptr;
    copy = nullptr;
    cache->removeUnusedSkeletonData();
    EXPECT_EQ(cache->getEntryCount(), 1u);
    shared = nullptr;
    // Now the bare node is the last holder. Playing an animation on it reads the data, which would
    // fail had the cache freed it.
    cache->removeAllSkeletonData();
    bare->playAnimation("walk", true);
    bare->update(0.25f);
    EXPECT_NEAR(bare->findBone("body")->worldX, 5, 1e-3f);
}

TEST_F(SkeletonNodeTest, NodesThatParseTheirOwnFiles) {
    engine::RefPtr<YKSkeletonAnimation> own(
        YKSkeletonAnimation::createFromFiles("skeleton/hero.json", "skeleton/hero.atlas", 2.0f));
    ASSERT_TRUE(own);
    EXPECT_TRUE(own->isOwnsSkeletonData());
    EXPECT_EQ(own->getAtlasFile(), "skeleton/hero.atlas");
    EXPECT_NEAR(own->findBone("body")->worldY, 40, 1e-3f) << "scaled";
    // Parsing its own files put nothing into the cache: the entry is still the one the hero node
    // uses.
    EXPECT_EQ(YKSkeletonDataCache::getInstance()->getSkeletonData("skeleton/hero.json"), hero->getSkeletonDataRecord());
    // Its copy comes through the cache at scale 1.
    engine::RefPtr<YKSkeletonAnimation> copy(dynamic_cast<YKSkeletonAnimation*>(own->clone(false, false)));
    ASSERT_TRUE(copy);
    EXPECT_FALSE(copy->isOwnsSkeletonData());
    // The body stands at 20 in the file's units, which the scale of 2 had turned into 40.
    EXPECT_NEAR(copy->findBone("body")->worldY, 20, 1e-3f);
    EXPECT_EQ(copy->getSkeletonDataFile(), "");

    std::string error;
    // The node gets a plain pointer and the test stays the owner, so the atlas is declared ahead
    // of the nodes that use its regions and is destroyed after them.
    auto atlas = sk::Atlas::createFromFile("skeleton/hero.atlas", &error);
    ASSERT_TRUE(atlas) << error;
    engine::RefPtr<YKSkeletonAnimation> withAtlas(
        YKSkeletonAnimation::createWithFile("skeleton/hero.json", atlas.get(), 1.0f));
    ASSERT_TRUE(withAtlas);
    EXPECT_TRUE(withAtlas->isOwnsSkeletonData());
    engine::RefPtr<YKSkeletonAnimation> sameData(
        dynamic_cast<YKSkeletonAnimation*>(withAtlas->cloneWithSkeletonData(true, false)));
    withAtlas = nullptr;
    sameData->update(0.1f); // its data outlived the node that parsed it
    EXPECT_NEAR(sameData->findBone("body")->worldY, 20, 1e-3f);
    sameData = nullptr;

    // Captures what the failing creations below write to the log.
    engine::LogCapture quiet;
    EXPECT_EQ(YKSkeletonAnimation::createWithFile("skeleton/none", 1.0f), nullptr);
    EXPECT_EQ(YKSkeletonAnimation::createFromFiles("skeleton/none.json", "skeleton/hero.atlas", 1.0f), nullptr);
    // The cast picks the overload for a cache record, as a bare nullptr would not tell which
    // pointer type is meant.
    EXPECT_EQ(YKSkeletonAnimation::createWithData(static_cast<YKSkeletonData*>(nullptr)), nullptr);
}
