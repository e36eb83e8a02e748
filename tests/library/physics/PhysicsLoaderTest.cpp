// Loading shape-editor plists into Box2D bodies: conversion to metres, the
// order and values of fixtures, the filter rules, and damaged files.
#include "library/physics/PhysicsLoader.h"

#include <gtest/gtest.h>

#include <box2d/box2d.h>

#include <string>
#include <vector>

#include "library/physics/PhysicsShapeParser.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "tests/support/TempDir.h"

namespace {

// A fixture entry; `shape` holds the type-specific keys.
std::string fixture(const std::string& type, const std::string& shape, const std::string& extra = "",
                    const std::string& callback = "<string></string>") {
    // Every value except the mask differs from Box2D's own default (friction 0.2, density 0,
    // restitution 0, no sensor, category 1, group 0), so a value that is not carried over shows up
    // in a test. `extra` goes last, after keys already written: the "sensor as text" case uses it
    // to add a second isSensor behind the <true/>, and counts on the repeated key not being
    // ignored.
    return "<dict><key>filter_categoryBits</key><integer>2</integer>"
           "<key>filter_maskBits</key><integer>65535</integer>"
           "<key>filter_groupIndex</key><integer>-1</integer>"
           "<key>friction</key><real>0.25</real><key>density</key><real>2</real>"
           "<key>restitution</key><real>0.5</real><key>isSensor</key><true/>"
           "<key>userdataCbValue</key>" +
           callback + "<key>fixture_type</key><string>" + type + "</string>" + shape + extra + "</dict>";
}

// Each string in `polys` is a run of pt() elements and becomes one inner array, that is one
// polygon. Several polygons may share one fixture entry, and each then becomes a Box2D fixture of
// its own with that entry's values.
std::string polygons(const std::vector<std::string>& polys) {
    std::string s = "<key>polygons</key><array>";
    for (const std::string& p : polys) s += "<array>" + p + "</array>";
    return s + "</array>";
}

// The text is not checked or completed, so a test can also write a malformed point such as "{64}".
std::string pt(const char* text) { return std::string("<string>") + text + "</string>"; }

// Radius and position are in the file's pixels, as text, so that a test can write "-4" or a
// position with a space after the comma.
std::string circle(const char* radius, const char* position) {
    return std::string("<key>circle</key><dict><key>radius</key><real>") + radius +
           "</real><key>position</key><string>" + position + "</string></dict>";
}

// The default anchor has two different coordinates, so swapped axes would be noticed. The name is
// used as a key of the "bodies" dictionary and has to be unique within one file.
std::string body(const std::string& name, const std::string& fixtures, const char* anchor = "{0.5,0.25}") {
    return "<key>" + name + "</key><dict><key>anchorpoint</key><string>" + anchor +
           "</string><key>fixtures</key><array>" + fixtures + "</array></dict>";
}

// `ptm` is the whole element and not just the number, because the damaged cases change its type as
// well: "<string>32</string>" must be refused although the text is a fine number.
std::string shapeFile(const std::string& bodies, const char* ptm = "<real>32</real>") {
    return std::string(
               "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict>"
               "<key>metadata</key><dict><key>format</key><integer>1</integer><key>ptm_ratio</key>") +
           ptm + "</dict><key>bodies</key><dict>" + bodies + "</dict></dict></plist>";
}

// A rectangle of 64 by 32 pixels, which is 2 by 1 metres at the default ratio of 32. Four corners,
// counter-clockwise and convex, so it passes the polygon checks and a damaged case that uses it
// fails for its own reason only.
const std::string kSquare = polygons({pt("{0,0}") + pt("{64,0}") + pt("{64,32}") + pt("{0,32}")});

// Fixtures of a body in creation order (Box2D lists the newest first).
std::vector<b2Fixture*> fixturesOf(b2Body* body) {
    std::vector<b2Fixture*> list;
    // Inserting at the front turns the list round: Box2D hands out 3, 2, 1 and the vector ends as
    // 1, 2, 3, which lets tests compare by index with the order in the file.
    for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) list.insert(list.begin(), f);
    return list;
}

// The loader is a singleton that outlives each test, while the world and the directory are new for
// each one. Definitions therefore have to be cleared by hand, or a body loaded by one test could
// satisfy a lookup in the next.
class PhysicsLoaderTest : public ::testing::Test {
protected:
    // Cleared before the test as well as after it, since other tests in the same program may have
    // used the same singleton.
    void SetUp() override { loader->reset(); }
    void TearDown() override { loader->reset(); }

    // The world owns the body and destroys it with itself, so nobody deletes it. Each call gives a
    // body without fixtures, which makes a fixture count the result of a single add.
    b2Body* newBody() {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        return world.CreateBody(&def);
    }
    std::string file(const std::string& name, const std::string& text) { return dir.write(name, text); }

