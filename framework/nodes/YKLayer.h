#pragma once

#include "YKFrameworkNode.h"
#include "engine/base/Rect.h"
#include "engine/renderer/CustomCommand.h"
#include "engine/scene/Layer.h"

// The framework's layer: an engine layer with the YKBase mixin. It can clip
// itself and everything drawn during its visit to a scissor rectangle (also
// while a screen capture renders), carries a protected node, is touched and
// measured where its framework children are, forwards texture loading and
// texture variants to its framework children, and clones itself deeply.
class YKLayer : public YKFrameworkNode<engine::Layer> {
public:
    // Autoreleased; null when initialisation fails.
    static YKLayer* create();
    bool init() override;

    void visit(engine::Renderer* renderer, const engine::Mat4& parentTransform, uint32_t parentFlags) override;
    using engine::Node::visit;

    // Turns the clip on; rect is in the parent's space when parentSpace,
    // else in the layer's own space.
    void setClipArea(const engine::Rect& rect, bool parentSpace);
    void setClipEnabled(bool enabled) { _clipEnabled = enabled; }
    bool isClipAreaEnabled() const { return _clipEnabled; }
    const engine::Rect& getClipArea() const { return _clipRect; }
    // The box (window pixels) last given to the scissor test on a normal frame.
    const engine::Rect& getScissorBox() const { return _scissorBox; }

    // A subclass may seed the running edges of getContentRectInWorld.
    virtual void initContentRectInWorldEdge(float* minX, float* minY, float* maxX, float* maxY) {}
    // Shows the layer and loads its framework children's textures.
    void loadSpriteTexture(bool async) override;
    // Hides the layer and unloads its framework children's textures.
    void unloadSpriteTexture() override;
    engine::Size getContentScaleSize() override;
    // The union of the framework children's world rectangles, or the
    // layer's own when it has none.
    engine::Rect getContentRectInWorld() override;
    engine::Rect getContentRectInNode() override;
    virtual engine::Rect getSelfRectInWorld();
    virtual engine::Rect getSelfRectInNode();
    YKBase* clone(bool withTouch, bool plainNodes) override;
    // The layer has no texture; its framework children switch theirs.
    void loadSpriteTextureAddSuffix(const char* suffix, const char* text, bool async) override;
    void loadSpriteTextureRemoveSuffix(const char* suffix, bool async) override;

    int getYKInstanceType() const override { return TYPE_LAYER; }

protected:
    friend class engine::Creation;
    YKLayer() = default;

private:
    // Run by the renderer around the visit's commands.
    void onBeforeVisitScissor();
    void onAfterVisitScissor();
    engine::Rect clipBoxInWindow() const;

    bool _clipEnabled = false;
    engine::Rect _clipRect;
    bool _clipInParentSpace = false;
    engine::Rect _scissorBox;
    bool _scissorWasOn = false;
    engine::Rect _previousScissorBox;
    engine::CustomCommand _beforeVisitCommand;
    engine::CustomCommand _afterVisitCommand;
};
