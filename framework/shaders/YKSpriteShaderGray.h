#pragma once

#include "framework/nodes/YKSprite.h"

namespace engine {
class GLProgram;
}

// The grey program that the grey state of every framework node sets, and a
// sprite whose onInit greys itself and its children.
class YKSpriteShaderGray : public YKSprite {
public:
    // The process-wide grey program ("gray"); null when it cannot be built.
    static engine::GLProgram* getShader();

    YKSpriteShaderGray() = default;
    // A hook for subclasses; the framework does not call it.
    virtual void onInit() { setGrayEnabled(true, true); }
};
