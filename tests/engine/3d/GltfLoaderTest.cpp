// Reading glTF models: the generated model, and damaged documents refused.
#include <gtest/gtest.h>

#include <rapidjson/document.h>
#include <rapidjson/pointer.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "ModelFiles.h"
#include "engine/3d/GltfLoader.h"
#include "engine/3d/Sprite3D.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "support/TempDir.h"

using engine::ModelData;

namespace {

std::string craneText() { return engine::FileUtils::getInstance()->getStringFromFile(craneFolder() + "/crane.gltf"); }

bool loadText(const std::string& text, ModelData& model, std::string& error) {
    return engine::gltf::loadFromMemory(reinterpret_cast<const unsigned char*>(text.data()), text.size(),
                                        craneFolder(), model, error);
}

TEST(GltfLoaderTest, ReadsTheGeneratedModel) {
    ModelData model;
    std::string error;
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
    ASSERT_NE(model.findAnimation("wave"), nullptr);
    EXPECT_FLOAT_EQ(model.findAnimation("wave")->duration, 1.0f);
    EXPECT_FLOAT_EQ(model.findAnimation("lift")->duration, 0.5f);
    EXPECT_TRUE(model.findAnimation("lift")->curves[1].step);
    EXPECT_EQ(model.findAnimation("run"), nullptr);
    // Parents before children: crane, then root, elbow, tip in that order.
    auto at = [&](int node) { return std::find(model.order.begin(), model.order.end(), node) - model.order.begin(); };
    EXPECT_LT(at(0), at(2));
    EXPECT_LT(at(2), at(3));
    EXPECT_LT(at(3), at(4));
}

struct Damage {
    const char* name;
    const char* pointer;
    const char* value;  // JSON
};

const Damage kDamages[] = {
    {"positions beyond their buffer view", "/accessors/0/count", "800"},
    {"a node its own child", "/nodes/2/children/0", "2"},
    {"a node with two parents", "/nodes/3/children/0", "2"},
    {"a joint index beyond the skin", "/skins/0/joints", "[2, 3]"},
    {"a skin joint that is no node", "/skins/0/joints/1", "60"},
    {"indices that are vectors", "/meshes/1/primitives/0/indices", "0"},
    {"indices that are floats", "/accessors/7/componentType", "5126"},
    {"an index beyond the vertices", "/meshes/0/primitives/0/indices", "7"},
    {"a view that is not there", "/accessors/2/bufferView", "99"},
    {"an animated node that is not there", "/animations/0/channels/0/target/node", "42"},
    {"key times that are vectors", "/animations/0/samplers/0/input", "10"},
    {"inverse bind matrices that are vectors", "/skins/0/inverseBindMatrices", "1"},
    {"a buffer outside the model's folder", "/buffers/0/uri", "\"../model3d/crane.bin\""},
    {"a buffer by absolute path", "/buffers/0/uri", "\"/etc/hostname\""},
    {"a buffer that is not there", "/buffers/0/uri", "\"nothing.bin\""},
    {"no meshes", "/meshes", "[]"},
};

TEST(GltfLoaderTest, RefusesDamagedDocuments) {
    const std::string text = craneText();
    for (const Damage& d : kDamages) {
        SCOPED_TRACE(d.name);
        rapidjson::Document doc;
        doc.Parse(text.c_str());
        ASSERT_FALSE(doc.HasParseError());
        rapidjson::Document value(&doc.GetAllocator());
        value.Parse(d.value);
        rapidjson::Pointer(d.pointer).Set(doc, value);
        rapidjson::StringBuffer out;
        rapidjson::Writer<rapidjson::StringBuffer> writer(out);
        doc.Accept(writer);
        ModelData model;
        std::string error;
        EXPECT_FALSE(loadText(out.GetString(), model, error));
        EXPECT_FALSE(error.empty());
        EXPECT_TRUE(model.meshes.empty());
    }
}

TEST(GltfLoaderTest, RefusesWhatIsNoDocument) {
    const std::string text = craneText();
    // Nesting this deep would run the reader's recursion out of stack.
    const std::string deep = "{\"asset\":{\"version\":\"2.0\"},\"extras\":" + std::string(200000, '[') + std::string(200000, ']') + "}";
    const std::string cases[] = {"", "hello", text.substr(0, text.size() / 2), "glTF\x02\0\0\0\xff\xff\xff\xff", deep};
    for (const std::string& c : cases) {
        ModelData model;
        std::string error;
        EXPECT_FALSE(loadText(c, model, error));
        EXPECT_FALSE(error.empty());
    }
}

TEST(Sprite3DFileTest, MissingOrDamagedModelGivesNullAndOneLogLine) {
    TempDir temp;
    engine::FileUtils::getInstance()->setSearchPaths({temp.path(), std::string(YK_RESOURCES_DIR) + "/"});
    temp.write("broken.gltf", craneText().substr(0, 300));
    for (const char* file : {"no-such-model.gltf", "broken.gltf"}) {
        SCOPED_TRACE(file);
        engine::LogCapture log;
        EXPECT_EQ(engine::Sprite3D::create(file), nullptr);
        EXPECT_EQ(log.lines().size(), 1u);
        EXPECT_TRUE(log.contains(file));
    }
    engine::AutoreleasePool::getInstance()->clear();
}

} // namespace
