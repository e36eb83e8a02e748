#pragma once

#include <string>

#include "engine/timeline/Frame.h"

namespace engine::timeline {

// Changes the picture of a Sprite node (other nodes are left alone). The
// texture name is a sprite frame name from the SpriteFrameCache, else an
// image file for the TextureCache; an absolute path is always a file. A
// name that resolves to nothing leaves the sprite as it is.
class TextureFrame : public Frame {
public:
    static TextureFrame* create();
    TextureFrame* clone() const override;
    void onEnter(Frame* nextFrame, int currentFrameIndex) override;

    void setTextureName(const std::string& name) { _textureName = name; }
    const std::string& getTextureName() const { return _textureName; }

private:
    std::string _textureName;
};

} // namespace engine::timeline
