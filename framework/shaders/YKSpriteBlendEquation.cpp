/*
 * Brackets the sprite's queued drawing with two custom commands, so the blend equation changes
 * when the renderer runs the queue, not while visit walks the nodes. The commands are members, set
 * up afresh on each visit, and their callbacks use this sprite's mode at the time they run.
 */
#include "YKSpriteBlendEquation.h"

#include "engine/base/CreateAutoreleased.h"
#include "engine/renderer/GLState.h"
#include "engine/renderer/Renderer.h"

namespace {
constexpr uint32_t kFuncAdd = 0x8006;             // GL_FUNC_ADD
constexpr uint32_t kFuncSubtract = 0x800A;        // GL_FUNC_SUBTRACT
constexpr uint32_t kFuncReverseSubtract = 0x800B; // GL_FUNC_REVERSE_SUBTRACT
} // namespace

YKSpriteBlendEquation* YKSpriteBlendEquation::create(const char* file) {
    return engine::createAutoreleased<YKSpriteBlendEquation>(
        [&](YKSpriteBlendEquation& sprite) { return sprite.initWithFile(file, true); });
}

void YKSpriteBlendEquation::visit(engine::Renderer* renderer, const engine::Mat4& parentTransform,
                                  uint32_t parentFlags) {
    _beforeVisitCommand.init(getGlobalZOrder());
    _beforeVisitCommand.func = [this] { onBeforeVisitScissor(); };
    renderer->addCommand(&_beforeVisitCommand);
    YKSprite::visit(renderer, parentTransform, parentFlags);
    _afterVisitCommand.init(getGlobalZOrder());
    _afterVisitCommand.func = [this] { onAfterVisitScissor(); };
    renderer->addCommand(&_afterVisitCommand);
}

void YKSpriteBlendEquation::onBeforeVisitScissor() {
    if (_mode == MODE_SUBTRACT) engine::gl::blendEquation(kFuncSubtract);
    // Subtract computes source minus destination; reverse subtract computes destination minus
    // source, which darkens what is already drawn.
    if (_mode == MODE_REVERSE_SUBTRACT) engine::gl::blendEquation(kFuncReverseSubtract);
}

void YKSpriteBlendEquation::onAfterVisitScissor() {
    // The equation is global GL state, so later drawing would inherit it without this reset.
    if (_mode != MODE_ADD) engine::gl::blendEquation(kFuncAdd);
}
