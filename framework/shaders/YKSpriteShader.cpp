#include "YKSpriteShader.h"

#include "engine/base/Log.h"
#include "engine/renderer/GLProgram.h"
#include "engine/renderer/ProgramState.h"
#include "engine/renderer/Renderer.h"
#include "engine/renderer/Shaders.h"
#include "engine/renderer/Texture2D.h"

std::unordered_map<std::string, engine::RefPtr<engine::GLProgram>>* YKSpriteShader::s_glProgramCache = nullptr;

engine::GLProgram* YKSpriteShader::addShader(const char* name, const char* fragmentSource) {
    if (!name || !fragmentSource) return nullptr;
    if (!s_glProgramCache) s_glProgramCache = new std::unordered_map<std::string, engine::RefPtr<engine::GLProgram>>();
    auto found = s_glProgramCache->find(name);
    if (found != s_glProgramCache->end()) {
        // A program whose build failed once it had a context is no working
        // program: it is dropped and made again from the source given now.
        if (found->second->isUsable()) return found->second.get();
        s_glProgramCache->erase(found);
    }
    engine::GLProgram* program =
        engine::GLProgram::createWithByteArrays(engine::shaders::textureColorNoMvpVert, fragmentSource);
    if (!program || !program->isUsable()) {
        engine::log(engine::LOG_ERROR, "YKSpriteShader", "shader %s does not compile or link", name);
        return nullptr;
    }
    (*s_glProgramCache)[name] = program;
    return program;
}

engine::GLProgram* YKSpriteShader::getShader(const char* name) {
    if (!s_glProgramCache || !name) return nullptr;
    auto found = s_glProgramCache->find(name);
    if (found == s_glProgramCache->end() || !found->second->isUsable()) return nullptr;
    return found->second.get();
}

bool YKSpriteShader::initWithTexture(engine::Texture2D* texture, const engine::Rect& rect, bool rotated) {
    if (!YKSprite::initWithTexture(texture, rect, rotated)) return false;
    engine::GLProgram* program = addShader(getShaderName(), getShaderFrag());
    _maskLocation = -1;
    // Without its program the sprite draws plainly.
    if (!program) return true;
    _maskLocation = program->getUniformLocation("u_mask");
    // A state of its own, so the effect's uniforms belong to this sprite.
    setProgramState(engine::ProgramState::create(program));
    onInitShaderEnded();
    return true;
}

void YKSpriteShader::draw(engine::Renderer* renderer, const engine::Mat4& transform, uint32_t flags) {
    if (!renderer) return;
    _drawCommand.init(getGlobalZOrder());
    _drawCommand.func = [this, transform, flags] { onDraw(transform, flags); };
    renderer->addCommand(&_drawCommand);
    YKSprite::draw(renderer, transform, flags);
}

void YKSpriteShader::onDraw(const engine::Mat4& transform, uint32_t flags) {
    // The quad that follows applies the state, with the values set here.
    engine::ProgramState* state = getProgramState();
    if (!state) return;
    if (_maskTexture && _maskLocation != -1) state->setUniformTexture(_maskLocation, _maskTexture.get());
    onDrawBindParameters(state);
}
