/*
 * Redirects node drawing into a texture by swapping framebuffer, viewport and projection around a
 * separate render queue. begin() opens that queue, nodes visited afterwards fill it, and end()
 * closes it; bindTarget() and unbindTarget() do the actual swap, either as commands inside the
 * queue or as direct calls. GL objects are made lazily by ensureFramebuffer(), so a node can be
 * set up without a context. Without one, clearing and reading work on the pixels the texture keeps
 * in memory.
 */
#include "engine/nodes/RenderTexture.h"

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>

#include <cstring>
#include <vector>

#include "engine/base/CreateAutoreleased.h"
#include "engine/base/Log.h"
#include "engine/base/MainThread.h"
#include "engine/director/Director.h"
#include "engine/nodes/Sprite.h"
#include "engine/renderer/GLState.h"
#include "engine/renderer/Image.h"
#include "engine/renderer/Renderer.h"

namespace engine {
namespace {

constexpr const char* kTag = "RenderTexture";

// Maps x from 0 to w and y from 0 to h onto the whole target: for 200x100, the point (100, 50)
// lands in the centre. Depths from -1024 to 1024 survive clipping.
Mat4 targetProjection(int w, int h) {
    Mat4 m;
    Mat4::createOrthographicOffCenter(0, float(w), 0, float(h), -1024, 1024, &m);
    return m;
}

} // namespace

RenderTexture* RenderTexture::create(int width, int height, PixelFormat format, uint32_t depthStencilFormat) {
    return createAutoreleased<RenderTexture>(
        [&](RenderTexture& rt) { return rt.initWithWidthAndHeight(width, height, format, depthStencilFormat); });
}

// The format argument is ignored; the code assumes four bytes per pixel throughout. Members are
// assigned only after the texture has been set up, so a refused format or size leaves them
// untouched.
bool RenderTexture::initWithWidthAndHeight(int width, int height, PixelFormat, uint32_t depthStencilFormat) {
    if (!Node::init()) return false;
    if (depthStencilFormat != 0 && depthStencilFormat != DEPTH24_STENCIL8) {
        log(LOG_ERROR, kTag, "unsupported depth-stencil format 0x%x", unsigned(depthStencilFormat));
        return false;
    }
    RefPtr<Texture2D> texture(new Texture2D());
    // Gives up the reference that came with new, which leaves the RefPtr as the owner.
    texture->release();
    if (!texture->initAsRenderTarget(width, height)) return false;
    _width = width;
    _height = height;
    _depthStencilFormat = depthStencilFormat;
    _texture = texture;
    _sprite = Sprite::createWithTexture(texture.get());
    if (!_sprite) return false;
    // GL rows run bottom-up: flip so the picture shows the right way up.
    _sprite->setFlippedY(true);
    // Must follow the sprite's creation, because initWithTexture() picks a blend function from the
    // texture's own premultiplied flag and would overwrite this one.
    _sprite->setBlendFunc(BlendFunc::ALPHA_PREMULTIPLIED);
    // The callbacks capture this and read the members when they run, not when they are queued. A
    // clear therefore uses the colour and depth values stored at execution time.
    _beginCommand.func = [this] { bindTarget(); };
    _clearCommand.func = [this] {
        clearNow(_clear[0], _clear[1], _clear[2], _clear[3], _clearDepth, _clearDepthValue, _clearStencil);
    };
    _endCommand.func = [this] { unbindTarget(); };
    // Without a context or off the main thread this step is put off; bindTarget() and readRows()
    // ask for the framebuffer again.
    if (gl::isContextCurrent() && isMainThread()) ensureFramebuffer();
    return true;
}

RenderTexture::~RenderTexture() {
    // Ids from an earlier context generation died with that context, and the same numbers may now
    // belong to other objects, so they are not deleted.
    if (_generation != gl::contextGeneration() || !gl::isContextCurrent() || !isMainThread()) return;
    if (_fbo) {
        GLuint fbo = _fbo;
        glDeleteFramebuffers(1, &fbo);
    }
    if (_depthStencil) {
        GLuint rb = _depthStencil;
        glDeleteRenderbuffers(1, &rb);
    }
}

// Returns true at once while the framebuffer belongs to the current context generation, and
// otherwise builds a new one. The members change only after the completeness check, so a failed
// attempt can be repeated by the next call. The caller's framebuffer binding is restored either
// way.
bool RenderTexture::ensureFramebuffer() {
    if (!gl::isContextCurrent() || !isMainThread()) return false;
    if (_fbo && _generation == gl::contextGeneration()) return true;
    GLuint texture = _texture->getName();
    if (!texture) return false;
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    GLuint fbo = 0;
    glGenFramebuffers(1, &fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    GLuint rb = 0;
    if (_depthStencilFormat) {
        glGenRenderbuffers(1, &rb);
        glBindRenderbuffer(GL_RENDERBUFFER, rb);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8_OES, _width, _height);
        // One packed renderbuffer serves both attachments, since OpenGL ES 2.0 has no combined
        // depth-stencil attachment point.
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, rb);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, rb);
    }
    GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    if (status == GL_FRAMEBUFFER_COMPLETE) {
        // A fresh target starts transparent.
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(previous));
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        log(LOG_ERROR, kTag, "frame buffer incomplete (0x%x)", unsigned(status));
        glDeleteFramebuffers(1, &fbo);
        if (rb) glDeleteRenderbuffers(1, &rb);
        return false;
    }
    _fbo = fbo;
    _depthStencil = rb;
    _generation = gl::contextGeneration();
    return true;
}