    PhysicsLoader* loader = PhysicsLoader::getInstance();
    // The world is never stepped; it is there to create bodies, and gravity has no effect on the
    // results.
    b2World world{b2Vec2(0, -10)};
    TempDir dir;
};

TEST_F(PhysicsLoaderTest, PolygonsAndCirclesBecomeFixturesInMetresInFileOrder) {
    // One POLYGON entry with two triangles and one CIRCLE entry: two entries in the file, three
    // fixtures on the body.
    const std::string text =
        shapeFile(body("crate", fixture("POLYGON", polygons({pt("{0,0}") + pt("{64,0}") + pt("{64,32}"),
                                                             pt("{0,0}") + pt("{64,32}") + pt("{0,32}")})) +
                                    fixture("CIRCLE", circle("16", "{32, 64}"))));
    ASSERT_TRUE(loader->addShapesWithFile(file("crate.plist", text)));
    EXPECT_FLOAT_EQ(loader->getPtmRatio(), 32.0f);
    EXPECT_EQ(loader->getAnchorPointForShape("crate"), engine::Vec2(0.5f, 0.25f));

    b2Body* b = newBody();
    ASSERT_TRUE(loader->addFixturesToBodyWithFilter(b, "crate"));
    std::vector<b2Fixture*> fs = fixturesOf(b);
    // Has to stop the test on failure, because the lines below index the vector.
    ASSERT_EQ(fs.size(), 3u);

    ASSERT_EQ(fs[0]->GetType(), b2Shape::e_polygon);
    const auto* first = static_cast<const b2PolygonShape*>(fs[0]->GetShape());
    // Box2D builds a convex hull from the points and may start it at another corner, so the corner
    // is looked for anywhere in the array. Pixel (64,32) at ratio 32 is (2,1); dividing by a power
    // of two is exact, so == is good enough here.
    bool hasCorner = false;
    for (int i = 0; i < first->m_count; ++i) hasCorner |= first->m_vertices[i] == b2Vec2(2.0f, 1.0f);
    EXPECT_TRUE(hasCorner);
    // The radius of a polygon is Box2D's fixed skin in metres and must not be divided by the
    // ratio.
    EXPECT_FLOAT_EQ(first->m_radius, b2_polygonRadius);
    EXPECT_EQ(fs[1]->GetType(), b2Shape::e_polygon);

    ASSERT_EQ(fs[2]->GetType(), b2Shape::e_circle);
    const auto* round = static_cast<const b2CircleShape*>(fs[2]->GetShape());
    // 16 / 32 gives the radius 0.5, and the centre {32, 64} becomes (1, 2).
    EXPECT_FLOAT_EQ(round->m_radius, 0.5f);
    EXPECT_EQ(round->m_p, b2Vec2(1.0f, 2.0f));

    // Both entries come from fixture() with the same values, so one set of expectations serves the
    // circle and both triangles.
    for (b2Fixture* f : fs) {
        EXPECT_FLOAT_EQ(f->GetFriction(), 0.25f);
        EXPECT_FLOAT_EQ(f->GetDensity(), 2.0f);
        EXPECT_FLOAT_EQ(f->GetRestitution(), 0.5f);
        EXPECT_TRUE(f->IsSensor());
        EXPECT_EQ(f->GetFilterData().categoryBits, 2);
        EXPECT_EQ(f->GetFilterData().maskBits, 0xFFFF);
        EXPECT_EQ(f->GetFilterData().groupIndex, -1);
        EXPECT_EQ(f->GetUserData().pointer, 0u);
    }
}

TEST_F(PhysicsLoaderTest, BodiesAccumulateAndALaterFileReplacesABodyOfTheSameName) {
    ASSERT_TRUE(loader->addShapesWithFile(file(
        "a.plist",
        shapeFile(body("ball", fixture("CIRCLE", circle("16", "{0,0}"))) + body("box", fixture("POLYGON", kSquare))))));
    ASSERT_TRUE(loader->addShapesWithFile(
        file("b.plist", shapeFile(body("ball", fixture("CIRCLE", circle("8", "{0,0}")), "{1,1}"), "<real>16</real>"))));
    // The ratio belongs to the file loaded last. The new ball's radius is 8 / 16 = 0.5, where the
    // earlier ratio would give 8 / 32 = 0.25. The replaced ball also measured 16 / 32 = 0.5, so it
    // is the anchor (1,1) that tells the two apart.
    EXPECT_FLOAT_EQ(loader->getPtmRatio(), 16.0f);
    EXPECT_EQ(loader->getAnchorPointForShape("ball"), engine::Vec2(1, 1));

    b2Body* ball = newBody();
    ASSERT_TRUE(loader->addFixturesToBodyWithFilter(ball, "ball"));
    // One fixture, not two: the later definition takes the place of the earlier one and is not
    // added to it.
    ASSERT_EQ(fixturesOf(ball).size(), 1u);
    EXPECT_FLOAT_EQ(fixturesOf(ball)[0]->GetShape()->m_radius, 0.5f);
    // "box" stands only in the first file and must survive the loading of the second.
    EXPECT_TRUE(loader->addFixturesToBodyWithFilter(newBody(), "box"));

    loader->reset();
    // Created after the reset, so that only the failed lookup is counted.
    engine::LogCapture log;
    EXPECT_FALSE(loader->addFixturesToBodyWithFilter(newBody(), "box"));
    EXPECT_EQ(log.lines().size(), 1u);
}

