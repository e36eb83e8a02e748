// Reading glTF models: the generated model, and damaged documents refused.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "ModelFiles.h"
#include "engine/3d/GltfLoader.h"
#include "engine/3d/Sprite3D.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "tests/support/TempDir.h"

using engine::ModelData;

namespace {

std::string craneText() { return engine::FileUtils::getInstance()->getStringFromFile(craneFolder() + "/crane.gltf"); }

bool loadText(const std::string& text, ModelData& model, std::string& error) {
    return engine::gltf::loadFromMemory(reinterpret_cast<const unsigned char*>(text.data()), text.size(), craneFolder(),
                                        model, error);
}

TEST(GltfLoaderTest, ReadsTheGeneratedModel) {
    ModelData model;
    std::string error;
    // Asserted rather than expected, because the lines below index into the meshes and skins that
    // a failed load would not supply.
    ASSERT_TRUE(loadText(craneText(), model, error)) << error;
    ASSERT_EQ(model.meshes.size(), 2u);
    EXPECT_EQ(model.meshes[0].name, "body");
    EXPECT_EQ(model.meshes[0].skin, -1);
    EXPECT_EQ(model.meshes[1].name, "arm");
    EXPECT_EQ(model.meshes[1].skin, 0);
    EXPECT_EQ(model.meshes[1].vertices.size(), 12u);
    EXPECT_EQ(model.meshes[0].textureFile, craneFolder() + "/crane.png");
    ASSERT_EQ(model.skins.size(), 1u);
    EXPECT_EQ(model.skins[0].joints.size(), 3u);
    // The elbow's inverse bind matrix undoes its height of 2.5.
    EXPECT_FLOAT_EQ(model.skins[0].inverseBindMatrices[1].m[13], -2.5f);
    // The lookup gives null for an unknown name, as "run" shows below, so it is asserted before
    // the result is dereferenced.
    ASSERT_NE(model.findAnimation("wave"), nullptr);
    EXPECT_FLOAT_EQ(model.findAnimation("wave")->duration, 1.0f);
    EXPECT_FLOAT_EQ(model.findAnimation("lift")->duration, 0.5f);
    EXPECT_TRUE(model.findAnimation("lift")->curves[1].step);
    EXPECT_EQ(model.findAnimation("run"), nullptr);
    // Parents before children: crane, then root, elbow, tip in that order.
    auto at = [&](int node) { return std::find(model.order.begin(), model.order.end(), node) - model.order.begin(); };
    // Nodes 2, 3 and 4 are the skin's joints. Walking the order from front to back therefore meets
    // a parent's transform before a child needs it.
    EXPECT_LT(at(0), at(2));
    EXPECT_LT(at(2), at(3));
    EXPECT_LT(at(3), at(4));
}

// The model's text without the blanks between its tokens (its strings have none).
std::string compactCrane() {
    std::string compact;
    bool inString = false;
    for (char c : craneText()) {
        // The flag flips before the test below, so blanks inside a string are kept and those
        // outside are dropped. Both quotes are kept too, since a quote is neither a blank nor a
        // line break. An escaped quote would upset the toggling.
        if (c == '"') inString = !inString;
        if (inString || (c != ' ' && c != '\n')) compact += c;
    }
    return compact;
}

// One replacement in the compact text. The rest of the document stays as it was, so a refusal can
// be put down to this single change.
struct Damage {
    const char* name;
    const char* from; // found once in the compact text
    const char* to;
};

// The altered texts remain well-formed JSON, so it is the meaning that must be refused. Raising
// the count of three-float positions from 8 to 800 asks for 9600 bytes where 96 were described.
// Node 2 is the root itself, so listing it as its own child makes a cycle, and listing it under
// the elbow gives it a second parent. The path through ../model3d names the same existing buffer,
// so it must be refused for its form and not because the file is absent.
const Damage kDamages[] = {
    {"positions beyond their buffer view", "\"bufferView\":0,\"componentType\":5126,\"count\":8,",
     "\"bufferView\":0,\"componentType\":5126,\"count\":800,"},
    {"a node its own child", "\"name\":\"root\",\"translation\":[0,1,0],\"children\":[3]",
     "\"name\":\"root\",\"translation\":[0,1,0],\"children\":[2]"},
    {"a node with two parents", "\"name\":\"elbow\",\"translation\":[0,1.5,0],\"children\":[4]",
     "\"name\":\"elbow\",\"translation\":[0,1.5,0],\"children\":[2]"},
    {"a joint index beyond the skin", "\"joints\":[2,3,4]", "\"joints\":[2,3]"},
    {"a skin joint that is no node", "\"joints\":[2,3,4]", "\"joints\":[2,60,4]"},
    {"indices that are vectors", "\"indices\":7", "\"indices\":0"},
    {"indices that are floats", "\"bufferView\":7,\"componentType\":5123", "\"bufferView\":7,\"componentType\":5126"},
    {"an index beyond the vertices", "\"indices\":2", "\"indices\":7"},
    {"a view that is not there", "\"bufferView\":2,\"componentType\":5123", "\"bufferView\":99,\"componentType\":5123"},
    {"an animated node that is not there", "\"target\":{\"node\":3,", "\"target\":{\"node\":42,"},
    {"key times that are vectors", "{\"input\":9,\"output\":10}", "{\"input\":10,\"output\":10}"},
    {"inverse bind matrices that are vectors", "\"inverseBindMatrices\":8", "\"inverseBindMatrices\":1"},
    {"a buffer outside the model's folder", "\"uri\":\"crane.bin\"", "\"uri\":\"../model3d/crane.bin\""},
    {"a buffer by absolute path", "\"uri\":\"crane.bin\"", "\"uri\":\"/etc/hostname\""},
    {"a buffer that is not there", "\"uri\":\"crane.bin\"", "\"uri\":\"nothing.bin\""},
    {"a mesh that is not there", "\"mesh\":0", "\"mesh\":9"},
};

TEST(GltfLoaderTest, RefusesDamagedDocuments) {
    const std::string text = compactCrane();
    ModelData model;
    std::string error;
    // Without this check a fault in the compacting would make every row below pass for the wrong
    // reason. It also leaves the model filled, so the first row shows that a failed load does not
    // keep earlier meshes.
    ASSERT_TRUE(loadText(text, model, error)) << "the compact text itself loads: " << error;
    for (const Damage& d : kDamages) {
        SCOPED_TRACE(d.name);
        const size_t at = text.find(d.from);
        // The fragment must occur exactly once. With no match nothing would be damaged, and with
        // two the replacement might hit a different object than the row names.
        ASSERT_NE(at, std::string::npos);
        ASSERT_EQ(text.find(d.from, at + 1), std::string::npos) << "found more than once";
        std::string damaged = text;
        damaged.replace(at, std::strlen(d.from), d.to);
        EXPECT_FALSE(loadText(damaged, model, error));
        EXPECT_FALSE(error.empty());
        EXPECT_TRUE(model.meshes.empty());
    }
}

TEST(GltfLoaderTest, RefusesWhatIsNoDocument) {
    const std::string text = craneText();
    // Nesting this deep would run the reader's recursion out of stack.
    const std::string deep =
        "{\"asset\":{\"version\":\"2.0\"},\"extras\":" + std::string(200000, '[') + std::string(200000, ']') + "}";
    // Covers no text at all, text that is not JSON, a real document cut in the middle and extreme
    // nesting.
    const std::string cases[] = {"", "hello", text.substr(0, text.size() / 2), "glTF\x02\0\0\0\xff\xff\xff\xff", deep};
    for (const std::string& c : cases) {
        // Declared inside the loop, so a message found below comes from this load and not from the
        // case before.
        ModelData model;
        std::string error;
        EXPECT_FALSE(loadText(c, model, error));
        EXPECT_FALSE(error.empty());
    }
}

TEST(Sprite3DFileTest, MissingOrDamagedModelGivesNullAndOneLogLine) {
    TempDir temp;
    // The temporary folder is searched first, then the resources, so broken.gltf is found by its
    // bare name just as an ordinary model would be.
    engine::FileUtils::getInstance()->setSearchPaths({temp.path(), std::string(YK_RESOURCES_DIR) + "/"});
    temp.write("broken.gltf", craneText().substr(0, 300));
    for (const char* file : {"no-such-model.gltf", "broken.gltf"}) {
        SCOPED_TRACE(file);
        // A new capture for each file keeps the count of one line separate for the missing and the
        // damaged model.
        engine::LogCapture log;
        EXPECT_EQ(engine::Sprite3D::create(file), nullptr);
        EXPECT_EQ(log.lines().size(), 1u);
        EXPECT_TRUE(log.contains(file));
    }
    // No director frame runs here to drain the pool, so objects autoreleased during the failed
    // creations are let go by hand.
    engine::AutoreleasePool::getInstance()->clear();
}

} // namespace
