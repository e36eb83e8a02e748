/*
 * Builds a tutorial overlay from three parts: a dark mask with two cut-outs drawn into a texture,
 * a looping ring and finger hint, and a touch filter. init makes the mask first, because the
 * finger takes its position from the piece's hole. After that update redraws the texture, while
 * resetRender is what places the holes, ring and marker again. playNoviceAction starts the hint
 * loop, and the two onBlockLayer calls hide and restart it.
 */
#include "GuideLayer.h"

#include "Classes/board/BlockLayer.h"
#include "Classes/stats/PUtils.h"
#include "framework/base/YKTouchEvent.h"
#include "engine/actions/ColorActions.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/TransformActions.h"
#include "engine/base/CreateAutoreleased.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/nodes/RenderTexture.h"
#include "engine/scene/LayerColor.h"

using namespace engine;

namespace {
// GL blend factors.
constexpr unsigned int GL_ZERO_FACTOR = 0;
constexpr unsigned int GL_ONE_FACTOR = 1;
constexpr unsigned int GL_ONE_MINUS_SRC_ALPHA_FACTOR = 771;

const Vec2 FINGER_OFFSET(80.0f, -90.0f);
constexpr float RING_HIDDEN_SCALE = 0.01f;
constexpr float FINGER_REST_SCALE = 0.8f;
constexpr float SHOWN_SCALE = 0.7f;
} // namespace

GuideLayer* GuideLayer::create(BlockLayer* piece, const Vec2& targetWorld) {
    return engine::createAutoreleased<GuideLayer>([&](GuideLayer& layer) { return layer.init(piece, targetWorld); });
}

bool GuideLayer::init(BlockLayer* tutorialPiece, const Vec2& targetWorld) {
    if (!tutorialPiece) {
        log(LOG_ERROR, "YKUtils", "%s: %s", "GuideLayer", "no tutorial piece");
        return false;
    }
    if (!YKLayer::init()) return false;
    piece = tutorialPiece;
    target = targetWorld;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setIgnoreAnchorPointForPosition(false);
    noClickMoveEffect();
    setContentSize(Size(WIDTH, HEIGHT));
    setClickAble(true);
    setTouchSwallowsTouches(true);
    setCustomizeTouchRect(Rect(0.0f, 0.0f, WIDTH, HEIGHT));
    initMask();
    // initMask returns nothing, so a null texture is its failure signal. It also means pieceHole
    // was not made, and initFinger would dereference it.
    if (!maskTexture) return false;
    initFinger();
    scheduleUpdate();
    return true;
}

// Used for both the target hole and the target marker, so the two stay turned alike: 0 degrees
// until step 1 is recorded as completed, 90 after that.
float GuideLayer::stepRotation() const {
    // Step two turns the target by a quarter.
    return PUtils::isNoviceCompleted(1) ? 90.0f : 0.0f;
}

