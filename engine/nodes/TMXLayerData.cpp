/*
 * Decodes the tile data of a TMX layer into 32-bit GIDs, either as one block of known size or as
 * separate chunks. Both entry points read the encoding and compression from the data element and
 * pass them to readTiles, which picks the XML, CSV or base64 path; base64 bytes may go through
 * inflateExactly before being assembled into GIDs. Each path demands exactly the requested number
 * of tiles, so on success a caller can index the vector by width and height. On failure the error
 * text is set and the output may be partly filled.
 */
#include "engine/nodes/TMXLayerData.h"

#include <zlib.h>

#include "engine/base/Base64.h"

namespace engine {
namespace {

// The largest chunk side, how far from the origin a chunk may lie, and how
// many tiles the chunks of one layer may hold together.
constexpr int kMaxChunkSide = 8192;
constexpr int kMaxChunkCoordinate = 1 << 20;
constexpr size_t kMaxChunkTiles = size_t(1) << 22;

std::string trim(const std::string& s) {
    size_t a = s.find_first_not_of(" \t\r\n"), b = s.find_last_not_of(" \t\r\n");
    return a == std::string::npos ? "" : s.substr(a, b - a + 1);
}

// A whole decimal attribute that fits an int.
bool intAttr(const tinyxml2::XMLElement* e, const char* name, int& out) {
    return e->QueryIntAttribute(name, &out) == tinyxml2::XML_SUCCESS;
}

// Inflates zlib or gzip data (detected from the header). True only for one
// complete stream, with nothing after it, that gives exactly `size` bytes.
bool inflateExactly(const std::vector<unsigned char>& in, size_t size, std::vector<unsigned char>& out) {
    z_stream zs{};
    // 15 is the largest window size, and adding 32 makes zlib detect a zlib or gzip header by
    // itself.
    if (inflateInit2(&zs, 15 + 32) != Z_OK) return false;
    out.assign(size + 1, 0); // one spare byte shows a stream that gives too much
    zs.next_in = const_cast<Bytef*>(in.data());
    zs.avail_in = uInt(in.size());
    zs.next_out = out.data();
    zs.avail_out = uInt(out.size());
    // For 400 expected bytes the buffer has 401: a stream of 401 or more makes `produced` 401 and
    // fails the comparison, and a cut stream never reaches Z_STREAM_END.
    const int rc = inflate(&zs, Z_FINISH);
    const size_t produced = out.size() - zs.avail_out;
    const bool whole = rc == Z_STREAM_END && zs.avail_in == 0;
    inflateEnd(&zs);
    out.resize(produced);
    return whole && produced == size;
}

// A GID in decimal: digits only, no sign, at most 32 bits.
bool readGid(const char*& p, uint32_t& gid) {
    uint64_t v = 0;
    const char* start = p;
    while (*p >= '0' && *p <= '9') {
        v = v * 10 + uint64_t(*p - '0');
        // Checked after each digit, so v is at most 4294967295 before the next multiplication and
        // can't overflow 64 bits.
        if (v > UINT32_MAX) return false;
        ++p;
    }
    gid = uint32_t(v);
    return p != start;
}

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Comma-separated GIDs, exactly `count` of them.
bool readCsv(const std::string& body, size_t count, std::vector<uint32_t>& tiles) {
    const char* p = body.c_str();
    for (size_t i = 0; i < count; ++i) {
        while (isSpace(*p)) ++p;
        // The separator is required before every value but the first, so "1,2,3" passes for a
        // count of 3 and "1,2,3," fails at the end check.
        if (i > 0) {
            if (*p != ',') return false;
            ++p;
            while (isSpace(*p)) ++p;
        }
        if (!readGid(p, tiles[i])) return false;
    }
    while (isSpace(*p)) ++p;
    return *p == '\0';
}

// <tile gid="..."/> children, exactly `count` of them; a tile without a gid is empty.
bool readTileElements(const tinyxml2::XMLElement* data, size_t count, std::vector<uint32_t>& tiles) {
    size_t i = 0;
    for (const auto* t = data->FirstChildElement("tile"); t; t = t->NextSiblingElement("tile"), ++i) {
        // A tile beyond the count is refused before tiles[i] could be written past the end.
        if (i == count) return false;
        const char* gid = t->Attribute("gid");
        if (!gid) continue;
        // readGid moves gid past the digits, so anything left, as in "12x", makes the value
        // invalid.
        if (!readGid(gid, tiles[i]) || *gid) return false;
    }
    return i == count;
}

// Decodes one <data> or <chunk> element of `count` tiles in the given encoding.
bool readTiles(const tinyxml2::XMLElement* data, const std::string& encoding, const std::string& compression,
               size_t count, std::vector<uint32_t>& tiles, std::string& error) {
    // Zero is the empty tile, so XML tiles without a gid need no further work.
    tiles.assign(count, 0);
    const char* text = data->GetText();
    const std::string body = trim(text ? text : "");
    if (encoding.empty()) {
        if (readTileElements(data, count, tiles)) return true;
        error = "XML layer data is not " + std::to_string(count) + " valid tiles";
        return false;
    }
    if (encoding == "csv") {
        if (readCsv(body, count, tiles)) return true;
        error = "CSV layer data is not " + std::to_string(count) + " valid tiles";
        return false;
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
        if (!inflateExactly(bytes, count * 4, inflated)) {
            error = "compressed layer data is cut or not " + std::to_string(count) + " tiles";
            return false;
        }
        bytes.swap(inflated);
    } else if (!compression.empty()) {
        error = "unsupported layer compression \"" + compression + "\"";
        return false;
    }
    if (bytes.size() != count * 4) {
        error = "base64 layer data is not " + std::to_string(count) + " tiles";
        return false;
    }
    for (size_t i = 0; i < count; ++i) {
        // GIDs are stored low byte first whatever the host's byte order: 05 00 00 80 becomes
        // 0x80000005, GID 5 with the top bit set.
        tiles[i] = uint32_t(bytes[i * 4]) | uint32_t(bytes[i * 4 + 1]) << 8 | uint32_t(bytes[i * 4 + 2]) << 16 |
                   uint32_t(bytes[i * 4 + 3]) << 24;
    }
    return true;
}

} // namespace

bool readLayerTiles(const tinyxml2::XMLElement* data, size_t count, std::vector<uint32_t>& tiles, std::string& error) {
    const char* encoding = data->Attribute("encoding");
    const char* compression = data->Attribute("compression");
    return readTiles(data, encoding ? encoding : "", compression ? compression : "", count, tiles, error);
}

// The encoding belongs to the data element and applies to all of its chunks. Data without chunks
// succeeds with nothing added; placeChunks decides whether the map as a whole has any.
bool readLayerChunks(const tinyxml2::XMLElement* data, std::vector<TMXChunk>& chunks, std::string& error) {
    const char* encoding = data->Attribute("encoding");
    const char* compression = data->Attribute("compression");
    size_t total = 0;
    for (const auto* c = data->FirstChildElement("chunk"); c; c = c->NextSiblingElement("chunk")) {
        TMXChunk chunk;
        if (!intAttr(c, "x", chunk.x) || !intAttr(c, "y", chunk.y) || !intAttr(c, "width", chunk.width) ||
            !intAttr(c, "height", chunk.height) || chunk.width <= 0 || chunk.height <= 0 ||
            chunk.width > kMaxChunkSide || chunk.height > kMaxChunkSide || chunk.x < -kMaxChunkCoordinate ||
            chunk.x > kMaxChunkCoordinate || chunk.y < -kMaxChunkCoordinate || chunk.y > kMaxChunkCoordinate) {
            error = "bad chunk position or size";
            return false;
        }
        total += size_t(chunk.width) * size_t(chunk.height);
        // The running total is tested before readTiles allocates, so many chunks of legal size
        // can't add up to an unbounded allocation. One chunk of 8192 x 512 already reaches the
        // limit.
        if (total > kMaxChunkTiles) {
            error = "the chunks of a layer hold too many tiles";
            return false;
        }
        if (!readTiles(c, encoding ? encoding : "", compression ? compression : "",
                       size_t(chunk.width) * size_t(chunk.height), chunk.tiles, error)) {
            return false;
        }
        chunks.push_back(std::move(chunk));
    }
    return true;
}

} // namespace engine
