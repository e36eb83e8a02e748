/*
 * Builds a new node that looks like a given one by finding out its kind and reading back what it
 * draws with. copyPlainNode picks the helper by dynamic_cast, and the helpers only read from the
 * source. Callers must expect null for an unsupported kind, a null node or a failed creation.
 */
#include "YKPlainNodeCopy.h"

#include "engine/nodes/NineSliceSprite.h"
#include "engine/nodes/Sprite.h"
#include "engine/scene/LayerColor.h"

namespace {

// A sprite without a texture gives an empty sprite, not null.
engine::Node* copySprite(engine::Sprite* sprite) {
    engine::Sprite* copy =
        sprite->getTexture() ? engine::Sprite::createWithTexture(sprite->getTexture()) : engine::Sprite::create();
    if (copy) copy->setBlendFunc(sprite->getBlendFunc());
    return copy;
}

engine::Node* copyGradient(engine::LayerGradient* layer) {
    engine::LayerGradient* copy = engine::LayerGradient::create();
    if (!copy) return nullptr;
    copy->setContentSize(layer->getContentSize());
    // The plain create() knows nothing of the source, so both end colours, their opacities and the
    // direction are carried over one by one.
    copy->setStartColor(layer->getStartColor());
    copy->setEndColor(layer->getEndColor());
    copy->setStartOpacity(layer->getStartOpacity());
    copy->setEndOpacity(layer->getEndOpacity());
    copy->setVector(layer->getVector());
    return copy;
}

engine::Node* copyColorLayer(engine::LayerColor* layer) {
    const engine::Color3B& c = layer->getColor();
    const engine::Size& size = layer->getContentSize();
    // The layer's opacity becomes the alpha: red at opacity 128 is passed as (255, 0, 0, 128).
    return engine::LayerColor::create(engine::Color4B(c.r, c.g, c.b, layer->getOpacity()), size.width, size.height);
}

// Made from a sprite over the whole texture, as the picture is rebuilt from it.
engine::Node* copyNineSlice(engine::NineSliceSprite* nine) {
    engine::NineSliceSprite* copy = engine::NineSliceSprite::create();
    if (!copy) return nullptr;
    // Without a texture the copy has no picture but still takes the size and mode below.
    if (engine::Texture2D* texture = nine->getTexture()) {
        engine::Sprite* sprite = engine::Sprite::createWithTexture(texture);
        if (!sprite || !copy->initWithSprite(sprite, nine->getCapInsets())) return nullptr;
    }
    // Set after initWithSprite, so the source's size has the last word over the sprite's.
    copy->setContentSize(nine->getContentSize());
    copy->setScale9Enabled(nine->isScale9Enabled());
    return copy;
}

} // namespace

engine::Node* copyPlainNode(engine::Node* node) {
    // Most derived kinds first: a gradient is also a colour layer.
    if (auto* gradient = dynamic_cast<engine::LayerGradient*>(node)) return copyGradient(gradient);
    if (auto* layer = dynamic_cast<engine::LayerColor*>(node)) return copyColorLayer(layer);
    if (auto* sprite = dynamic_cast<engine::Sprite*>(node)) return copySprite(sprite);
    if (auto* nine = dynamic_cast<engine::NineSliceSprite*>(node)) return copyNineSlice(nine);
    return nullptr;
}
