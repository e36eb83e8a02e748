// Tiled maps: every layer encoding, flip flags, bad files, a missing tileset
// picture, and the tiles drawn where they belong.
#include <gtest/gtest.h>
#include <zlib.h>

#include <vector>

#include "tests/support/RenderTestSupport.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/nodes/TMXTiledMap.h"
#include "engine/renderer/Image.h"

using namespace engine;

namespace {

// 4 x 3 map; tile 1 is red, tile 2 green; one tile is stored flipped.
const std::vector<uint32_t> kTiles = {1, 2, 0, 1, 2, 1 | TMXTileHorizontalFlag, 2, 0, 0, 0, 1, 2};

// Packs three bytes into 24 bits and writes them as four 6-bit characters. Missing bytes at the
// end count as zero and their characters become '=', so the single byte 1 gives "AQ==". Empty
// input gives an empty string.
std::string base64(const unsigned char* p, size_t n) {
    static const char* chars = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    for (size_t i = 0; i < n; i += 3) {
        unsigned v = unsigned(p[i]) << 16 | (i + 1 < n ? unsigned(p[i + 1]) << 8 : 0) | (i + 2 < n ? p[i + 2] : 0);
        out += chars[(v >> 18) & 63];
        out += chars[(v >> 12) & 63];
        out += i + 1 < n ? chars[(v >> 6) & 63] : '=';
        out += i + 2 < n ? chars[v & 63] : '=';
    }
    return out;
}

// Writes the lowest byte first by shifting, so the result does not depend on the machine's byte
// order: 2 becomes 2, 0, 0, 0. The flip flags in the high bits are kept.
std::vector<unsigned char> littleEndian(const std::vector<uint32_t>& tiles) {
    std::vector<unsigned char> b;
    for (uint32_t t : tiles) {
        for (int k = 0; k < 4; ++k) b.push_back(static_cast<unsigned char>(t >> (8 * k)));
    }
    return b;
}

std::vector<unsigned char> deflateBytes(const std::vector<unsigned char>& in, bool gzip) {
    z_stream zs{};
    // Adding 16 to the window bits makes zlib write a gzip wrapper; plain 15 gives the zlib one.
    deflateInit2(&zs, 9, Z_DEFLATED, gzip ? 15 + 16 : 15, 8, Z_DEFAULT_STRATEGY);
    // The buffer is at least as large as the bound for this input, so the single deflate() call
    // with Z_FINISH can complete the stream.
    std::vector<unsigned char> out(deflateBound(&zs, uLong(in.size())) + 32);
    zs.next_in = const_cast<Bytef*>(in.data());
    zs.avail_in = uInt(in.size());
    zs.next_out = out.data();
    zs.avail_out = uInt(out.size());
    deflate(&zs, Z_FINISH);
    // Shrinks the buffer to the bytes really written; the count is read before deflateEnd() ends
    // the stream.
    out.resize(zs.total_out);
    deflateEnd(&zs);
    return out;
}

// The attributes and content of a <data> (or <chunk>) holding tiles in one encoding.
struct Encoded {
    // Starts with a space unless empty, because callers append it straight to the element's name.
    std::string attributes;
    std::string content;
};

// Turns the tiles into the text of one layer encoding. The compressed kinds share the last lines,
// where kind itself becomes the compression attribute, so it must be "zlib" or "gzip" by then.
Encoded encode(const std::string& kind, const std::vector<uint32_t>& tiles) {
    auto raw = littleEndian(tiles);
    if (kind == "csv") {
        std::string csv;
        for (size_t i = 0; i < tiles.size(); ++i) csv += (i ? "," : "") + std::to_string(tiles[i]);
        // The line breaks around the values make the loader cope with white space at both ends of
        // the list.
        return {" encoding=\"csv\"", "\n" + csv + "\n"};
    }
    if (kind == "xml") {
        std::string xml;
        for (uint32_t t : tiles) xml += "<tile gid=\"" + std::to_string(t) + "\"/>";
        return {"", xml};
    }
    if (kind == "base64") return {" encoding=\"base64\"", base64(raw.data(), raw.size())};
    auto packed = deflateBytes(raw, kind == "gzip");
    return {" encoding=\"base64\" compression=\"" + kind + "\"", base64(packed.data(), packed.size())};
}

std::string dataElement(const std::string& kind, const std::vector<uint32_t>& tiles = kTiles) {
    Encoded e = encode(kind, tiles);
    return "<data" + e.attributes + ">" + e.content + "</data>";
}

// A zlib or gzip layer whose stream stops `cut` bytes before its end.
std::string cutStream(const std::string& kind, size_t cut) {
    // A zlib stream ends in a 4-byte checksum and a gzip stream in 8 bytes of checksum and length.
    // Cutting 4 or 8 therefore leaves the compressed tiles whole and removes just the trailer. The
    // cut must not exceed the packed size, or the subtraction wraps around.
    auto packed = deflateBytes(littleEndian(kTiles), kind == "gzip");
    packed.resize(packed.size() - cut);
    return "<data encoding=\"base64\" compression=\"" + kind + "\">" + base64(packed.data(), packed.size()) + "</data>";
}

// Cuts kTiles to n tiles or fills it up with gid 1: 11 drops the last tile, 13 adds one, and 0
// gives an empty list.
std::vector<uint32_t> tilesOfCount(size_t n) {
    std::vector<uint32_t> tiles = kTiles;
    tiles.resize(n, 1);
    return tiles;
}

// Builds a 4x3 map with one layer. The 16x8 picture holds two 8x8 tiles, so with firstgid 1 the
// valid gids are 1 and 2. The data goes in unchecked, which lets tests pass damaged fragments or
// none at all.
std::string mapXml(const std::string& data, const std::string& image = "tiles.png") {
    return "<?xml version=\"1.0\"?>\n<map orientation=\"orthogonal\" width=\"4\" height=\"3\" tilewidth=\"8\" "
           "tileheight=\"8\">\n<tileset firstgid=\"1\" name=\"t\" tilewidth=\"8\" tileheight=\"8\">"
           "<image source=\"" +
           image +
           "\" width=\"16\" height=\"8\"/></tileset>\n"
           "<layer name=\"ground\" width=\"4\" height=\"3\">" +
           data + "</layer>\n</map>\n";
}

// The tileset picture: a red 8x8 tile, then a green one.
void writeTilesPng() {
    // The bytes start at zero, so blue needs no setting.
    std::vector<unsigned char> px(16 * 8 * 4);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 16; ++x) {
            unsigned char* p = &px[(size_t(y) * 16 + x) * 4];
            p[0] = x < 8 ? 255 : 0;
            p[1] = x < 8 ? 0 : 255;
            p[3] = 255;
        }
    }
    Image image;
    image.initWithRawData(px.data(), px.size(), 16, 8);
    // The picture goes to the directory that the tests pass to createWithXML(), where the relative
    // name "tiles.png" is looked up.
    image.saveToFile(render_test::tempDir() + "tiles.png");
}

} // namespace

