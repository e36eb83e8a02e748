// Drawing: one quad per shown region, in draw order; runs of quads with the
// same texture and blend go to the renderer as one command.
#include <algorithm>

#include "engine/renderer/Renderer.h"
#include "engine/renderer/Texture2D.h"
#include "engine/skeleton/Atlas.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonData.h"

namespace engine::skeleton {

namespace {

// The clamp comes first because converting an out-of-range float to uint8_t is undefined. Adding
// 0.5 before the cut to an integer rounds to the nearest step: 0.5 gives 127.5 + 0.5 = 128, and 1
// gives 255.5, cut to 255.
uint8_t channel(float value) { return uint8_t(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f); }

void corner(V3F_C4B_T2F& vertex, const float* world, const float* uv, const Color4B& color) {
    vertex.vertices = {world[0], world[1], 0};
    vertex.colors = color;
    vertex.texCoords = {uv[0], uv[1]};
}

} // namespace

void SkeletonAnimation::draw(Renderer* renderer, const Mat4& transform, uint32_t flags) {
    if (!renderer) return;
    std::vector<DrawRun>& runs = _runs;
    runs.clear();
    _quads.clear();
    const Color3B& tint = getDisplayedColor();
    const float nodeAlpha = getDisplayedOpacity() / 255.0f;
    float world[8];
    for (const Slot* slot : _skeleton->getDrawOrder()) {
        const Attachment* attachment = slot->getAttachment();
        if (!attachment || attachment->getType() != AttachmentType::Region) continue;
        const auto* region = static_cast<const RegionAttachment*>(attachment);
        const AtlasRegion* atlasRegion = region->getRegion();
        Texture2D* texture = atlasRegion ? atlasRegion->page->getTexture() : nullptr;
        if (!texture) continue;
        const Color4F& sc = _skeleton->color;
        // The skeleton, slot, region and node alphas multiply, so a zero in one of them hides the
        // region and saves its quad.
        const float a = sc.a * slot->color.a * region->color.a * nodeAlpha;
        if (a <= 0) continue;
        float r = sc.r * slot->color.r * region->color.r * (tint.r / 255.0f);
        float g = sc.g * slot->color.g * region->color.g * (tint.g / 255.0f);
        float b = sc.b * slot->color.b * region->color.b * (tint.b / 255.0f);
        const bool premultiplied = texture->hasPremultipliedAlpha();
        // A premultiplied texture needs vertex colours in the same form: white at alpha 0.5
        // becomes 0.5 in each channel, so 128, 128, 128, 128.
        if (premultiplied) {
            r *= a;
            g *= a;
            b *= a;
        }
        const Color4B color(channel(r), channel(g), channel(b), channel(a));
        const bool additive = slot->data.blendMode == BlendMode::Additive;
        const BlendFunc blend =
            additive ? BlendFunc{premultiplied ? 1u : 770u, 1u}
                     : (premultiplied ? BlendFunc::ALPHA_PREMULTIPLIED : BlendFunc::ALPHA_NON_PREMULTIPLIED);
        // Fills `world` with four x, y pairs in the order bottom left, top left, top right, bottom
        // right; the UVs are read in that same order below.
        region->computeWorldVertices(slot->bone, world);
        const float* uv = region->getUVs();
        V3F_C4B_T2F_Quad quad;
        corner(quad.bl, world + 0, uv + 0, color);
        corner(quad.tl, world + 2, uv + 2, color);
        corner(quad.tr, world + 4, uv + 4, color);
        corner(quad.br, world + 6, uv + 6, color);
        // Compares with the last run alone, to keep the draw order. Textures A, A, B, A give three
        // runs of 2, 1 and 1 quads; joining the last A to the first run would draw it beneath B.
        if (runs.empty() || runs.back().texture != texture || runs.back().blend != blend) {
            runs.push_back({texture, blend, _quads.size(), 0});
        }
        _quads.push_back(quad);
        ++runs.back().count;
    }
    while (_commands.size() < runs.size()) _commands.push_back(std::make_unique<QuadCommand>());
    for (size_t i = 0; i < runs.size(); ++i) {
        const DrawRun& run = runs[i];
        // The run holds an index because `_quads` may move while it grows. The address is taken
        // here, after the last push_back.
        _commands[i]->init(getGlobalZOrder(), run.texture, getProgramState(), run.blend, &_quads[run.first], run.count,
                           transform);
        renderer->addCommand(_commands[i].get());
    }
}

} // namespace engine::skeleton
