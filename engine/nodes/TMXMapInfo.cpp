#include "engine/nodes/TMXMapInfo.h"

#include <tinyxml2.h>
#include <zlib.h>

#include <cstdlib>

#include "engine/base/Base64.h"
#include "engine/platform/FileUtils.h"

namespace engine {
namespace {

constexpr int kMaxSide = 8192;
constexpr size_t kMaxTiles = size_t(1) << 22;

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

std::string trim(const std::string& s) {
    size_t a = s.find_first_not_of(" \t\r\n"), b = s.find_last_not_of(" \t\r\n");
    return a == std::string::npos ? "" : s.substr(a, b - a + 1);
}

// Inflates zlib or gzip data (detected from the header) to at most `limit` bytes.
bool inflateBytes(const std::vector<unsigned char>& in, size_t limit, std::vector<unsigned char>& out) {
    z_stream zs{};
    if (inflateInit2(&zs, 15 + 32) != Z_OK) return false;
    out.assign(limit, 0);
    zs.next_in = const_cast<Bytef*>(in.data());
    zs.avail_in = uInt(in.size());
    zs.next_out = out.data();
    zs.avail_out = uInt(limit);
    int rc = inflate(&zs, Z_FINISH);
    size_t produced = limit - zs.avail_out;
    inflateEnd(&zs);
    if (rc != Z_STREAM_END && rc != Z_BUF_ERROR) return false;
    out.resize(produced);
    return true;
}

bool parseTileset(const tinyxml2::XMLElement* ts, uint32_t firstGid, const std::string& resourcePath,
                  TMXTilesetInfo& info, int depth);

bool parseExternalTileset(const std::string& file, uint32_t firstGid, const std::string& resourcePath,
                          TMXTilesetInfo& info, int depth) {
    std::string path = resourcePath + file;
    std::string xml = FileUtils::getInstance()->fullPathForFilename(path).empty()
                          ? std::string()
                          : FileUtils::getInstance()->getStringFromFile(path);
    tinyxml2::XMLDocument doc;
    const tinyxml2::XMLElement* root = nullptr;
    if (!xml.empty() && doc.Parse(xml.data(), xml.size()) == tinyxml2::XML_SUCCESS) root = doc.FirstChildElement("tileset");
    if (!root) {
        // Tolerated like a missing image: the layer loads, its tiles draw nothing.
        info.firstGid = firstGid;
        return true;
    }
    std::string dir = path.substr(0, path.find_last_of('/') + 1);
    return parseTileset(root, firstGid, dir, info, depth + 1);
}

bool parseTileset(const tinyxml2::XMLElement* ts, uint32_t firstGid, const std::string& resourcePath,
                  TMXTilesetInfo& info, int depth) {
    if (depth > 2) return false;
    std::string source = strAttr(ts, "source");
    if (!source.empty()) return parseExternalTileset(source, firstGid, resourcePath, info, depth);
    info.firstGid = firstGid;
    info.name = strAttr(ts, "name");
    info.tileSize = Size(float(intAttr(ts, "tilewidth")), float(intAttr(ts, "tileheight")));
    info.spacing = intAttr(ts, "spacing");
    info.margin = intAttr(ts, "margin");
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

bool parseLayerData(const tinyxml2::XMLElement* data, size_t count, std::vector<uint32_t>& tiles, std::string& error) {
    tiles.assign(count, 0);
    std::string encoding = strAttr(data, "encoding");
    std::string compression = strAttr(data, "compression");
    const char* text = data->GetText();
    std::string body = trim(text ? text : "");
    if (encoding.empty()) {
        size_t i = 0;
        for (const auto* t = data->FirstChildElement("tile"); t && i < count; t = t->NextSiblingElement("tile"))
            tiles[i++] = uint32_t(std::strtoul(strAttr(t, "gid").c_str(), nullptr, 10));
        return true;
    }
    if (encoding == "csv") {
        size_t i = 0;
        const char* p = body.c_str();
        while (*p && i < count) {
            while (*p == ' ' || *p == '\n' || *p == '\r' || *p == '\t') ++p;
            if (!*p) break;
            char* end = nullptr;
            unsigned long v = std::strtoul(p, &end, 10);
            if (end == p) {
                error = "bad CSV layer data";
                return false;
            }
            tiles[i++] = uint32_t(v);
            p = end;
            while (*p == ' ' || *p == '\n' || *p == '\r' || *p == '\t') ++p;
            if (*p == ',') ++p;
        }
        return true;
    }
    if (encoding != "base64") {
        error = "unknown layer encoding \"" + encoding + "\"";
        return false;
    }
    std::vector<unsigned char> bytes;
    if (!base64Decode(body, bytes)) {
        error = "bad base64 layer data";
        return false;
    }
    if (compression == "zlib" || compression == "gzip") {
        std::vector<unsigned char> inflated;
        if (!inflateBytes(bytes, count * 4, inflated)) {
            error = "bad compressed layer data";
            return false;
        }
        bytes.swap(inflated);
    } else if (!compression.empty()) {
        error = "unsupported layer compression \"" + compression + "\"";
        return false;
    }
    size_t n = std::min(count, bytes.size() / 4);
    for (size_t i = 0; i < n; ++i) {
        tiles[i] = uint32_t(bytes[i * 4]) | uint32_t(bytes[i * 4 + 1]) << 8 | uint32_t(bytes[i * 4 + 2]) << 16 |
                   uint32_t(bytes[i * 4 + 3]) << 24;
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
    if (w <= 0 || h <= 0 || w > kMaxSide || h > kMaxSide || size_t(w) * size_t(h) > kMaxTiles || tw <= 0 ||
        th <= 0 || tw > kMaxSide || th > kMaxSide) {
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
            if (firstGid <= 0 || !parseTileset(e, uint32_t(firstGid), resourcePath, ts, 0)) {
                error = "bad tileset";
                return false;
            }
            out.tilesets.push_back(std::move(ts));
        } else if (tag == "layer") {
            TMXLayerInfo layer;
            layer.name = strAttr(e, "name");
            int lw = intAttr(e, "width", w), lh = intAttr(e, "height", h);
            if (lw <= 0 || lh <= 0 || lw > kMaxSide || lh > kMaxSide || size_t(lw) * size_t(lh) > kMaxTiles) {
                error = "bad layer size";
                return false;
            }
            layer.layerSize = Size(float(lw), float(lh));
            layer.visible = intAttr(e, "visible", 1) != 0;
            const char* opacity = e->Attribute("opacity");
            if (opacity) {
                double o = std::strtod(opacity, nullptr);
                layer.opacity = uint8_t(o <= 0 ? 0 : o >= 1 ? 255 : o * 255 + 0.5);
            }
            layer.offset = Vec2(float(intAttr(e, "offsetx")), float(intAttr(e, "offsety")));
            parseProperties(e, layer.properties);
            const auto* data = e->FirstChildElement("data");
            if (!data) {
                error = "layer \"" + layer.name + "\" has no data";
                return false;
            }
            if (!parseLayerData(data, size_t(lw) * size_t(lh), layer.tiles, error)) return false;
            out.layers.push_back(std::move(layer));
        }
    }
    return true;
}

} // namespace engine