TEST(TMX, EveryLayerEncodingGivesTheSameRawTiles) {
    writeTilesPng();
    for (const char* kind : {"csv", "xml", "base64", "zlib", "gzip"}) {
        SCOPED_TRACE(kind);
        RefPtr<TMXTiledMap> map = TMXTiledMap::createWithXML(mapXml(dataElement(kind)), render_test::tempDir());
        ASSERT_TRUE(map);
        EXPECT_EQ(map->getMapSize(), Size(4, 3));
        EXPECT_EQ(map->getTileSize(), Size(8, 8));
        EXPECT_EQ(map->getMapOrientation(), TMXOrientationOrtho);
        TMXLayer* layer = map->getLayer("ground");
        ASSERT_TRUE(layer);
        // The raw tiles are compared with their flip flags still in place, all 12 of the 4x3
        // layer.
        EXPECT_EQ(std::vector<uint32_t>(layer->getTiles(), layer->getTiles() + 12), kTiles);
        EXPECT_EQ(map->getLayer("sky"), nullptr);
    }
}

TEST(TMX, GidLookupMasksFlipFlags) {
    RefPtr<TMXTiledMap> map = TMXTiledMap::createWithXML(mapXml(dataElement("csv")), render_test::tempDir());
    ASSERT_TRUE(map);
    TMXLayer* layer = map->getLayer("ground");
    struct Case {
        Vec2 at;
        uint32_t gid;
        uint32_t flags;
    };
    // The tile at (1, 1) is number 1 + 4 * 1 = 5 in kTiles, the flipped one: its gid must come
    // back as plain 1 with the flag given separately. The places outside lie one step beyond the
    // right, left and bottom edges.
    const Case cases[] = {
        {{0, 0}, 1, 0},  {{1, 0}, 2, 0}, {{1, 1}, 1, TMXTileHorizontalFlag},
        {{2, 0}, 0, 0},  {{3, 2}, 2, 0}, {{4, 0}, 0, 0}, // outside
        {{-1, 0}, 0, 0},                                 // outside
        {{0, 3}, 0, 0},                                  // outside
    };
    for (const auto& c : cases) {
        // Starts at a value no case expects, so a lookup that leaves the flags untouched is
        // noticed, also for empty tiles and places outside.
        uint32_t flags = 99;
        EXPECT_EQ(layer->getTileGIDAt(c.at, &flags), c.gid) << c.at.x << "," << c.at.y;
        EXPECT_EQ(flags, c.flags) << c.at.x << "," << c.at.y;
    }
    // The flags argument may be left out.
    EXPECT_EQ(layer->getTileGIDAt(Vec2(1, 1)), 1u);
    // Positions are y-up, so row 0 of 3 has its lower edge at (3 - 1 - 0) * 8 = 16, and column 1
    // starts at 8.
    EXPECT_EQ(layer->getPositionAt(Vec2(1, 0)), Vec2(8, 16)); // row 0 is the top
}

