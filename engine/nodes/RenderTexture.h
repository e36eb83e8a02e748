#pragma once

#include <functional>
#include <string>

#include "engine/base/Mat4.h"
#include "engine/base/RefPtr.h"
#include "engine/renderer/CustomCommand.h"
#include "engine/renderer/GroupCommand.h"
#include "engine/renderer/Texture2D.h"
#include "engine/scene/Node.h"

namespace engine {

class Image;
class Sprite;

// An offscreen target: a texture with its own framebuffer, shown through a
// sprite. Between begin() and end(), visited nodes draw into the texture
// with a projection of one unit per pixel, origin bottom-left, and the
// current model-view stack (so a bare visit() places nodes by the stack).
//
// Queue mode (the default) records begin, the nodes' commands and end as a
// group of the renderer's queue, run in order by the next render(). Immediate
// mode binds the framebuffer, viewport and matrices at begin() and draws at
// end(). Reading the content first runs whatever is still queued for it.
class RenderTexture : public Node {
public:
    enum class PixelFormat { RGBA8888 };
    // GL_DEPTH24_STENCIL8 for a depth and stencil buffer, 0 for none.
    static constexpr uint32_t DEPTH24_STENCIL8 = 0x88F0;

    static RenderTexture* create(int width, int height, PixelFormat format = PixelFormat::RGBA8888,
                                 uint32_t depthStencilFormat = 0);
    bool initWithWidthAndHeight(int width, int height, PixelFormat format, uint32_t depthStencilFormat);
    ~RenderTexture() override;

    Sprite* getSprite() const { return _sprite.get(); }
    Texture2D* getTexture() const { return _texture.get(); }

    void setQueueMode(bool queued) { _queued = queued; }
    bool isQueueMode() const { return _queued; }

    void begin();
    void beginWithClear(float r, float g, float b, float a);
    void beginWithClear(float r, float g, float b, float a, float depth, int stencil);
    void end();
    // begin, clear, end.
    void clear(float r, float g, float b, float a);
    // Runs this texture's queued commands now.
    void renderQueuedCommands();

    // The content as an image: row 0 on top with flipImage, else in GL's
    // bottom-up row order. Null (autoreleased otherwise) on failure.
    Image* newImage(bool flipImage = true);
    // The content, row 0 on top.
    bool readInto(Image& image);
    // PNG or JPEG by extension, right way up.
    bool saveToFile(const std::string& path, bool isRGB = false);

    // Replaces the content with the image's rows as given (so an image from
    // newImage(false) restores the content unchanged). The size must match.
    bool replaceContentWithImage(Image* image);
    // Called after the content was replaced from an image.
    void setTextureChangedCallback(std::function<void(Texture2D*)> callback) { _textureChanged = std::move(callback); }

    void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override;

protected:
    friend class Creation;
    RenderTexture() = default;

private:
    bool ensureFramebuffer();
    void bindTarget(); // at draw time: framebuffer, viewport, projection
    void unbindTarget();
    void clearNow(float r, float g, float b, float a, bool depth, float depthValue, int stencil);
    bool readRows(std::vector<unsigned char>& rows); // bottom-up

    int _width = 0;
    int _height = 0;
    uint32_t _depthStencilFormat = 0;
    RefPtr<Texture2D> _texture;
    RefPtr<Sprite> _sprite;
    uint32_t _fbo = 0;
    uint32_t _depthStencil = 0;
    uint32_t _generation = 0;
    int _oldFbo = 0;
    int _oldViewport[4] = {0, 0, 0, 0};

    bool _queued = true;
    bool _begun = false;
    int _groupQueue = -1;       // the render queue of the current or last group
    uint64_t _groupEpoch = 0;   // renderer queue epoch when the group was made
    bool _groupPending = false; // queued group not run yet
    GroupCommand _groupCommand;
    CustomCommand _beginCommand;
    CustomCommand _clearCommand;
    CustomCommand _endCommand;
    float _clear[4] = {0, 0, 0, 0};
    bool _clearDepth = false;
    float _clearDepthValue = 1.f;
    int _clearStencil = 0;
    std::function<void(Texture2D*)> _textureChanged;
};

} // namespace engine