void GuideLayer::initMask() {
    const Size size = getContentSize();
    const Vec2 centre(size.width / 2.0f, size.height / 2.0f);

    maskLayer = LayerColor::create(Color4B(0, 0, 0, 150), WIDTH, HEIGHT);
    maskLayer->setAnchorPoint(Vec2(0.5f, 0.5f));
    maskLayer->setIgnoreAnchorPointForPosition(false);
    maskLayer->setPosition(centre);
    maskLayer->setVisible(false);
    addChild(maskLayer);

    maskTexture =
        RenderTexture::create(static_cast<int>(WIDTH), static_cast<int>(HEIGHT), RenderTexture::PixelFormat::RGBA8888);
    if (!maskTexture) {
        log(LOG_ERROR, "YKUtils", "%s: %s", "GuideLayer", "mask texture not created");
        return;
    }
    maskTexture->setPosition(centre);
    maskTexture->setAnchorPoint(Vec2(0.5f, 0.5f));
    maskTexture->setIgnoreAnchorPointForPosition(false);
    addChild(maskTexture);

    const char* holeFile = "game/icon_common/masker_novice_03.png";
    if (!FileUtils::getInstance()->fullPathForFilename(holeFile).empty()) pieceHole = Sprite::create(holeFile);
    // Reached both when the path does not resolve and when the sprite could not be made from it.
    // The empty sprite keeps later calls on pieceHole valid, and holeIsPiece switches
    // doEventTouchAble to the piece's own rectangle.
    if (!pieceHole) {
        // Without its picture the hole is the piece's own rectangle, so the
        // piece can still be picked up.
        log(LOG_ERROR, "YKUtils", "%s: %s", "GuideLayer", "piece hole picture missing: the piece is the hole");
        holeIsPiece = true;
        pieceHole = Sprite::create();
    }
    // Anchored at the middle of its bottom edge, because the piece's world position is treated as
    // its bottom too: ringStartInLayer goes up half a height from that point to reach the middle.
    pieceHole->setAnchorPoint(Vec2(0.5f, 0.0f));
    pieceHole->setIgnoreAnchorPointForPosition(false);
    // Stays hidden in the normal drawing of the scene. visitNode shows it just for the pass into
    // the texture.
    pieceHole->setVisible(false);
    pieceHole->setPosition(convertToNodeSpace(piece->getPositionWorld()));
    pieceHole->setScale(piece->getScale());
    addChild(pieceHole);

    targetHole = YKSprite::spriteWithFile("game/icon_common/masker_novice_04.png");
    if (!targetHole) targetHole = YKSprite::create();
    targetHole->setVisible(false);
    targetHole->setPosition(convertToNodeSpace(target));
    targetHole->setRotation(stepRotation());
    addChild(targetHole);

    // The dark layer replaces what is in the texture; the holes cut their
    // shapes out of its alpha.
    maskLayer->setBlendFunc(BlendFunc{GL_ONE_FACTOR, GL_ZERO_FACTOR});
    // The result is old * (1 - hole alpha). The mask's alpha is 150/255, about 0.59: an opaque
    // hole pixel leaves 0, a half transparent one about 0.29, and a clear one leaves the mask as
    // it was.
    const BlendFunc cut{GL_ZERO_FACTOR, GL_ONE_MINUS_SRC_ALPHA_FACTOR};
    pieceHole->setBlendFunc(cut);
    targetHole->setBlendFunc(cut);

    renderCircle();
}

// The order of the visits matters: the mask layer overwrites whatever lies under it, so a hole
// drawn before it would be covered again.
void GuideLayer::renderCircle() {
    if (!maskTexture) return;
    maskTexture->beginWithClear(0.0f, 0.0f, 0.0f, 0.0f);
    visitNode(maskLayer);
    visitNode(pieceHole);
    visitNode(targetHole);
    maskTexture->end();
    maskTexture->renderQueuedCommands();
}

// Leaves the node hidden whatever its state was before, so it suits only nodes that are never
// shown directly.
void GuideLayer::visitNode(Node* node) {
    if (!node) return;
    node->setVisible(true);
    node->visit();
    node->setVisible(false);
}

void GuideLayer::initFinger() {
    finger = YKSprite::spriteWithFile("game/icon_common/item_tapfinger.png");
    if (!finger) finger = YKSprite::create();
    finger->setPosition(pieceHole->getPosition());
    finger->setVisible(false);
    addChild(finger, 1000);

    ring = YKSprite::spriteWithFile("game/icon_common/masker_novice_01.png");
    if (!ring) ring = YKSprite::create();
    ring->setScale(RING_HIDDEN_SCALE);
    addChild(ring, 900);
    // Ties the finger to the ring, so playNoviceAction moves only the ring. The finger has the
    // higher z order, 1000 against 900, and is drawn over it.
    finger->followNode(ring, FINGER_OFFSET);

    targetMarker = YKSprite::spriteWithFile("game/icon_common/masker_novice_02.png");
    if (!targetMarker) targetMarker = YKSprite::create();
    targetMarker->setPosition(convertToNodeSpace(target));
    // Hidden by opacity and not by visibility, because the loop shows and hides the marker with
    // fades.
    targetMarker->setOpacity(0);
    targetMarker->setRotation(stepRotation());
    addChild(targetMarker, 950);
}

