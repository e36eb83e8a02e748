#pragma once

#include <string>
#include <vector>

#include "engine/base/Color.h"

namespace engine::skeleton {

struct AtlasRegion;
class Bone;

enum class AttachmentType { Region, BoundingBox };

// What a slot shows. Attachments belong to a skin (or, when made at run
// time, to whoever made them).
class Attachment {
public:
    virtual ~Attachment() = default;
    const std::string& getName() const { return _name; }
    AttachmentType getType() const { return _type; }

protected:
    Attachment(std::string name, AttachmentType type) : _name(std::move(name)), _type(type) {}

private:
    std::string _name;
    AttachmentType _type;
};

// A picture placed relative to its slot's bone.
class RegionAttachment : public Attachment {
public:
    // Corner order of the offsets and texture coordinates.
    enum Corner { BottomLeft = 0, UpperLeft = 1, UpperRight = 2, BottomRight = 3 };

    explicit RegionAttachment(std::string name) : Attachment(std::move(name), AttachmentType::Region) {}

    std::string path;
    float x = 0, y = 0; // offset from the bone
    float rotation = 0; // degrees, counter-clockwise
    float scaleX = 1, scaleY = 1;
    float width = 0, height = 0;
    Color4F color{1, 1, 1, 1};

    // Takes the region's texture coordinates and packing geometry.
    void setRegion(const AtlasRegion* region);
    const AtlasRegion* getRegion() const { return _region; }
    // Recomputes the corner offsets from the fields above and the region;
    // call after changing them.
    void updateOffset();

    // The corners in skeleton coordinates (x, y pairs in Corner order).
    void computeWorldVertices(const Bone& bone, float out[8]) const;
    const float* getOffset() const { return _offset; }
    const float* getUVs() const { return _uvs; }

private:
    const AtlasRegion* _region = nullptr;
    float _offset[8] = {};
    float _uvs[8] = {};
};

// A polygon in the bone's space, for hit tests and bounds.
class BoundingBoxAttachment : public Attachment {
public:
    explicit BoundingBoxAttachment(std::string name) : Attachment(std::move(name), AttachmentType::BoundingBox) {}

    std::vector<float> vertices; // x, y pairs
    void computeWorldVertices(const Bone& bone, std::vector<float>& out) const;
};

} // namespace engine::skeleton