// The order of the two calls is the point. addFixturesToBody writes the given bits into the stored
// definitions, so a later addFixturesToBodyWithFilter on another body gets 0x0010, 0x00F0 and 3
// instead of the file's 2, 65535 and -1.
TEST_F(PhysicsLoaderTest, ExplicitFilterBitsStayWithTheDefinitions) {
    ASSERT_TRUE(loader->addShapesWithFile(file("f.plist", shapeFile(body("box", fixture("POLYGON", kSquare))))));
    b2Body* first = newBody();
    ASSERT_TRUE(loader->addFixturesToBody(first, "box", 0x0010, 0x00F0, 3));
    b2Body* later = newBody();
    ASSERT_TRUE(loader->addFixturesToBodyWithFilter(later, "box"));
    for (b2Body* b : {first, later}) {
        const b2Filter& filter = fixturesOf(b).at(0)->GetFilterData();
        EXPECT_EQ(filter.categoryBits, 0x0010);
        EXPECT_EQ(filter.maskBits, 0x00F0);
        EXPECT_EQ(filter.groupIndex, 3);
    }
}

TEST_F(PhysicsLoaderTest, OtherFixtureTypesAddNothingAndEmptyBodiesAreLeftOut) {
    // The file as a whole loads, although two of its three bodies end up without a usable fixture.
    // An unsupported type is passed over and is not treated as damage.
    ASSERT_TRUE(loader->addShapesWithFile(
        file("t.plist", shapeFile(body("mixed", fixture("EDGE", "") + fixture("POLYGON", kSquare)) +
                                  body("ghost", fixture("EDGE", "")) + body("none", "")))));
    b2Body* mixed = newBody();
    ASSERT_TRUE(loader->addFixturesToBodyWithFilter(mixed, "mixed"));
    EXPECT_EQ(fixturesOf(mixed).size(), 1u);
    // "ghost" has only an EDGE entry and "none" has an empty array. Both are unknown to the loader
    // afterwards: the add fails, the anchor is the zero vector, and the two calls together leave
    // two log lines.
    for (const char* name : {"ghost", "none"}) {
        engine::LogCapture log;
        EXPECT_FALSE(loader->addFixturesToBody(newBody(), name, 1, 1, 0));
        EXPECT_EQ(loader->getAnchorPointForShape(name), engine::Vec2());
        EXPECT_EQ(log.lines().size(), 2u) << name;
    }
    engine::LogCapture log;
    // The shape name is known here, so the null body alone is the reason for the refusal.
    EXPECT_FALSE(loader->addFixturesToBodyWithFilter(nullptr, "mixed"));
    EXPECT_EQ(log.lines().size(), 1u);
}

