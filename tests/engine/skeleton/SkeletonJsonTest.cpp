// The skeleton JSON reader: both skin layouts, curve spellings, scale, and
// damaged documents (null and a reason, never a crash).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/skeleton/Atlas.h"
#include "engine/skeleton/AttachmentLoader.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonJson.h"

using namespace engine::skeleton;

namespace {

// Reads JSON texts against a small atlas whose only region is "box", so an attachment that asks
// for another region fails to load.
class JsonReaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The size line gives the page its measure, so no picture has to exist for "p.png".
        atlas = Atlas::createFromText("p.png\nsize: 64,64\nbox\n  xy: 0, 0\n  size: 8, 8\n", "");
        ASSERT_TRUE(atlas);
        loader = std::make_unique<AtlasAttachmentLoader>(atlas.get());
    }

    // Uses a new reader for each text, so nothing carries over between documents. The scale is set
    // before reading, and the reason is copied to the fixture because the reader is gone on
    // return.
    std::unique_ptr<SkeletonData> read(const std::string& json, float scale = 1) {
        SkeletonJson reader(loader.get());
        reader.setScale(scale);
        auto data = reader.readSkeletonData(json);
        error = reader.getError();
        return data;
    }

    std::unique_ptr<Atlas> atlas;
    std::unique_ptr<AtlasAttachmentLoader> loader;
    std::string error;
};

// These are object members without the outer braces; each test joins them with commas and adds the
// braces. The root is bone 0 and "b" is bone 1, which the index checks rely on.
const std::string kBones =
    R"("bones": [{"name": "root"}, {"name": "b", "parent": "root", "x": 2, "y": 3, "length": 4}])";
// The colour is hex in the order red, green, blue, alpha, so the last pair, 80, is an alpha of
// 128.
const std::string kSlots = R"("slots": [{"name": "s", "bone": "b", "attachment": "box", "color": "ff000080"}])";

} // namespace

TEST_F(JsonReaderTest, ReadsSkinArraysAndScalesLengths) {
    auto data =
        read("{" + kBones + "," + kSlots +
                 R"(, "skins": [{"name": "default", "attachments": {"s": {"box": {"x": 1, "width": 8, "height": 8}}}}],
                            "animations": {"a": {"bones": {"b": {"translate": [{"time": 0, "x": 1}, {"time": 2, "x": 3}]}}}}})",
             2);
    ASSERT_TRUE(data) << error;
    EXPECT_TRUE(error.empty());
    // The scale of 2 applies to lengths and positions: x 2 becomes 4 here and the bone length 4
    // becomes 8.
    EXPECT_FLOAT_EQ(data->bones[1]->x, 4);
    EXPECT_FLOAT_EQ(data->bones[1]->length, 8);
    EXPECT_NEAR(data->slots[0]->color.a, 128 / 255.0f, 1e-6f);
    ASSERT_NE(data->defaultSkin, nullptr);
    // The skin is keyed by slot index and attachment name; slot 0 is "s". The cast relies on an
    // attachment without a type being read as a region.
    auto* box = static_cast<RegionAttachment*>(data->defaultSkin->getAttachment(0, "box"));
    ASSERT_NE(box, nullptr);
    EXPECT_FLOAT_EQ(box->x, 2);
    EXPECT_FLOAT_EQ(box->width, 16);
    // The translate keys are the only timeline in this animation, so index 0 is theirs and the
    // cast holds.
    const auto& keys = static_cast<const TranslateTimeline&>(*data->findAnimation("a")->getTimelines()[0]).keys;
    // Translate values are lengths and are scaled, 3 * 2 = 6, while key times are not: the
    // duration stays at the last key's 2 seconds.
    EXPECT_FLOAT_EQ(keys[1].values[0], 6);
    EXPECT_FLOAT_EQ(data->findAnimation("a")->getDuration(), 2);
}

// A curve may be a word, an array of four numbers, or a first number with the others in separate
// c2 to c4 fields.
TEST_F(JsonReaderTest, CurveSpellings) {
    auto data = read("{" + kBones + R"(, "animations": {"a": {"bones": {"b": {"rotate": [
        {"time": 0, "angle": 0, "curve": "stepped"},
        {"time": 1, "angle": 0, "curve": [0.1, 0.2, 0.3, 0.4]},
        {"time": 2, "angle": 0, "curve": 0.5, "c2": 0.6, "c3": 0.7},
        {"time": 3, "angle": 0, "curve": [2, 0, -1, 1]},
        {"time": 4, "angle": 0, "curve": "linear"}]}}}}})");
    ASSERT_TRUE(data) << error;
    const auto& keys = static_cast<const RotateTimeline&>(*data->findAnimation("a")->getTimelines()[0]).keys;
    EXPECT_EQ(keys[0].curve.type, Curve::Stepped);
    EXPECT_EQ(keys[1].curve.type, Curve::Bezier);
    EXPECT_FLOAT_EQ(keys[1].curve.cy2, 0.4f);
    // The plain number is the first control x and c3 is the second control x. With c4 left out,
    // the second control y falls back to 1.
    EXPECT_FLOAT_EQ(keys[2].curve.cx1, 0.5f);
    EXPECT_FLOAT_EQ(keys[2].curve.cx2, 0.7f);
    EXPECT_FLOAT_EQ(keys[2].curve.cy2, 1.0f);
    // Control x outside [0, 1] would make time run backwards: clamped.
    EXPECT_FLOAT_EQ(keys[3].curve.cx1, 1.0f);
    EXPECT_FLOAT_EQ(keys[3].curve.cx2, 0.0f);
    EXPECT_EQ(keys[4].curve.type, Curve::Linear);
}

