/*
 * Creates brush sprites and draws them in one of two ways, chosen by
 * YKCanvas::s_useRenderQueueMode. The flag is read at creation, to pick the shader program, and
 * again at every draw, so it should not change during a brush's life. In immediate mode the quad
 * goes straight to OpenGL ES, with no render command queued.
 */
#include "YKPenSprite.h"

#include <GLES2/gl2.h>

#include <cstddef>

#include "YKCanvas.h"
#include "engine/base/CreateAutoreleased.h"
#include "engine/renderer/GLProgram.h"
#include "engine/renderer/GLState.h"
#include "engine/renderer/ProgramCache.h"
#include "engine/renderer/ProgramState.h"

using namespace engine;

YKPenSprite* YKPenSprite::create(const std::string& file) {
    return createAutoreleased<YKPenSprite>([&](YKPenSprite& sprite) {
        if (!sprite.initWithFile(file)) return false;
        sprite.useImmediateProgram();
        return true;
    });
}

YKPenSprite* YKPenSprite::createWithTexture(Texture2D* texture) {
    return createAutoreleased<YKPenSprite>([&](YKPenSprite& sprite) {
        // A null texture is turned down before the sprite sees it.
        if (!texture || !sprite.initWithTexture(texture)) return false;
        sprite.useImmediateProgram();
        return true;
    });
}

void YKPenSprite::useImmediateProgram() {
    // Queued drawing keeps the program that the sprite was initialised with.
    if (YKCanvas::s_useRenderQueueMode) return;
    if (GLProgram* program = ProgramCache::getInstance()->getGLProgram(ProgramCache::TEXTURE_COLOR))
        setGLProgram(program);
}

void YKPenSprite::draw(Renderer* renderer, const Mat4& transform, uint32_t flags) {
    if (YKCanvas::s_useRenderQueueMode) {
        Sprite::draw(renderer, transform, flags);
        return;
    }
    drawNow(transform);
}

void YKPenSprite::drawNow(const Mat4& transform) {
    // Without a texture, an area or a current GL context there is nothing to draw, and the GL
    // calls below need that context.
    if (!_texture || _rect.size.width <= 0 || _rect.size.height <= 0 || !gl::isContextCurrent()) return;
    ProgramState* state = getProgramState();
    if (!state) return;
    state->apply(transform);
    gl::bindTexture2D(_texture->getName());
    gl::blendFunc(_blendFunc.src, _blendFunc.dst);

    static_assert(sizeof(V3F_C4B_T2F) == 24, "brush vertices are 24 bytes apart");
    const auto* base = reinterpret_cast<const unsigned char*>(&_quad);
    constexpr GLsizei stride = sizeof(V3F_C4B_T2F);
    // With no buffer bound, the attribute pointers below are read as addresses in client memory.
    // If a vertex buffer were still bound, GL would take them as offsets into it.
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, base + offsetof(V3F_C4B_T2F, vertices));
    // GL_TRUE scales the colour bytes from 0..255 to 0..1 for the shader.
    glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, base + offsetof(V3F_C4B_T2F, colors));
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, base + offsetof(V3F_C4B_T2F, texCoords));
    // The corners are stored tl, bl, tr, br: a triangle strip as they are.
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}
