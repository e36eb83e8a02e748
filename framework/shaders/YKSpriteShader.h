#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

#include "YKSpriteBlendEquation.h"
#include "engine/base/RefPtr.h"
#include "engine/renderer/CustomCommand.h"

namespace engine {
class GLProgram;
class ProgramState;
class Texture2D;
} // namespace engine

// A framework sprite drawn with a fragment program chosen by name: compiled
// once per process and shared by every sprite of that name, with uniforms
// of the sprite's own (and an optional mask texture, "u_mask") pushed by a
// command queued right before the sprite's quad. Effects derive from it,
// name their program and give its source; user code constructs one and
// initialises it through any of the sprite's initialisers.
class YKSpriteShader : public YKSpriteBlendEquation {
public:
    // The program cached under name, made from the source on first use; null
    // (nothing cached) when the source does not compile or link.
    static engine::GLProgram* addShader(const char* name, const char* fragmentSource);
    // The cached program, or null; never makes one.
    static engine::GLProgram* getShader(const char* name);

    // Retained; null allowed.
    void setMaskTexture(engine::Texture2D* texture) { _maskTexture = texture; }
    engine::Texture2D* getMaskTexture() const { return _maskTexture.get(); }
    int getMaskLocation() const { return _maskLocation; }

    virtual const char* getShaderFrag() const = 0;
    virtual const char* getShaderName() const = 0;
    // A hook for effects; the framework does not call it.
    virtual void onInit() {}
    // The effect's own uniforms, set at each draw.
    virtual void onDrawBindParameters(engine::ProgramState* state) {}
    // Runs once the program is bound to the sprite.
    virtual void onInitShaderEnded() {}
    // Runs in the renderer right before the sprite's quad.
    virtual void onDraw(const engine::Mat4& transform, uint32_t flags);

    using YKSprite::initWithTexture;
    bool initWithTexture(engine::Texture2D* texture, const engine::Rect& rect, bool rotated) override;
    void draw(engine::Renderer* renderer, const engine::Mat4& transform, uint32_t flags) override;

protected:
    YKSpriteShader() = default;

private:
    // Program by name, one reference each, for the rest of the process.
    static std::unordered_map<std::string, engine::RefPtr<engine::GLProgram>>* s_glProgramCache;

    engine::RefPtr<engine::Texture2D> _maskTexture;
    int _maskLocation = -1;
    engine::CustomCommand _drawCommand;
};