void RenderTexture::bindTarget() {
    _groupPending = false;
    Director* director = Director::getInstance();
    // The projection is pushed before the framebuffer check so that the pop in unbindTarget() has
    // its partner even when no framebuffer can be made.
    director->pushMatrix(MATRIX_STACK_PROJECTION);
    director->loadMatrix(MATRIX_STACK_PROJECTION, targetProjection(_width, _height));
    if (!ensureFramebuffer()) return;
    // Saved at bind time, so unbindTarget() returns to whatever target was active just before,
    // which may be another render texture.
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &_oldFbo);
    glGetIntegerv(GL_VIEWPORT, _oldViewport);
    glBindFramebuffer(GL_FRAMEBUFFER, _fbo);
    glViewport(0, 0, _width, _height);
}

void RenderTexture::unbindTarget() {
    Director::getInstance()->popMatrix(MATRIX_STACK_PROJECTION);
    if (!gl::isContextCurrent() || !_fbo) return;
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(_oldFbo));
    glViewport(_oldViewport[0], _oldViewport[1], _oldViewport[2], _oldViewport[3]);
}

void RenderTexture::clearNow(float r, float g, float b, float a, bool depth, float depthValue, int stencil) {
    if (!gl::isContextCurrent() || !_fbo) {
        // Headless: the in-memory content is cleared instead.
        if (!gl::isContextCurrent() && !_texture->getPixels().empty()) {
            // Casting to size_t first keeps the byte count from overflowing int on large targets.
            std::vector<unsigned char> px(size_t(_width) * _height * 4);
            const unsigned char c[4] = {color_detail::toByte(r * a), color_detail::toByte(g * a),
                                        color_detail::toByte(b * a), color_detail::toByte(a)};
            for (size_t i = 0; i < px.size(); i += 4) std::memcpy(&px[i], c, 4);
            _texture->updateWithData(px.data(), 0, 0, _width, _height);
        }
        return;
    }
    GLbitfield mask = GL_COLOR_BUFFER_BIT;
    glClearColor(r, g, b, a);
    if (depth) {
        // glClear obeys the depth mask, so depth writes must be on for the depth buffer to change.
        // They are switched off again after the clear.
        glDepthMask(GL_TRUE);
        glClearDepthf(depthValue);
        glClearStencil(stencil);
        mask |= GL_DEPTH_BUFFER_BIT | (_depthStencilFormat ? GL_STENCIL_BUFFER_BIT : 0);
    }
    glClear(mask);
    if (depth) glDepthMask(GL_FALSE);
}

void RenderTexture::begin() {
    if (_begun) {
        log(LOG_WARN, kTag, "begin() twice without end()");
        return;
    }
    _begun = true;
    Renderer* renderer = Director::getInstance()->getRenderer();
    _groupCommand.init(getGlobalZOrder(), renderer);
    _groupQueue = _groupCommand.getRenderQueueId();
    _groupEpoch = renderer->getQueueEpoch();
    if (_queued) {
        // The group command goes into the queue that is current now, and only then is the group's
        // own queue pushed. The begin command thus becomes part of the group and runs before the
        // nodes' drawing. In the other order the group would contain itself.
        renderer->addCommand(&_groupCommand);
        renderer->pushGroup(_groupQueue);
        _beginCommand.init(getGlobalZOrder());
        renderer->addCommand(&_beginCommand);
        _groupPending = true;
    } else {
        // Immediate mode binds right away, yet node commands are still collected in the group
        // queue until end() runs them.
        bindTarget();
        renderer->pushGroup(_groupQueue);
    }
}

void RenderTexture::beginWithClear(float r, float g, float b, float a) {
    beginWithClear(r, g, b, a, 1.f, 0);
    _clearDepth = false;
}

