#include "YKUtils.h"

#include "YKScreenShotStore.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/nodes/ParallaxNode.h"
#include "engine/nodes/RenderTexture.h"
#include "engine/platform/FileUtils.h"
#include "engine/renderer/Image.h"
#include "engine/renderer/Renderer.h"
#include "engine/renderer/TextureCache.h"
#include "engine/scene/Node.h"

// Rendering a node into the kept screenshot, and the screenshot's texture.

namespace {

// What the capture changes on the node, put back afterwards.
struct NodePlacement {
    explicit NodePlacement(engine::Node* n)
        : node(n),
          scaleX(n->getScaleX()),
          scaleY(n->getScaleY()),
          position(n->getPosition()),
          anchor(n->getAnchorPoint()) {}
    void restore() const {
        node->setAnchorPoint(anchor);
        node->setPosition(position);
        node->setScaleX(scaleX);
        node->setScaleY(scaleY);
    }
    engine::Node* node;
    float scaleX;
    float scaleY;
    engine::Vec2 position;
    engine::Vec2 anchor;
};

// Keeps the image and returns its texture from the cache.
engine::Texture2D* keepCaptured(engine::Image* image) {
    if (image == nullptr) {
        engine::log(engine::LOG_ERROR, "YKUtils", "%s: %s", "captureScreen", "cannot read the picture");
        return nullptr;
    }
    yk_screenshot::keepImage(image);
    return engine::TextureCache::getInstance()->addImage(image, yk_screenshot::kTextureKey);
}

} // namespace

engine::Texture2D* YKUtils::captureScreen(engine::Node* node, bool frameSize) {
    return captureScreen(node, engine::Rect(), frameSize);
}

engine::Texture2D* YKUtils::captureScreen(engine::Node* node, const engine::Rect& rect, bool frameSize) {
    engine::Director* director = engine::Director::getInstance();
    engine::GLView* view = director->getOpenGLView();
    if (node == nullptr || (frameSize && view == nullptr)) {
        engine::log(engine::LOG_ERROR, "YKUtils", "%s: %s", "captureScreen", node ? "no GL view" : "no node");
        return nullptr;
    }
    engine::Rect area = rect;
    if (area.size.width == 0) {
        area = engine::Rect(director->getVisibleOrigin(), director->getVisibleSize());
    }
    const NodePlacement placement(node);
    const float pixelX = frameSize ? view->getScaleX() : 1.0f;
    const float pixelY = frameSize ? view->getScaleY() : 1.0f;
    area.size.width *= pixelX;
    area.size.height *= pixelY;
    node->setScaleX(placement.scaleX * pixelX);
    node->setScaleY(placement.scaleY * pixelY);
    node->setAnchorPoint(engine::Vec2(0, 0));
    node->setPosition(-area.origin.x * pixelX, -area.origin.y * pixelY);

    engine::RefPtr<engine::RenderTexture> target(engine::RenderTexture::create(
        int(area.size.width), int(area.size.height), engine::RenderTexture::PixelFormat::RGBA8888,
        engine::RenderTexture::DEPTH24_STENCIL8));
    if (!target) {
        placement.restore();
        engine::log(engine::LOG_ERROR, "YKUtils", "%s: %s", "captureScreen", "no render texture");
        return nullptr;
    }

    // Clipped layers and parallax nodes follow the shifted node.
    s_isCaptureScreen = true;
    s_isCaptureScreenFrameSize = frameSize;
    s_isCaptureScreenOffset = node->getPosition();
    engine::ParallaxNode::setVisitOffset(-node->getPosition());

    target->beginWithClear(0, 0, 0, 0);
    node->visit();
    target->end();
    director->getRenderer()->render();
    placement.restore();

    releaseLastScreenShot();
    engine::RefPtr<engine::Image> image(target->newImage(true));
    target.reset();
    s_isCaptureScreen = false;
    engine::ParallaxNode::setVisitOffset(engine::Vec2(0, 0));
    return keepCaptured(image.get());
}

engine::Texture2D* YKUtils::captureScreenFromRender(engine::RenderTexture* renderTexture) {
    releaseLastScreenShot();
    if (renderTexture == nullptr) {
        engine::log(engine::LOG_ERROR, "YKUtils", "%s: %s", "captureScreenFromRender", "no render texture");
        return nullptr;
    }
    engine::RefPtr<engine::Image> image(renderTexture->newImage(true));
    return keepCaptured(image.get());
}

engine::Texture2D* YKUtils::captureScreenFromFile(const std::string& path) {
    releaseLastScreenShot();
    engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(path);
    if (texture != nullptr) {
        yk_screenshot::keepPath(path);
    }
    return texture;
}

engine::Texture2D* YKUtils::getLastScreenShotTexture() {
    engine::TextureCache* cache = engine::TextureCache::getInstance();
    if (yk_screenshot::keptImage() != nullptr) {
        return cache->getTextureForKey(yk_screenshot::kTextureKey);
    }
    if (!yk_screenshot::keptPath().empty()) {
        return cache->addImage(yk_screenshot::keptPath());
    }
    return nullptr;
}

engine::Image* YKUtils::getLastScreenShotImage() { return yk_screenshot::keptImage(); }

void YKUtils::releaseLastScreenShot() {
    engine::TextureCache* cache = engine::TextureCache::getInstance();
    cache->removeTextureForKey(yk_screenshot::kTextureKey);
    if (!yk_screenshot::keptPath().empty()) {
        cache->removeTextureForKey(engine::FileUtils::getInstance()->fullPathForFilename(yk_screenshot::keptPath()));
    }
    yk_screenshot::forget();
}
