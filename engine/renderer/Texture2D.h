#pragma once

#include <cstdint>

#include "engine/base/Ref.h"
#include "engine/base/Size.h"
#include "engine/renderer/PixelBuffer.h"

namespace engine {

class Image;

// An RGBA8888 texture. The pixels are kept in memory and uploaded to GL on
// first use on the main thread with a context, so everything but drawing
// works headless. Render-target textures hold their content on the GPU when
// a context exists. Releasing the last reference on a worker thread defers the
// GL delete to the main thread.
class Texture2D : public Ref {
public:
    // Raw GL enums (GL_LINEAR = 0x2601, GL_NEAREST = 0x2600, GL_CLAMP_TO_EDGE = 0x812F...).
    struct TexParams {
        uint32_t minFilter;
        uint32_t magFilter;
        uint32_t wrapS;
        uint32_t wrapT;
    };

    Texture2D() = default;
    ~Texture2D() override;

    // Copies the image's pixels; the premultiplied flag follows the image.
    bool initWithImage(Image* image);
    // `rgba` holds width * height * 4 bytes, row 0 first.
    bool initWithData(const void* rgba, int width, int height, bool premultiplied);
    // As initWithData for a picture painted straight into the texture's own
    // memory, which saves copying it: returns width * height * 4 bytes of
    // unknown value for the caller to overwrite completely, then
    // pixelsWritten() uploads them; null (one log line) for a bad size.
    uint8_t* pixelsToWrite(int width, int height, bool premultiplied);
    void pixelsWritten();
    // Whether pixels given now are read soon (uploaded at once); when not,
    // they are better written past the cache.
    static bool readsPixelsSoon();
    // An empty (transparent) target for a framebuffer.
    bool initAsRenderTarget(int width, int height);

    // Replaces a sub-rectangle (rows of w * 4 bytes, unpack alignment 1).
    bool updateWithData(const void* rgba, int x, int y, int width, int height);
    // Replaces the whole content in place, rows as given; the size follows the image.
    bool updateWithImage(Image* image);

    int getPixelsWide() const { return _width; }
    int getPixelsHigh() const { return _height; }
    Size getContentSize() const { return Size(float(_width), float(_height)); }
    Size getContentSizeInPixels() const { return getContentSize(); }

    bool hasPremultipliedAlpha() const { return _premultiplied; }
    void setPremultipliedAlpha(bool premultiplied) { _premultiplied = premultiplied; }

    void setTexParameters(const TexParams& params);
    const TexParams& getTexParameters() const { return _params; }
    void setAntiAliasTexParameters();
    void setAliasTexParameters();

    // The GL name, creating and uploading the texture when needed; 0 without
    // a context or off the main thread before the first upload.
    uint32_t getName();
    bool isRenderTarget() const { return _renderTarget; }

    // The in-memory pixels (width * height * 4); empty for a render target
    // whose content lives on the GPU.
    const PixelBuffer& getPixels() const { return _pixels; }

private:
    bool upload();
    void applyParams();

    int _width = 0;
    int _height = 0;
    bool _premultiplied = false;
    bool _renderTarget = false;
    bool _dirty = true;
    TexParams _params{0x2601, 0x2601, 0x812F, 0x812F};
    uint32_t _name = 0;
    uint32_t _generation = 0;
    PixelBuffer _pixels;
};

} // namespace engine
