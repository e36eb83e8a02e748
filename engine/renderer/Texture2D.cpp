/*
 * Keeps RGBA pixels in memory and mirrors them to a GL texture. Pixel writes either go straight to
 * GL or set _dirty; getName() is the gate through which upload() runs, and only on the main thread
 * with a current context. _generation records which GL context _name belongs to, so under a newer
 * context the name counts as stale and the next getName() builds a new texture from the pixels
 * still held.
 */
#include "engine/renderer/Texture2D.h"

#include <GLES2/gl2.h>

#include <cstring>

#include "engine/base/Log.h"
#include "engine/base/MainThread.h"
#include "engine/base/StreamingCopy.h"
#include "engine/renderer/GLState.h"
#include "engine/renderer/Image.h"

namespace engine {
namespace {

constexpr const char* kTag = "Texture2D";
constexpr int kMaxSide = 16384;

bool validSize(int w, int h) { return w > 0 && h > 0 && w <= kMaxSide && h <= kMaxSide; }

} // namespace

// A name from an earlier context is dropped without a GL call, since the same number may belong to
// another texture by now. Off the main thread the lambda copies both values, because this object
// is gone when it runs, and compares the generation again as the context may change while it
// waits.
Texture2D::~Texture2D() {
    if (_name == 0 || _generation != gl::contextGeneration()) return;
    if (isMainThread()) {
        gl::deleteTexture(_name);
    } else {
        uint32_t name = _name;
        uint32_t generation = _generation;
        runOnMainThread([name, generation] {
            if (generation == gl::contextGeneration()) gl::deleteTexture(name);
        });
    }
}

bool Texture2D::initWithImage(Image* image) {
    if (!image || image->getDataLen() == 0) {
        log(LOG_ERROR, kTag, "initWithImage: no image data");
        return false;
    }
    return initWithData(image->getData(), image->getWidth(), image->getHeight(), image->hasPremultipliedAlpha());
}

bool Texture2D::initWithData(const void* rgba, int width, int height, bool premultiplied) {
    if (!rgba || !validSize(width, height)) {
        log(LOG_ERROR, kTag, "initWithData: bad size %dx%d", width, height);
        return false;
    }
    const auto* bytes = static_cast<const uint8_t*>(rgba);
    const size_t size = size_t(width) * size_t(height) * 4;
    // The texture's own pixels given again: they stay where they are.
    const bool inPlace = bytes == _pixels.data() && size <= _pixels.size();
    uint8_t* pixels = pixelsToWrite(width, height, premultiplied);
    if (!pixels) return false;
    if (!inPlace) {
        if (readsPixelsSoon()) std::memcpy(pixels, bytes, size);
        else streamingCopy(pixels, bytes, size);
    }
    pixelsWritten();
    return true;
}

uint8_t* Texture2D::pixelsToWrite(int width, int height, bool premultiplied) {
    if (!validSize(width, height)) {
        log(LOG_ERROR, kTag, "pixelsToWrite: bad size %dx%d", width, height);
        return nullptr;
    }
    _width = width;
    _height = height;
    _premultiplied = premultiplied;
    _renderTarget = false;
    _pixels.resizeForOverwrite(size_t(width) * size_t(height) * 4);
    return _pixels.data();
}

// The flag stays set when no upload is possible here, so a later getName() makes up for it.
void Texture2D::pixelsWritten() {
    _dirty = true;
    if (isMainThread()) getName();
}

bool Texture2D::readsPixelsSoon() { return gl::isContextCurrent(); }

// The zeroed pixels go up once to give the target its transparent start; if that cannot happen
// yet, they are kept for a later upload.
bool Texture2D::initAsRenderTarget(int width, int height) {
    if (!validSize(width, height)) {
        log(LOG_ERROR, kTag, "initAsRenderTarget: bad size %dx%d", width, height);
        return false;
    }
    _width = width;
    _height = height;
    _premultiplied = true;
    _renderTarget = true;
    _pixels.resizeForOverwrite(size_t(width) * size_t(height) * 4);
    std::memset(_pixels.data(), 0, _pixels.size());
    _dirty = true;
    // With a context the content now lives on the GPU.
    if (isMainThread() && getName() != 0) _pixels.reset();
    return true;
}

// Updates the memory copy, if there is one, then the GL texture directly when it is current and
// has no full upload pending; otherwise _dirty leaves the change to the next whole upload. In a
// texture 8 wide, x = 3 and y + row = 2 give the byte offset (2 * 8 + 3) * 4 = 76.
bool Texture2D::updateWithData(const void* rgba, int x, int y, int width, int height) {
    if (!rgba || width <= 0 || height <= 0 || x < 0 || y < 0 || x + width > _width || y + height > _height) {
        log(LOG_ERROR, kTag, "updateWithData: rectangle outside the texture");
        return false;
    }
    const auto* src = static_cast<const uint8_t*>(rgba);
    if (!_pixels.empty()) {
        for (int row = 0; row < height; ++row) {
            std::memcpy(&_pixels[(size_t(y + row) * _width + x) * 4], src + size_t(row) * width * 4, size_t(width) * 4);
        }
    }
    if (_name && !_dirty && _generation == gl::contextGeneration() && gl::isContextCurrent() && isMainThread()) {
        gl::bindTexture2D(_name);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, src);
    } else {
        _dirty = true;
    }
    return true;
}

