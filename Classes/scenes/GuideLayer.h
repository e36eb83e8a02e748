#pragma once

#include "framework/nodes/YKLayer.h"
#include "framework/nodes/YKSprite.h"
#include "engine/base/Vec2.h"

namespace engine {
class LayerColor;
class RenderTexture;
class Sprite;
} // namespace engine
class BlockLayer;

// The overlay of the first two tutorial steps: a dark mask over the layout
// with a hole around the tutorial piece and one at its target on the board,
// a ring and finger travelling from the piece to the target in a loop, and
// a touch filter that lets touches through only inside the piece's hole.
// The mask is redrawn into a render texture every frame so the piece's
// hole follows the piece. The tutorial state owns the placement: it adds the
// layer at half its layout's size and tells it when the piece is picked up
// (onBlockLayerTouchAble) and when it flew back (onBlockLayerMoveBack).
class GuideLayer : public YKLayer {
public:
    static constexpr float WIDTH = 1152.0f;
    static constexpr float HEIGHT = 1663.0f;
    static constexpr int LOOP_ACTION_TAG = 7845;

    // Autoreleased; null when the piece is null or initialisation fails.
    static GuideLayer* create(BlockLayer* piece, const engine::Vec2& targetWorld);

    virtual void initMask();
    // Redraws the mask with its two holes into the mask texture, at once.
    virtual void renderCircle();
    // Makes the node visible, draws it, hides it again.
    virtual void visitNode(engine::Node* node);
    virtual void initFinger();
    // Accepts (and so swallows) only touches outside the piece's hole (the
    // piece's own rectangle when the hole's picture is missing).
    bool doEventTouchAble(engine::Node* node, YKTouchEvent* event) override;
    virtual bool init(BlockLayer* piece, const engine::Vec2& targetWorld);
    virtual void playNoviceAction();
    // Moves the holes, ring and marker to the piece and target again.
    virtual void resetRender();
    // The piece was picked up.
    virtual void onBlockLayerTouchAble();
    // The piece flew back to the tray.
    virtual void onBlockLayerMoveBack();
    void update(float dt) override;

    engine::RenderTexture* getMaskTexture() const { return maskTexture; }
    engine::LayerColor* getMaskLayer() const { return maskLayer; }
    engine::Sprite* getPieceHole() const { return pieceHole; }
    YKSprite* getFinger() const { return finger; }
    YKSprite* getRing() const { return ring; }
    YKSprite* getTargetMarker() const { return targetMarker; }
    YKSprite* getTargetHole() const { return targetHole; }

protected:
    friend class engine::Creation;
    GuideLayer() = default;
    using YKLayer::init;

private:
    // The piece's world position, in this layer, raised by half its shown height.
    engine::Vec2 ringStartInLayer() const;
    float stepRotation() const;

    engine::RenderTexture* maskTexture = nullptr;
    engine::LayerColor* maskLayer = nullptr;
    engine::Sprite* pieceHole = nullptr;
    bool holeIsPiece = false; // the hole's picture is missing
    YKSprite* finger = nullptr;
    YKSprite* ring = nullptr;
    YKSprite* targetMarker = nullptr;
    YKSprite* targetHole = nullptr;
    engine::Vec2 target;
    BlockLayer* piece = nullptr;
};