void RenderTexture::beginWithClear(float r, float g, float b, float a, float depth, int stencil) {
    begin();
    if (!_begun) return;
    _clear[0] = r;
    _clear[1] = g;
    _clear[2] = b;
    _clear[3] = a;
    _clearDepth = true;
    _clearDepthValue = depth;
    _clearStencil = stencil;
    if (_queued) {
        _clearCommand.init(getGlobalZOrder());
        Director::getInstance()->getRenderer()->addCommand(&_clearCommand);
    } else {
        _clearCommand.execute();
    }
}

void RenderTexture::end() {
    if (!_begun) {
        log(LOG_WARN, kTag, "end() without begin()");
        return;
    }
    _begun = false;
    Renderer* renderer = Director::getInstance()->getRenderer();
    if (_queued) {
        _endCommand.init(getGlobalZOrder());
        // The end command has to be added before popGroup(), or it would land in the enclosing
        // queue instead of closing this group.
        renderer->addCommand(&_endCommand);
        renderer->popGroup();
    } else {
        renderer->popGroup();
        // The queue is drawn while the target is still bound; unbinding first would send the
        // drawing to the previous framebuffer.
        renderer->renderQueue(_groupQueue);
        unbindTarget();
    }
}

void RenderTexture::clear(float r, float g, float b, float a) {
    beginWithClear(r, g, b, a);
    end();
}

void RenderTexture::renderQueuedCommands() {
    Renderer* renderer = Director::getInstance()->getRenderer();
    // Does nothing if the group has already run, is still being recorded, or was made in an
    // earlier queue epoch, when its queue id no longer refers to this group's commands.
    if (!_groupPending || _begun || renderer->getQueueEpoch() != _groupEpoch) return;
    renderer->renderQueue(_groupQueue);
    _groupPending = false;
}

bool RenderTexture::readRows(std::vector<unsigned char>& rows) {
    renderQueuedCommands();
    rows.assign(size_t(_width) * _height * 4, 0);
    if (gl::isContextCurrent() && ensureFramebuffer()) {
        GLint previous = 0;
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
        glBindFramebuffer(GL_FRAMEBUFFER, _fbo);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, _width, _height, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
        glBindFramebuffer(GL_FRAMEBUFFER, GLuint(previous));
        return true;
    }
    // Headless: the in-memory texture holds the rows in the same order.
    const auto& px = _texture->getPixels();
    // The sizes differ when the texture holds no pixels in memory, for instance; the read then
    // fails rather than returning blank rows.
    if (px.size() != rows.size()) return false;
    rows.assign(px.begin(), px.end());
    return true;
}

Image* RenderTexture::newImage(bool flipImage) {
    std::vector<unsigned char> rows;
    if (!readRows(rows)) return nullptr;
    size_t stride = size_t(_width) * 4;
    if (flipImage) {
        std::vector<unsigned char> flipped(rows.size());
        // Rows arrive bottom-up, so they are copied in reverse: with a height of 3, row 0 takes
        // source row 2 and row 2 takes source row 0.
        for (int y = 0; y < _height; ++y)
            std::memcpy(&flipped[size_t(y) * stride], &rows[size_t(_height - 1 - y) * stride], stride);
        rows.swap(flipped);
    }
    return createAutoreleased<Image>(
        [&](Image& image) { return image.initWithRawData(rows.data(), rows.size(), _width, _height, 8, true); });
}

bool RenderTexture::readInto(Image& image) {
    Image* read = newImage(true);
    if (!read) return false;
    // The temporary image is autoreleased, so its contents can be moved out and the emptied object
    // left to the pool.
    image = std::move(*read);
    return true;
}

bool RenderTexture::saveToFile(const std::string& path, bool isRGB) {
    Image image;
    return readInto(image) && image.saveToFile(path, isRGB);
}

bool RenderTexture::replaceContentWithImage(Image* image) {
    if (!image || image->getWidth() != _width || image->getHeight() != _height) {
        log(LOG_ERROR, kTag, "replacement image must be %dx%d", _width, _height);
        return false;
    }
    // Pending drawing has to run first, or it would later paint over the new content.
    renderQueuedCommands();
    if (!_texture->updateWithImage(image)) return false;
    _texture->setPremultipliedAlpha(true);
    if (gl::isContextCurrent()) _texture->getName(); // uploads now, before later draws
    // Called last, when the texture already holds the new rows and its premultiplied flag is set.
    if (_textureChanged) _textureChanged(_texture.get());
    return true;
}

void RenderTexture::draw(Renderer* renderer, const Mat4& transform, uint32_t flags) {
    // The sprite is not a child node, so it is visited here with this node's transform.
    if (_sprite) _sprite->visit(renderer, transform, flags);
}

} // namespace engine