TEST_F(PhysicsLoaderTest, DamagedFilesLoadNothingWithOneLine) {
    const std::string good = fixture("POLYGON", kSquare);
    struct Case {
        const char* name;
        std::string text;
    };
    // The geometry cases guard against input Box2D cannot turn into a polygon. Two points are too
    // few, and nine exceed its usual limit of eight although they are convex. Coincident points
    // lie 0.01 / 32 = 0.0003 m apart, which is within the distance Box2D welds together. 1e30 / 32
    // is still a finite float, but its square is not.
    const Case cases[] = {
        {"not a plist", "<<<garbage"},
        {"no metadata", "<plist><dict><key>bodies</key><dict/></dict></plist>"},
        {"ratio zero", shapeFile(body("b", good), "<real>0</real>")},
        {"ratio as text", shapeFile(body("b", good), "<string>32</string>")},
        {"ratio not finite", shapeFile(body("b", good), "<real>nan</real>")},
        {"bodies as array",
         "<plist><dict><key>metadata</key><dict><key>format</key><integer>1</integer>"
         "<key>ptm_ratio</key><real>32</real></dict><key>bodies</key><array/></dict></plist>"},
        {"no fixtures", shapeFile("<key>b</key><dict><key>anchorpoint</key><string>{0,0}</string></dict>")},
        {"bad anchor", shapeFile(body("b", good, "{0.5}"))},
        {"fixture not a dictionary", shapeFile(body("b", "<string>x</string>"))},
        {"no friction", shapeFile(body("b", "<dict><key>fixture_type</key><string>CIRCLE</string></dict>"))},
        {"sensor as text",
         shapeFile(body("b", fixture("POLYGON", kSquare, "<key>isSensor</key><string>yes</string>")))},
        {"callback value as array", shapeFile(body("b", fixture("POLYGON", kSquare, "", "<array/>")))},
        {"two vertices", shapeFile(body("b", fixture("POLYGON", polygons({pt("{0,0}") + pt("{9,9}")}))))},
        {"nine vertices",
         shapeFile(body("b", fixture("POLYGON", polygons({pt("{0,0}") + pt("{10,0}") + pt("{20,5}") + pt("{25,15}") +
                                                          pt("{20,25}") + pt("{10,30}") + pt("{0,30}") + pt("{-5,20}") +
                                                          pt("{-5,10}")}))))},
        {"collinear vertices",
         shapeFile(body("b", fixture("POLYGON", polygons({pt("{0,0}") + pt("{32,0}") + pt("{64,0}")}))))},
        {"coincident vertices",
         shapeFile(body("b", fixture("POLYGON", polygons({pt("{0,0}") + pt("{0.01,0}") + pt("{0,0.01}")}))))},
        {"vertex not a point",
         shapeFile(body("b", fixture("POLYGON", polygons({pt("{0,0}") + pt("{64,0}") + pt("{64}")}))))},
        {"polygon not an array",
         shapeFile(body("b", fixture("POLYGON", "<key>polygons</key><array>" + pt("{0,0}") + "</array>")))},
        {"vertex out of range",
         shapeFile(body("b", fixture("POLYGON", polygons({pt("{0,0}") + pt("{1e30,0}") + pt("{0,64}")}))))},
        {"circle without radius",
         shapeFile(
             body("b", fixture("CIRCLE", "<key>circle</key><dict><key>position</key><string>{0,0}</string></dict>")))},
        {"negative radius", shapeFile(body("b", fixture("CIRCLE", circle("-4", "{0,0}"))))},
        {"circle without position",
         shapeFile(body("b", fixture("CIRCLE", "<key>circle</key><dict><key>radius</key><real>4</real></dict>")))},
    };
    // Loaded first and with a ratio of 10, unlike the 32 most cases carry, so a damaged file that
    // changed the ratio before failing would be caught.
    ASSERT_TRUE(loader->addShapesWithFile(file("kept.plist", shapeFile(body("kept", good), "<real>10</real>"))));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Made anew in each round, so that every case is held to its own single line.
        engine::LogCapture log;
        EXPECT_FALSE(loader->addShapesWithFile(file("damaged.plist", c.text)));
        // Counted by name and not by the total, which leaves room for lines from other code, such
        // as the reading of the plist. The count is taken before the anchor lookup, as that can
        // log an unknown name itself.
        EXPECT_EQ(log.count("PhysicsLoader"), 1u);
        EXPECT_FLOAT_EQ(loader->getPtmRatio(), 10.0f);
        EXPECT_EQ(loader->getAnchorPointForShape("b"), engine::Vec2());
        // A load either takes over the whole file or changes nothing, so the earlier body must
        // still be usable after each failure.
        EXPECT_TRUE(loader->addFixturesToBodyWithFilter(newBody(), "kept"));
    }
    engine::LogCapture log;
    // Here the total is checked: a file that does not exist yields one line from all the code
    // involved.
    EXPECT_FALSE(loader->addShapesWithFile(dir.path() + "missing.plist"));
    EXPECT_EQ(log.lines().size(), 1u);
}

TEST(PhysicsShapeParserTest, AnEmptyCallbackValueReadsAsZero) {
    // Pairs of the callback element and the expected number. The number is kept as text, so that
    // the comparison through std::to_string does not depend on the field's integer type.
    const std::string cases[][2] = {
        {"<string></string>", "0"}, {"<integer>7</integer>", "7"}, {"<string>12</string>", "12"}};
    for (const auto& c : cases) {
        const std::string text = shapeFile(body("b", fixture("POLYGON", kSquare, "", c[0])));
        // The plist text is read from memory and goes straight to the parser, so neither a file
        // nor the loader singleton takes part.
        const engine::ValueMap root = engine::FileUtils::getInstance()->getValueMapFromData(text.data(), text.size());
        PhysicsShapeFile parsed;
        std::string error;
        // Stops on failure, since the body looked up below would be missing, and prints the
        // parser's own message.
        ASSERT_TRUE(physics_shapes::parse(root, parsed, error)) << error;
        EXPECT_EQ(std::to_string(parsed.bodies.at("b")->fixtures->callbackData), c[1]);
    }
}

} // namespace
