/*
 * Parses a TMX document into map sizes, tilesets and a flat list of tile layers. parse checks the
 * map's own attributes first, then collects tilesets, then walks layers and groups, with each
 * group's visibility, opacity and offset folded into the layers inside it. Finite layers are
 * decoded straight into their grid; layers of an infinite map keep their chunks until placeChunks
 * knows the extent of all of them. A failure in a step ends the parse with an error text, and the
 * result may then be partly filled.
 */
#include "engine/nodes/TMXMapInfo.h"

#include <tinyxml2.h>
#include <algorithm>
#include <cstdlib>

#include "engine/nodes/TMXLayerData.h"
#include "engine/platform/FileUtils.h"

namespace engine {
namespace {

constexpr int kMaxSide = 8192;
constexpr size_t kMaxTiles = size_t(1) << 22;

// Never fails: a missing attribute gives `def`, text without a leading number gives 0, and "12.5"
// gives 12. Values outside int are clamped, so the callers' range checks still see them as too
// large or too small.
int intAttr(const tinyxml2::XMLElement* e, const char* name, int def = 0) {
    const char* v = e->Attribute(name);
    if (!v) return def;
    long n = std::strtol(v, nullptr, 10);
    if (n > INT32_MAX) return INT32_MAX;
    if (n < INT32_MIN) return INT32_MIN;
    return int(n);
}

std::string strAttr(const tinyxml2::XMLElement* e, const char* name) {
    const char* v = e->Attribute(name);
    return v ? v : "";
}

bool parseTileset(const tinyxml2::XMLElement* ts, uint32_t firstGid, const std::string& resourcePath,
                  TMXTilesetInfo& info, int depth);

// firstGid comes from the referring map and is passed through, since one tileset file can serve
// several maps.
bool parseExternalTileset(const std::string& file, uint32_t firstGid, const std::string& resourcePath,
                          TMXTilesetInfo& info, int depth) {
    std::string path = resourcePath + file;
    std::string xml = FileUtils::getInstance()->fullPathForFilename(path).empty()
                          ? std::string()
                          : FileUtils::getInstance()->getStringFromFile(path);
    tinyxml2::XMLDocument doc;
    const tinyxml2::XMLElement* root = nullptr;
    if (!xml.empty() && doc.Parse(xml.data(), xml.size()) == tinyxml2::XML_SUCCESS)
        root = doc.FirstChildElement("tileset");
    if (!root) {
        // Tolerated like a missing image: the layer loads, its tiles draw nothing.
        info.firstGid = firstGid;
        return true;
    }
    // Image paths inside the file are relative to it: "maps/sets/a.tsx" gives "maps/sets/".
    // Without a slash, npos + 1 wraps to 0 and the directory is empty.
    std::string dir = path.substr(0, path.find_last_of('/') + 1);
    return parseTileset(root, firstGid, dir, info, depth + 1);
}

bool parseTileset(const tinyxml2::XMLElement* ts, uint32_t firstGid, const std::string& resourcePath,
                  TMXTilesetInfo& info, int depth) {
    // Stops tilesets that refer to each other in a circle. The map's element is depth 0, so a
    // chain of two external files parses and a third that loads is refused.
    if (depth > 2) return false;
    std::string source = strAttr(ts, "source");
    if (!source.empty()) return parseExternalTileset(source, firstGid, resourcePath, info, depth);
    info.firstGid = firstGid;
    info.name = strAttr(ts, "name");
    info.tileSize = Size(float(intAttr(ts, "tilewidth")), float(intAttr(ts, "tileheight")));
    info.spacing = intAttr(ts, "spacing");
    info.margin = intAttr(ts, "margin");
    // Positive tile sizes and non-negative spacing keep the column divisor in TMXLayer::buildQuads
    // above zero.
    if (info.tileSize.width <= 0 || info.tileSize.height <= 0 || info.tileSize.width > kMaxSide ||
        info.tileSize.height > kMaxSide || info.spacing < 0 || info.margin < 0 || info.spacing > kMaxSide ||
        info.margin > kMaxSide) {
        return false;
    }
    if (const auto* image = ts->FirstChildElement("image")) {
        std::string src = strAttr(image, "source");
        if (!src.empty()) info.sourceImage = resourcePath + src;
        int w = intAttr(image, "width"), h = intAttr(image, "height");
        if (w > 0 && h > 0 && w <= kMaxSide * 4 && h <= kMaxSide * 4) info.imageSize = Size(float(w), float(h));
    }
    return true;
}

void parseProperties(const tinyxml2::XMLElement* parent, ValueMap& out) {
    const auto* props = parent->FirstChildElement("properties");
    if (!props) return;
    for (const auto* p = props->FirstChildElement("property"); p; p = p->NextSiblingElement("property")) {
        std::string name = strAttr(p, "name");
        if (!name.empty()) out[name] = Value(strAttr(p, "value"));
    }
}

// What a layer inherits from the groups around it.
struct GroupState {
    bool visible = true;
    double opacity = 1.0;
    Vec2 offset;
};

// A parsed tile layer; an infinite map's layer keeps its chunks until the
// map's extent is known.
struct ParsedLayer {
    TMXLayerInfo info;
    std::vector<TMXChunk> chunks;
};

// Bounds the recursion of parseLayers: the top level is depth 0, so 32 nested groups pass and a
// 33rd fails.
constexpr int kMaxGroupDepth = 32;

// Missing means opaque, and finite values are clamped, so 1.7 counts as 1. Text that strtod can't
// read gives 0.
double opacityAttr(const tinyxml2::XMLElement* e) {
    const char* v = e->Attribute("opacity");
    if (!v) return 1.0;
    const double o = std::strtod(v, nullptr);
    return o <= 0 ? 0.0 : o >= 1 ? 1.0 : o;
}

// Combines an element with what surrounds it: one hidden group hides everything inside, opacities
// multiply and offsets add.
GroupState inside(const tinyxml2::XMLElement* e, const GroupState& outer) {
    GroupState state;
    state.visible = outer.visible && intAttr(e, "visible", 1) != 0;
    state.opacity = outer.opacity * opacityAttr(e);
    state.offset = outer.offset + Vec2(float(intAttr(e, "offsetx")), float(intAttr(e, "offsety")));
    return state;
}

bool parseLayer(const tinyxml2::XMLElement* e, const GroupState& outer, bool infinite, const Size& mapSize,
                std::vector<ParsedLayer>& out, std::string& error) {
    ParsedLayer parsed;
    TMXLayerInfo& layer = parsed.info;
    layer.name = strAttr(e, "name");
    const GroupState state = inside(e, outer);
    layer.visible = state.visible;
    // Adding 0.5 rounds to nearest: a group and a layer at 0.5 each give 0.25 * 255 + 0.5 = 64.25,
    // stored as 64.
    layer.opacity = uint8_t(state.opacity * 255 + 0.5);
    layer.offset = state.offset;
    parseProperties(e, layer.properties);
    const auto* data = e->FirstChildElement("data");
    if (!data) {
        error = "layer \"" + layer.name + "\" has no data";
        return false;
    }
    // For an infinite map, layerSize and tiles stay unset until placeChunks fills them.
    if (infinite) {
        if (!readLayerChunks(data, parsed.chunks, error)) return false;
    } else {
        const int lw = intAttr(e, "width", int(mapSize.width)), lh = intAttr(e, "height", int(mapSize.height));
        // Side limits alone aren't enough: 8192 x 8192 would be 67108864 tiles, while 2048 x 2048
        // just reaches the 4194304 allowed.
        if (lw <= 0 || lh <= 0 || lw > kMaxSide || lh > kMaxSide || size_t(lw) * size_t(lh) > kMaxTiles) {
            error = "bad layer size";
            return false;
        }
        layer.layerSize = Size(float(lw), float(lh));
        if (!readLayerTiles(data, size_t(lw) * size_t(lh), layer.tiles, error)) {
            error = "layer \"" + layer.name + "\": " + error;
            return false;
        }
    }
    out.push_back(std::move(parsed));
    return true;
}

// The tile layers under `parent`, groups opened in document order.
bool parseLayers(const tinyxml2::XMLElement* parent, const GroupState& outer, int depth, bool infinite,
                 const Size& mapSize, std::vector<ParsedLayer>& out, std::string& error) {
    for (const auto* e = parent->FirstChildElement(); e; e = e->NextSiblingElement()) {
        const std::string tag = e->Name();
        if (tag == "layer") {
            if (!parseLayer(e, outer, infinite, mapSize, out, error)) return false;
        } else if (tag == "group") {
            if (depth >= kMaxGroupDepth) {
                error = "layer groups nested too deep";
                return false;
            }
            if (!parseLayers(e, inside(e, outer), depth + 1, infinite, mapSize, out, error)) return false;
        }
    }
    return true;
}

// Lays the chunks of an infinite map's layers out on one grid: the smallest
// rectangle holding every chunk of every layer, which becomes the map's size.
bool placeChunks(std::vector<ParsedLayer>& layers, Size& mapSize, std::string& error) {
    // The inverted start values let the first chunk set all four bounds, and minX still at
    // INT64_MAX means no layer had a chunk. maxX and maxY are exclusive: chunks of width 16 at x =
    // -16 and x = 0 give -16 and 16, a width of 32.
    int64_t minX = INT64_MAX, minY = INT64_MAX, maxX = INT64_MIN, maxY = INT64_MIN;
    for (const auto& layer : layers) {
        for (const auto& c : layer.chunks) {
            minX = std::min<int64_t>(minX, c.x);
            minY = std::min<int64_t>(minY, c.y);
            maxX = std::max<int64_t>(maxX, int64_t(c.x) + c.width);
            maxY = std::max<int64_t>(maxY, int64_t(c.y) + c.height);
        }
    }
    if (minX == INT64_MAX) {
        error = "infinite map without chunks";
        return false;
    }
    const int64_t w = maxX - minX, h = maxY - minY;
    if (w > kMaxSide || h > kMaxSide || size_t(w) * size_t(h) > kMaxTiles) {
        error = "the chunks of the infinite map span too many tiles";
        return false;
    }
    mapSize = Size(float(w), float(h));
    for (auto& layer : layers) {
        layer.info.layerSize = mapSize;
        // Every layer gets the full grid, zero where it has no chunk, so all layers share one size
        // and index.
        layer.info.tiles.assign(size_t(w) * size_t(h), 0);
        for (const auto& c : layer.chunks) {
            for (int y = 0; y < c.height; ++y) {
                // Shifts the chunk by the minimum corner. In a 32-wide grid with minX -16 and minY
                // 0, row 2 of the chunk at (0, 0) starts at 2 * 32 + 16 = 80. Where chunks
                // overlap, the later one wins.
                const size_t row = size_t(c.y - minY + y) * size_t(w) + size_t(c.x - minX);
                std::copy_n(c.tiles.begin() + ptrdiff_t(y) * c.width, c.width,
                            layer.info.tiles.begin() + ptrdiff_t(row));
            }
        }
        layer.chunks.clear();
    }
    return true;
}

} // namespace

bool TMXMapInfo::parse(const std::string& xml, const std::string& resourcePath, TMXMapInfo& out, std::string& error) {
    out = TMXMapInfo{};
    tinyxml2::XMLDocument doc;
    if (doc.Parse(xml.data(), xml.size()) != tinyxml2::XML_SUCCESS) {
        error = "not XML";
        return false;
    }
    const auto* map = doc.FirstChildElement("map");
    if (!map) {
        error = "no <map> element";
        return false;
    }
    std::string orientation = strAttr(map, "orientation");
    out.orientation = orientation == "isometric"   ? TMXOrientationIso
                      : orientation == "hexagonal" ? TMXOrientationHex
                      : orientation == "staggered" ? TMXOrientationStaggered
                                                   : TMXOrientationOrtho;
    int w = intAttr(map, "width"), h = intAttr(map, "height");
    int tw = intAttr(map, "tilewidth"), th = intAttr(map, "tileheight");
    // Applies to infinite maps too, although placeChunks later replaces the map size.
    if (w <= 0 || h <= 0 || w > kMaxSide || h > kMaxSide || size_t(w) * size_t(h) > kMaxTiles || tw <= 0 || th <= 0 ||
        tw > kMaxSide || th > kMaxSide) {
        error = "bad map or tile size";
        return false;
    }
    out.mapSize = Size(float(w), float(h));
    out.tileSize = Size(float(tw), float(th));
    parseProperties(map, out.properties);

    for (const auto* e = map->FirstChildElement(); e; e = e->NextSiblingElement()) {
        std::string tag = e->Name();
        if (tag == "tileset") {
            TMXTilesetInfo ts;
            int firstGid = intAttr(e, "firstgid", 1);
            // GID 0 marks an empty tile, so a tileset can't start there; the test also keeps the
            // cast to unsigned from wrapping.
            if (firstGid <= 0 || !parseTileset(e, uint32_t(firstGid), resourcePath, ts, 0)) {
                error = "bad tileset";
                return false;
            }
            out.tilesets.push_back(std::move(ts));
        }
    }
    const bool infinite = intAttr(map, "infinite") != 0;
    std::vector<ParsedLayer> layers;
    if (!parseLayers(map, GroupState{}, 0, infinite, out.mapSize, layers, error)) return false;
    // Needs all layers parsed, because the map's size is the extent of every chunk in every layer.
    if (infinite && !placeChunks(layers, out.mapSize, error)) return false;
    for (auto& layer : layers) out.layers.push_back(std::move(layer.info));
    return true;
}

} // namespace engine