// True means this layer takes the touch; false lets it go on to the piece. Without an event or a
// hole it takes the touch.
bool GuideLayer::doEventTouchAble(Node* node, YKTouchEvent* event) {
    if (!event || !pieceHole) return true;
    Vec2 world(event->x, event->y);
    // The event's point is taken to be in the space of the node's parent, so it is brought to
    // world space before it is compared with anything.
    if (node && node->getParent()) world = node->getParent()->convertToWorldSpace(world);
    if (holeIsPiece) {
        const Size pieceSize = piece->getContentSize();
        return !Rect(0.0f, 0.0f, pieceSize.width, pieceSize.height).containsPoint(piece->convertToNodeSpace(world));
    }
    // Testing in the hole's own space takes its scale into account. With a 200 wide hole at scale
    // 0.5, a point 60 world units from its left edge becomes 120 and is inside, while one at 110
    // becomes 220 and is outside.
    const Vec2 inHole = pieceHole->convertToNodeSpace(world);
    const Size holeSize = pieceHole->getContentSize();
    return !Rect(0.0f, 0.0f, holeSize.width, holeSize.height).containsPoint(inHole);
}

Vec2 GuideLayer::ringStartInLayer() const {
    const float parentScale = piece->getParent() ? piece->getParent()->getScale() : 1.0f;
    Vec2 world = piece->getPositionWorld();
    // Content size is unscaled, so both the piece's and its parent's scale are applied: height
    // 200, piece scale 0.5 and parent scale 0.8 raise the point by 40. Scales further up the tree
    // are not counted.
    world.y += piece->getContentSize().height / 2.0f * piece->getScale() * parentScale;
    return convertToNodeSpace(world);
}

void GuideLayer::resetRender() {
    pieceHole->setPosition(convertToNodeSpace(piece->getPositionWorld()));
    ring->setPosition(ringStartInLayer());
    const Vec2 targetInLayer = convertToNodeSpace(target);
    targetMarker->setPosition(targetInLayer);
    targetHole->setPosition(targetInLayer);
    // Must follow the ring's placement, since playNoviceAction ends each round at the ring's saved
    // position.
    ring->saveCurrentProperties();
    renderCircle();
}

void GuideLayer::playNoviceAction() {
    ring->setScale(RING_HIDDEN_SCALE);
    ring->setPosition(ringStartInLayer());
    finger->setScale(FINGER_REST_SCALE);
    ring->setVisible(true);
    finger->setVisible(true);

    YKSprite* fingerSprite = finger;
    YKSprite* ringSprite = ring;
    YKSprite* marker = targetMarker;
    auto* showFingerAndRing = CallFunc::create([fingerSprite, ringSprite] {
        fingerSprite->runAction(ScaleTo::create(0.6f, SHOWN_SCALE));
        ringSprite->runAction(ScaleTo::create(0.6f, SHOWN_SCALE));
    });
    auto* fingerFadeIn = CallFunc::create([marker] { marker->runActionFadeIn(0.2f); });
    auto* fingerFadeOut = CallFunc::create([marker] { marker->runAction(FadeTo::create(0.2f, 0)); });
    auto* shrinkFingerAndRing = CallFunc::create([fingerSprite, ringSprite] {
        ringSprite->runAction(ScaleTo::create(0.6f, RING_HIDDEN_SCALE));
        fingerSprite->runAction(ScaleTo::create(0.6f, FINGER_REST_SCALE));
    });
    // One round lasts 3.2 s. The ring grows from 0, travels to the target from 0.5 to 1.3, starts
    // shrinking at 1.7 and is back at 3.2. The scale and fade steps are started by instant
    // callbacks, so they run beside the sequence and add no time. The target point is worked out
    // once, here, so a moved target needs a new call.
    auto* loop =
        Sequence::create(showFingerAndRing, DelayTime::create(0.5f), fingerFadeIn,
                         MoveTo::create(0.8f, convertToNodeSpace(target)), fingerFadeOut, DelayTime::create(0.4f),
                         shrinkFingerAndRing, DelayTime::create(1.0f), MoveTo::create(0.5f, ring->getSavedPosition()));
    auto* forever = RepeatForever::create(loop);
    forever->setTag(LOOP_ACTION_TAG);
    // Stops the loop of an earlier call; otherwise two loops would move the ring at once.
    ring->stopActionByTag(LOOP_ACTION_TAG);
    ring->runAction(forever);
}

// Only hides the pair. The loop goes on running unseen until playNoviceAction replaces it.
void GuideLayer::onBlockLayerTouchAble() {
    ring->setVisible(false);
    finger->setVisible(false);
}

void GuideLayer::onBlockLayerMoveBack() {
    ring->setScale(RING_HIDDEN_SCALE);
    playNoviceAction();
}

void GuideLayer::update(float dt) {
    YKLayer::update(dt);
    renderCircle();
}
