/*
 * Turns a layer's tile GIDs into textured quads at creation and submits them on each draw.
 * buildQuads finds the tileset and texture coordinates for each tile it can draw and collects the
 * quads into one batch per texture; updateColor then writes the node's colour and opacity into
 * their vertices. draw only hands the finished batches to the renderer, so a change to the tiles
 * would need buildQuads again. The batches hold plain texture pointers, kept alive by the
 * references in _tilesets.
 */
#include "engine/nodes/TMXLayer.h"

#include <algorithm>
#include <utility>

#include "engine/base/CreateAutoreleased.h"
#include "engine/renderer/ProgramCache.h"
#include "engine/renderer/Renderer.h"

namespace engine {

TMXLayer* TMXLayer::create(const TMXLayerInfo& layer, const std::vector<Tileset>& tilesets, const Size& mapTileSize,
                           bool drawable) {
    return createAutoreleased<TMXLayer>(
        [&](TMXLayer& node) { return node.initWithInfo(layer, tilesets, mapTileSize, drawable); });
}

bool TMXLayer::initWithInfo(const TMXLayerInfo& layer, const std::vector<Tileset>& tilesets, const Size& mapTileSize,
                            bool drawable) {
    if (!Node::init()) return false;
    _name = layer.name;
    _layerSize = layer.layerSize;
    _mapTileSize = mapTileSize;
    _tiles = layer.tiles;
    _tilesets = tilesets;
    _properties = layer.properties;
    _drawable = drawable;
    setVisible(layer.visible);
    setOpacity(layer.opacity);
    setPosition(layer.offset.x, -layer.offset.y);
    setContentSize(Size(_layerSize.width * mapTileSize.width, _layerSize.height * mapTileSize.height));
    setGLProgram(ProgramCache::getInstance()->getGLProgram(ProgramCache::TEXTURE_COLOR_NO_MVP));
    // Runs last because it reads the sizes, tiles and tilesets stored above, and its closing
    // updateColor needs the opacity already set.
    buildQuads();
    return true;
}

// The negated comparisons also turn away NaN, and -0.5 is refused before the cast could truncate
// it to tile 0.
uint32_t TMXLayer::getTileGIDAt(const Vec2& pos, uint32_t* flags) const {
    // Checked as floats first: any float may come in.
    if (!(pos.x >= 0) || !(pos.y >= 0) || pos.x >= _layerSize.width || pos.y >= _layerSize.height) {
        if (flags) *flags = 0;
        return 0;
    }
    int x = int(pos.x), y = int(pos.y);
    uint32_t raw = _tiles[size_t(x) + size_t(y) * size_t(_layerSize.width)];
    if (flags) *flags = raw & TMXFlippedAll;
    return raw & TMXFlippedMask;
}

Vec2 TMXLayer::getPositionAt(const Vec2& pos) const {
    // With 10 rows of 32-pixel tiles, row 0 starts at y = 288 and row 9 at y = 0.
    return Vec2(pos.x * _mapTileSize.width, (_layerSize.height - 1 - pos.y) * _mapTileSize.height);
}

void TMXLayer::buildQuads() {
    _batches.clear();
    if (!_drawable) return;
    int width = int(_layerSize.width), height = int(_layerSize.height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            uint32_t raw = _tiles[size_t(x) + size_t(y) * size_t(width)];
            uint32_t gid = raw & TMXFlippedMask;
            if (gid == 0) continue;
            // The tileset with the largest first GID not above this one.
            const Tileset* ts = nullptr;
            for (const auto& t : _tilesets) {
                if (t.info.firstGid <= gid && (!ts || t.info.firstGid > ts->info.firstGid)) ts = &t;
            }
            if (!ts || !ts->texture) continue;
            Texture2D* tex = ts->texture.get();
            float tw = ts->info.tileSize.width, th = ts->info.tileSize.height;
            float imgW = float(tex->getPixelsWide()), imgH = float(tex->getPixelsHigh());
            // n tiles have n - 1 gaps, so one spacing is added before dividing: a 136-pixel image
            // with margin 1, spacing 2 and 32-pixel tiles gives (136 - 2 + 2) / 34 = 4 columns.
            int columns = int((imgW - 2 * ts->info.margin + ts->info.spacing) / (tw + ts->info.spacing));
            if (columns <= 0) continue;
            // Counts from 0 within the tileset: with first GID 101, GID 106 is id 5, which in 4
            // columns is column 1, row 1.
            uint32_t id = gid - ts->info.firstGid;
            float rx = float(ts->info.margin) + float(id % uint32_t(columns)) * (tw + ts->info.spacing);
            float ry = float(ts->info.margin) + float(id / uint32_t(columns)) * (th + ts->info.spacing);
            // A GID past the end of the picture draws nothing rather than sampling outside it.
            if (rx + tw > imgW || ry + th > imgH) continue;
            float l = rx / imgW, r = (rx + tw) / imgW, t = ry / imgH, b = (ry + th) / imgH;

            V3F_C4B_T2F_Quad q;
            Tex2F tl{l, t}, tr{r, t}, bl{l, b}, br{r, b};
            // The diagonal flip must come before the other two. Diagonal plus horizontal puts the
            // picture's bottom-left at the top-left corner and its top-left at the top-right, a
            // quarter turn clockwise.
            if (raw & TMXTileDiagonalFlag) std::swap(tr, bl);
            if (raw & TMXTileHorizontalFlag) {
                std::swap(tl, tr);
                std::swap(bl, br);
            }
            if (raw & TMXTileVerticalFlag) {
                std::swap(tl, bl);
                std::swap(tr, br);
            }
            q.tl.texCoords = tl;
            q.tr.texCoords = tr;
            q.bl.texCoords = bl;
            q.br.texCoords = br;
            Vec2 p = getPositionAt(Vec2(float(x), float(y)));
            // Tiles taller than the grid grow upwards from the cell's bottom.
            q.bl.vertices = {p.x, p.y, 0};
            q.br.vertices = {p.x + tw, p.y, 0};
            q.tl.vertices = {p.x, p.y + th, 0};
            q.tr.vertices = {p.x + tw, p.y + th, 0};

            auto it = std::find_if(_batches.begin(), _batches.end(),
                                   [tex](const std::unique_ptr<Batch>& bt) { return bt->texture == tex; });
            // Each batch lives behind a unique_ptr, so its QuadCommand keeps its address when
            // _batches grows.
            if (it == _batches.end()) {
                _batches.push_back(std::make_unique<Batch>());
                _batches.back()->texture = tex;
                it = _batches.end() - 1;
            }
            (*it)->quads.push_back(q);
        }
    }
    updateColor();
}

void TMXLayer::updateColor() {
    const Color3B& c = getDisplayedColor();
    uint8_t o = getDisplayedOpacity();
    // The products are computed as int, so 255 * 255 doesn't overflow; 200 at opacity 128 becomes
    // 100.
    Color4B color(uint8_t(c.r * o / 255), uint8_t(c.g * o / 255), uint8_t(c.b * o / 255), o);
    for (auto& b : _batches) {
        for (auto& q : b->quads) q.tl.colors = q.tr.colors = q.bl.colors = q.br.colors = color;
    }
}

void TMXLayer::draw(Renderer* renderer, const Mat4& transform, uint32_t) {
    if (!renderer) return;
    for (auto& b : _batches) {
        if (b->quads.empty()) continue;
        BlendFunc blend =
            b->texture->hasPremultipliedAlpha() ? BlendFunc::ALPHA_PREMULTIPLIED : BlendFunc::ALPHA_NON_PREMULTIPLIED;
        b->command.init(getGlobalZOrder(), b->texture, getProgramState(), blend, b->quads.data(), b->quads.size(),
                        transform);
        renderer->addCommand(&b->command);
    }
}

} // namespace engine