TEST_F(JsonReaderTest, UnsupportedAttachmentKindsAndTimelinesAreSkipped) {
    auto data = read("{" + kBones + "," + kSlots + R"(, "skins": {"default": {"s": {
        "box": {"width": 8, "height": 8}, "m": {"type": "mesh", "uvs": []}}}},
        "animations": {"a": {"drawOrder": [], "deform": {}, "bones": {"b": {"ik": []}}}}})");
    ASSERT_TRUE(data) << error;
    // The mesh is dropped without failing the document, so only "box" remains in the skin.
    EXPECT_EQ(data->defaultSkin->getAttachments().size(), 1u);
    // The animation itself is kept, with no timelines, so looking it up by name still works.
    EXPECT_TRUE(data->findAnimation("a")->getTimelines().empty());
}

TEST_F(JsonReaderTest, DamagedDocumentsGiveNullAndAReason) {
    // A valid skin, so that in the case using it the unknown bone in the animation is what fails.
    const std::string skin = R"("skins": {"default": {"s": {"box": {}}}})";
    // Besides broken syntax, the cases fix these rules: a parent must be listed before its child,
    // names must be unique, numbers must not be quoted or exceed a float, and key times must not
    // be negative or run backwards. A bounding box needs two numbers per vertex, so a vertexCount
    // of 3 with two numbers fails, and so does an odd list of three.
    const std::string cases[] = {
        "",
        "[]",
        "{",
        "{}",
        R"({"bones": []})",
        R"({"bones": [{"name": ""}]})",
        R"({"bones": [{"name": "a"}, {"name": "a"}]})",
        R"({"bones": [{"name": "a", "parent": "later"}, {"name": "later"}]})",
        R"({"bones": [{"name": "a", "x": "1"}]})",
        R"({"bones": [{"name": "a", "x": 1e300}]})",
        R"({"bones": {"name": "a"}})",
        "{" + kBones + R"(, "slots": [{"name": "s", "bone": "nobody"}]})",
        "{" + kBones + R"(, "slots": [{"name": "s", "bone": "b", "color": "red"}]})",
        "{" + kBones + R"(, "slots": [{"name": "s", "bone": "b", "color": "ff00zz00"}]})",
        "{" + kBones + "," + kSlots + R"(, "skins": {"default": {"nobody": {}}}})",
        "{" + kBones + "," + kSlots + R"(, "skins": {"default": {"s": {"x": {"path": "missing"}}}}})",
        "{" + kBones + "," + kSlots +
            R"(, "skins": {"default": {"s": {"b": {"type": "boundingbox", "vertexCount": 3, "vertices": [1, 2]}}}}})",
        "{" + kBones + "," + kSlots +
            R"(, "skins": {"default": {"s": {"b": {"type": "boundingbox", "vertices": [1, 2, 3]}}}}})",
        "{" + kBones + "," + kSlots + R"(, "skins": 3})",
        "{" + kBones + "," + kSlots + "," + skin + R"(, "animations": {"a": {"bones": {"nobody": {}}}}})",
        "{" + kBones + R"(, "animations": {"a": {"bones": {"b": {"rotate": [{"time": 1}, {"time": 0.5}]}}}}})",
        "{" + kBones + R"(, "animations": {"a": {"bones": {"b": {"rotate": [{"time": -1}]}}}}})",
        "{" + kBones + R"(, "animations": {"a": {"bones": {"b": {"rotate": [{"curve": "wobbly"}]}}}}})",
        "{" + kBones + R"(, "animations": {"a": {"bones": {"b": {"rotate": [{"curve": [1, 2]}]}}}}})",
        "{" + kBones + R"(, "animations": {"a": {"bones": {"b": {"rotate": [3]}}}}})",
        "{" + kBones + R"(, "animations": {"a": {"bones": {"b": {"rotate": {}}}}}})",
        "{" + kBones + R"(, "animations": {"a": {"slots": {"nobody": {}}}}})",
        "{" + kBones + R"(, "animations": {"a": {"events": [{"time": 0, "name": "unknown"}]}}})",
        "{" + kBones + R"(, "animations": {"a": {}, "a": {}}})",
        "{" + kBones + R"(, "events": {"e": {}, "e": {}}})",
        "{" + kBones + R"(, "events": {"e": {"int": "x"}}})",
    };
    // Each read overwrites the stored reason, so the second check speaks of this document only.
    for (const std::string& json : cases) {
        EXPECT_EQ(read(json), nullptr) << json;
        EXPECT_FALSE(error.empty()) << json;
    }
}

TEST_F(JsonReaderTest, MissingFileIsAnError) {
    // Uses a reader directly, because the fixture's helper takes JSON text and not a path.
    SkeletonJson reader(loader.get());
    EXPECT_EQ(reader.readSkeletonDataFile("no/such/skeleton.json"), nullptr);
    EXPECT_EQ(reader.getError(), "skeleton file not found: no/such/skeleton.json");
}
