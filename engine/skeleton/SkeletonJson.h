#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine::skeleton {

class AttachmentLoader;
class SkeletonData;

// Reads skeleton data in the widely used JSON layout: bones, slots, skins
// (region and bounding-box attachments; other kinds are skipped), events and
// animations (bone rotate, translate, scale and shear keys, slot colour and
// attachment keys, event keys; linear, stepped and Bezier curves). Lengths
// and positions are multiplied by the scale. A damaged document gives null
// and the reason in getError(). Reads no shared state: one reader per thread.
class SkeletonJson {
public:
    explicit SkeletonJson(AttachmentLoader* loader) : _loader(loader) {}

    void setScale(float scale) { _scale = scale; }
    float getScale() const { return _scale; }

    std::unique_ptr<SkeletonData> readSkeletonDataFile(const std::string& path);
    std::unique_ptr<SkeletonData> readSkeletonData(std::string_view json);
    // "" after a successful read.
    const std::string& getError() const { return _error; }

private:
    AttachmentLoader* _loader;
    float _scale = 1.0f;
    std::string _error;
};

} // namespace engine::skeleton
