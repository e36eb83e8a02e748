// Region corners: the original picture is centred on the attachment's
// offset; the packed rectangle sits inside it at the region's offsets.
#include "engine/skeleton/Attachments.h"

#include <cmath>

#include "engine/skeleton/Atlas.h"
#include "engine/skeleton/Skeleton.h"

namespace engine::skeleton {

namespace {
constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;
}

// Keeps the pointer and fills only the texture coordinates; the corner offsets stay as they were
// until updateOffset runs.
void RegionAttachment::setRegion(const AtlasRegion* region) {
    _region = region;
    if (!region) {
        const float uvs[8] = {0, 1, 0, 0, 1, 0, 1, 1};
        for (int i = 0; i < 8; ++i) _uvs[i] = uvs[i];
        return;
    }
    const float u = region->u, v = region->v, u2 = region->u2, v2 = region->v2;
    if (region->rotate) {
        // A rotated region gives each corner the pair its next corner has when unrotated:
        // bottom-left gets (u, v), which is otherwise upper-left's.
        const float uvs[8] = {u, v, u2, v, u2, v2, u, v2};
        for (int i = 0; i < 8; ++i) _uvs[i] = uvs[i];
    } else {
        const float uvs[8] = {u, v2, u, v, u2, v, u2, v2};
        for (int i = 0; i < 8; ++i) _uvs[i] = uvs[i];
    }
}

void RegionAttachment::updateOffset() {
    float packedW = width, packedH = height, originalW = width, originalH = height, offX = 0, offY = 0;
    // Without a usable original size, packed and original sizes both stay the attachment's own, so
    // the quad covers the full width by height.
    if (_region && _region->originalWidth != 0 && _region->originalHeight != 0) {
        packedW = _region->width;
        packedH = _region->height;
        originalW = _region->originalWidth;
        originalH = _region->originalHeight;
        offX = _region->offsetX;
        offY = _region->offsetY;
    }
    // Units per original pixel. With width 100, original width 50, packed width 40, offset 5 and
    // scale 1, unitX is 2, left is -50 + 10 = -40 and right is -40 + 80 = 40.
    const float unitX = width / originalW * scaleX;
    const float unitY = height / originalH * scaleY;
    const float left = -width / 2 * scaleX + offX * unitX;
    const float bottom = -height / 2 * scaleY + offY * unitY;
    const float right = left + packedW * unitX;
    const float top = bottom + packedH * unitY;
    const float c = std::cos(rotation * kDegToRad), s = std::sin(rotation * kDegToRad);
    const float corners[8] = {left, bottom, left, top, right, top, right, bottom};
    // Rotates about the attachment's own centre first, then moves by x, y; at 90 degrees the
    // corner (10, 0) lands at (x, y + 10).
    for (int i = 0; i < 8; i += 2) {
        _offset[i] = x + corners[i] * c - corners[i + 1] * s;
        _offset[i + 1] = y + corners[i] * s + corners[i + 1] * c;
    }
}

void RegionAttachment::computeWorldVertices(const Bone& bone, float out[8]) const {
    for (int i = 0; i < 8; i += 2) {
        const float ox = _offset[i], oy = _offset[i + 1];
        out[i] = bone.worldX + ox * bone.a + oy * bone.b;
        out[i + 1] = bone.worldY + ox * bone.c + oy * bone.d;
    }
}

void BoundingBoxAttachment::computeWorldVertices(const Bone& bone, std::vector<float>& out) const {
    // Sized to match the input whatever the caller's buffer held before; the loop handles whole
    // pairs only.
    out.resize(vertices.size());
    for (size_t i = 0; i + 1 < vertices.size(); i += 2) {
        const float vx = vertices[i], vy = vertices[i + 1];
        out[i] = bone.worldX + vx * bone.a + vy * bone.b;
        out[i + 1] = bone.worldY + vx * bone.c + vy * bone.d;
    }
}

} // namespace engine::skeleton