TEST(TMX, DamagedMapsFailWithOneLogLine) {
    struct Case {
        const char* name;
        std::string xml;
    };
    // The bad gid cases still hold 12 entries, so the count cannot be what gets them refused. For
    // xml, 11 good tiles are made and the bad one is inserted at offset 6, right after "<data>".
    // The csv value 4294967296 is 2^32, the first that does not fit in 32 bits.
    const Case cases[] = {
        {"not xml", "<map"},
        {"no map", "<?xml version=\"1.0\"?><world/>"},
        {"zero size", "<map width=\"0\" height=\"3\" tilewidth=\"8\" tileheight=\"8\"/>"},
        {"huge size", "<map width=\"100000\" height=\"100000\" tilewidth=\"8\" tileheight=\"8\"/>"},
        {"bad base64", mapXml("<data encoding=\"base64\">@@@@</data>")},
        {"bad zlib", mapXml("<data encoding=\"base64\" compression=\"zlib\">AAAAAAAA</data>")},
        {"unknown encoding", mapXml("<data encoding=\"rot13\">x</data>")},
        {"layer without data", mapXml("")},
        {"cut zlib stream", mapXml(cutStream("zlib", 4))},
        {"cut gzip stream", mapXml(cutStream("gzip", 8))},
        {"gzip stream without its end", mapXml(cutStream("gzip", 1))},
        {"negative csv gid", mapXml("<data encoding=\"csv\">-1,2,0,1,2,1,2,0,0,0,1,2</data>")},
        {"csv gid beyond 32 bits", mapXml("<data encoding=\"csv\">4294967296,2,0,1,2,1,2,0,0,0,1,2</data>")},
        {"empty csv value", mapXml("<data encoding=\"csv\">1,,0,1,2,1,2,0,0,0,1,2</data>")},
        {"negative xml gid", mapXml(dataElement("xml", tilesOfCount(11)).insert(6, "<tile gid=\"-1\"/>"))},
        {"xml gid beyond 32 bits",
         mapXml(dataElement("xml", tilesOfCount(11)).insert(6, "<tile gid=\"99999999999\"/>"))},
        {"infinite map without chunks",
         "<map infinite=\"1\" width=\"4\" height=\"3\" tilewidth=\"8\" tileheight=\"8\">"
         "<layer name=\"a\"><data encoding=\"csv\"/></layer></map>"},
        {"groups nested too deep", "<map width=\"4\" height=\"3\" tilewidth=\"8\" tileheight=\"8\">" +
                                       [] {
                                           // The 40 groups are closed properly and the layer
                                           // within them is a good one, so the depth alone is at
                                           // fault.
                                           std::string s;
                                           for (int i = 0; i < 40; ++i) s += "<group>";
                                           s += "<layer name=\"a\">" + dataElement("csv") + "</layer>";
                                           for (int i = 0; i < 40; ++i) s += "</group>";
                                           return s;
                                       }() +
                                       "</map>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case captures afresh, so its count starts at zero and a second message for the same
        // fault would fail the test.
        LogCapture capture;
        EXPECT_EQ(TMXTiledMap::createWithXML(c.xml, render_test::tempDir()), nullptr);
        EXPECT_EQ(capture.lines().size(), 1u);
    }
    LogCapture capture;
    EXPECT_EQ(TMXTiledMap::create("no/such/map.tmx"), nullptr);
    EXPECT_EQ(capture.lines().size(), 1u);
}

// A layer must give exactly width x height tiles, whatever its encoding.
TEST(TMX, LayersWithTooFewOrTooManyTilesFailWithOneLogLine) {
    for (const char* kind : {"csv", "xml", "base64", "zlib", "gzip"}) {
        // The counts are none, one short and one over the 12 tiles of the 4x3 layer. Empty zlib
        // and gzip data is still a valid stream that unpacks to nothing.
        for (size_t count : {size_t(0), size_t(11), size_t(13)}) {
            SCOPED_TRACE(std::string(kind) + " " + std::to_string(count));
            LogCapture capture;
            EXPECT_EQ(
                TMXTiledMap::createWithXML(mapXml(dataElement(kind, tilesOfCount(count))), render_test::tempDir()),
                nullptr);
            EXPECT_EQ(capture.lines().size(), 1u);
        }
    }
}

TEST(TMX, TheWidestGidsLoad) {
    std::vector<uint32_t> tiles = kTiles;
    // This is 2^32 - 1, the largest 32-bit value and one below the csv gid refused above. Loading
    // must keep it whole in the raw tiles, although it names no tile of the tileset.
    tiles[0] = 4294967295u;
    for (const char* kind : {"csv", "xml"}) {
        SCOPED_TRACE(kind);
        RefPtr<TMXTiledMap> map = TMXTiledMap::createWithXML(mapXml(dataElement(kind, tiles)), render_test::tempDir());
        ASSERT_TRUE(map);
        EXPECT_EQ(map->getLayer("ground")->getTiles()[0], 4294967295u);
    }
}

TEST(TMX, LayersInsideGroupsLoadInDocumentOrder) {
    const std::string layer = dataElement("csv");
    const std::string xml =
        "<map width=\"4\" height=\"3\" tilewidth=\"8\" tileheight=\"8\">"
        "<layer name=\"first\">" +
        layer +
        "</layer>"
        "<group name=\"g\" offsetx=\"4\" opacity=\"0.5\">"
        "<layer name=\"second\" offsety=\"2\">" +
        layer +
        "</layer>"
        "<objectgroup name=\"objects\"/>"
        "<group visible=\"0\"><layer name=\"third\" opacity=\"0.5\">" +
        layer +
        "</layer></group>"
        "</group>"
        "<layer name=\"fourth\">" +
        layer + "</layer></map>";
    RefPtr<TMXTiledMap> map = TMXTiledMap::createWithXML(xml, render_test::tempDir());
    ASSERT_TRUE(map);
    const char* names[] = {"first", "second", "third", "fourth"};
    // The z order counts layers in document order across group borders. The objectgroup between
    // the second and third layers takes no number, so they get 1 and 2.
    for (int z = 0; z < 4; ++z) {
        SCOPED_TRACE(names[z]);
        TMXLayer* found = map->getLayer(names[z]);
        ASSERT_TRUE(found);
        EXPECT_EQ(found->getLocalZOrder(), z);
        EXPECT_EQ(std::vector<uint32_t>(found->getTiles(), found->getTiles() + 12), kTiles);
    }
    // The outer group sets an offset and an opacity, which leave its layer visible. The third
    // layer is not hidden itself but sits in a group with visible="0", and inherits that.
    EXPECT_TRUE(map->getLayer("second")->isVisible());
    EXPECT_FALSE(map->getLayer("third")->isVisible());
}

TEST(TMX, InfiniteMapChunksArePlacedAtTheirCoordinates) {
    // Two 2 x 2 chunks, one up and left of the origin, one at it; the map
    // becomes the 4 x 4 square holding both.
    const std::vector<uint32_t> upLeft = {1, 2, 2, 1}, atOrigin = {2, 2, 0, 1};
    for (const char* kind : {"csv", "xml", "base64", "zlib"}) {
        SCOPED_TRACE(kind);
        // Each chunk is encoded on its own, while the attributes stand once on the shared data
        // element; both chunks use the same kind, so those of a serve for b too.
        Encoded a = encode(kind, upLeft), b = encode(kind, atOrigin);
        const std::string xml =
            "<map infinite=\"1\" width=\"4\" height=\"3\" tilewidth=\"8\" tileheight=\"8\">"
            "<group><layer name=\"ground\"><data" +
            a.attributes +
            ">"
            "<chunk x=\"-2\" y=\"-2\" width=\"2\" height=\"2\">" +
            a.content +
            "</chunk>"
            "<chunk x=\"0\" y=\"0\" width=\"2\" height=\"2\">" +
            b.content +
            "</chunk>"
            "</data></layer></group>"
            "<layer name=\"empty\"><data" +
            a.attributes + "/></layer></map>";
        RefPtr<TMXTiledMap> map = TMXTiledMap::createWithXML(xml, render_test::tempDir());
        ASSERT_TRUE(map);
        // The size comes from the chunks, which span -2 to 1 in both directions, and not from the
        // 4x3 declared on the map.
        EXPECT_EQ(map->getMapSize(), Size(4, 4));
        // The lowest chunk coordinate, -2, moves to 0, so the first chunk fills the upper left
        // quarter and the one at the origin starts at column 2, row 2. Places without a chunk are
        // 0.
        const std::vector<uint32_t> expected = {1, 2, 0, 0, //
                                                2, 1, 0, 0, //
                                                0, 0, 2, 2, //
                                                0, 0, 0, 1};
        TMXLayer* ground = map->getLayer("ground");
        ASSERT_TRUE(ground);
        EXPECT_EQ(std::vector<uint32_t>(ground->getTiles(), ground->getTiles() + 16), expected);
        TMXLayer* empty = map->getLayer("empty");
        ASSERT_TRUE(empty);
        // A layer without chunks still gets the size of the whole map, filled with empty tiles.
        EXPECT_EQ(std::vector<uint32_t>(empty->getTiles(), empty->getTiles() + 16), std::vector<uint32_t>(16, 0));
    }
}

TEST(TMX, MissingTilesetPictureStillLoadsTheLayer) {
    LogCapture capture;
    RefPtr<TMXTiledMap> map = TMXTiledMap::create(std::string(YK_TEST_DATA_DIR) + "/render/missing_tileset.tmx");
    ASSERT_TRUE(map);
    // The absent picture costs one log line but does not refuse the map, unlike the damaged maps
    // above.
    EXPECT_EQ(capture.lines().size(), 1u);
    TMXLayer* layer = map->getLayer("ground");
    ASSERT_TRUE(layer);
    EXPECT_EQ(layer->getTileGIDAt(Vec2(0, 1)), 2u);
    // This is 2^31 + 2: gid 2 with the top bit set as a flip flag, which the raw tiles keep.
    EXPECT_EQ(layer->getTiles()[3], 2147483650u);
    EXPECT_EQ(map->getProperty("level").asInt(), 7);
}

TEST(TMXPixels, TilesAreDrawnWhereTheyBelong) {
    REQUIRE_GL();
    writeTilesPng();
    RefPtr<TMXTiledMap> map = TMXTiledMap::createWithXML(mapXml(dataElement("zlib")), render_test::tempDir());
    ASSERT_TRUE(map);
    // Moves the map away from the frame's edge, leaving a black margin that is checked at (4, 4).
    map->setPosition(8, 8);
    Image frame = render_test::drawFrame({map.get()});
    const Color4B red(255, 0, 0, 255), green(0, 255, 0, 255), black(0, 0, 0, 255);
    // Tile (x, y) centre: (8 + 8x + 4, 8 + 8 * (2 - y) + 4).
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 4; ++x) {
            // Drops the flip flags before choosing a colour; the tiles are of one colour each, so
            // a flip does not show here.
            uint32_t gid = kTiles[size_t(x + 4 * y)] & TMXFlippedMask;
            Color4B expected = gid == 1 ? red : gid == 2 ? green : black;
            // Map rows run downwards and frame pixels upwards, hence 2 - y: tile (0, 0) has its
            // centre at (12, 28) and tile (0, 2) at (12, 12).
            EXPECT_TRUE(render_test::pixelNear(frame, 12 + 8 * x, 12 + 8 * (2 - y), expected)) << x << "," << y;
        }
    }
    EXPECT_TRUE(render_test::pixelNear(frame, 4, 4, black));
    map->getLayer("ground")->setVisible(false);
    Image hidden = render_test::drawFrame({map.get()});
    // This is the centre of tile (0, 0), red in the first frame, so black shows that the hidden
    // layer was not drawn.
    EXPECT_TRUE(render_test::pixelNear(hidden, 12, 28, black));
}