bool Texture2D::updateWithImage(Image* image) {
    if (!image || image->getDataLen() == 0 || !validSize(image->getWidth(), image->getHeight())) {
        log(LOG_ERROR, kTag, "updateWithImage: no image data");
        return false;
    }
    _width = image->getWidth();
    _height = image->getHeight();
    _premultiplied = image->hasPremultipliedAlpha();
    _pixels.resizeForOverwrite(image->getDataLen());
    std::memcpy(_pixels.data(), image->getData(), _pixels.size());
    _dirty = true;
    // getName() is tested before _renderTarget because the call itself does the upload, which
    // ordinary textures need too.
    if (isMainThread() && getName() != 0 && _renderTarget) _pixels.reset();
    return true;
}

void Texture2D::setTexParameters(const TexParams& params) {
    _params = params;
    if (_name && _generation == gl::contextGeneration() && gl::isContextCurrent() && isMainThread()) applyParams();
}

void Texture2D::setAntiAliasTexParameters() { setTexParameters({GL_LINEAR, GL_LINEAR, _params.wrapS, _params.wrapT}); }

void Texture2D::setAliasTexParameters() { setTexParameters({GL_NEAREST, GL_NEAREST, _params.wrapS, _params.wrapT}); }

void Texture2D::applyParams() {
    gl::bindTexture2D(_name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GLint(_params.minFilter));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GLint(_params.magFilter));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GLint(_params.wrapS));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GLint(_params.wrapT));
}

// Returns the name at once when it is current and clean. Off the main thread nothing is uploaded,
// so a dirty texture yields its existing name with the older content, and a stale one yields 0.
uint32_t Texture2D::getName() {
    if (_width <= 0 || !gl::isContextCurrent()) return 0;
    bool stale = _name == 0 || _generation != gl::contextGeneration();
    if (!stale && !_dirty) return _name;
    if (!isMainThread()) return stale ? 0 : _name;
    if (!upload()) return 0;
    return _name;
}

bool Texture2D::upload() {
    if (_name == 0 || _generation != gl::contextGeneration()) {
        GLuint name = 0;
        glGenTextures(1, &name);
        _name = name;
        _generation = gl::contextGeneration();
    }
    gl::bindTexture2D(_name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // A target whose pixels were dropped passes null, which makes GL reserve storage with
    // undefined content.
    const void* data = _pixels.size() == size_t(_width) * size_t(_height) * 4 ? _pixels.data() : nullptr;
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, _width, _height, 0, GL_RGBA, GL_UNSIGNED_BYTE, data);
    // GL's default minifying filter expects mipmaps, and none are made here, so a new texture
    // needs its parameters set before it can be sampled.
    applyParams();
    _dirty = false;
    return true;
}

} // namespace engine
