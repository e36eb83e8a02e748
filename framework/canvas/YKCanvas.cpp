/*
 * Keeps a drawing in a render texture and lets a pen, sprites or whole copies be drawn into it. A
 * drawing pass is beginDraw, pen calls, then endDraw; beginDraw picks the texture and endDraw
 * closes it. Continuous lines may go to a hidden temporary layer instead of the picture, and a
 * double pen uses two more layers that endDraw combines there. A shared static flag decides
 * whether passes are queued, and renderNow runs what is queued. Resizing rebuilds the textures and
 * redraws the old picture into the new one.
 */
#include "YKCanvas.h"

#include "YKPen.h"
#include "YKPenDouble.h"
#include "bridge/YKUtils.h"
#include "engine/base/CreateAutoreleased.h"
#include "engine/base/RefPtr.h"
#include "engine/nodes/RenderTexture.h"
#include "engine/nodes/Sprite.h"
#include "engine/renderer/Image.h"

using namespace engine;

// The sizes are cut to whole pixels, so 100.9 gives 100. The textures are made by setCanvasSize,
// after init has succeeded.
YKCanvas* YKCanvas::create(float width, float height) {
    return createAutoreleased<YKCanvas>([&](YKCanvas& canvas) {
        if (!canvas.init()) return false;
        canvas.setCanvasSize(int(width), int(height));
        return true;
    });
}

bool YKCanvas::init() {
    if (!YKLayer::init()) return false;
    YKUtils::randomize();
    return true;
}

YKCanvas::~YKCanvas() { dropUndoImages(); }

void YKCanvas::onEnter() {
    YKLayer::onEnter();
    addTouchEventListener(true, false);
}

// The stroke is finished while the canvas is still on stage and its listener still registered; the
// base class leaves last.
void YKCanvas::onExit() {
    // A stroke under way ends here: its touch will not come back to us.
    finishTouchStroke(nullptr);
    removeTouchEventListener();
    YKLayer::onExit();
}

// ---- Render textures -------------------------------------------------------

void YKCanvas::setCanvasSize(int width, int height) {
    // The same size again returns early, which keeps the temporary layer and the touch rectangle
    // as they are.
    if (width == _width && height == _height) return;
    _width = width;
    _height = height;
    // A new size resets the touch rectangle to the whole canvas, so a custom one has to be set
    // afterwards, as clone does.
    _touchRect = Rect(0, 0, float(width), float(height));
    setContentSize(Size(float(width), float(height)));
    recreateRender(true);
}

Sprite* YKCanvas::getCanvasSprite() const { return _render ? _render->getSprite() : nullptr; }

// Null is accepted, so callers need not check whether a layer exists. The static flag applies only
// to the clear itself; queue mode is switched back on afterwards.
void YKCanvas::clearRender(RenderTexture* render, float r, float g, float b, float a) {
    if (!render) return;
    render->setQueueMode(s_useRenderQueueMode);
    render->clear(r, g, b, a);
    render->setQueueMode(true);
    // A render texture keeps one queued pass: run it before the next begins.
    render->renderQueuedCommands();
}

// Every layer has the canvas size and is centred on it, so their pixels line up. The halves are
// whole numbers: a width of 101 centres at 50. Null when the texture cannot be made.
RenderTexture* YKCanvas::createRender(int z, bool visible) {
    RenderTexture* render = RenderTexture::create(_width, _height);
    if (!render) return nullptr;
    render->getTexture()->setAntiAliasTexParameters();
    clearRender(render, 0, 0, 0, 0);
    render->setIgnoreAnchorPointForPosition(false);
    render->setAnchorPoint(Vec2(0.5f, 0.5f));
    render->setPosition(Vec2(float(_width / 2), float(_height / 2)));
    render->setVisible(visible);
    addChild(render, z);
    return render;
}

void YKCanvas::recreateRender(bool flip) {
    // Holding a reference keeps the old texture alive after its render texture is removed, since
    // it is still to be drawn into the new one.
    RefPtr<Texture2D> old(_render ? _render->getTexture() : nullptr);
    if (_render) removeChild(_render, true);
    _render = createRender(0, true);
    if (_render && old) {
        Sprite* sprite = Sprite::createWithTexture(old.get());
        if (sprite) {
            // The old picture is centred and not scaled: going from 100 to 200 wide puts it at 50
            // to 150, and going smaller crops it on both sides.
            sprite->setPosition(Vec2(float(_width / 2), float(_height / 2)));
            // A render texture's content is stored upside down, so a sprite made from it is
            // mirrored vertically to come out upright.
            if (flip) sprite->setScaleY(-1.f);
            beginRenderVisit();
            sprite->visit();
            endRenderVisit();
            // The pass runs now, while old still holds the texture that the sprite draws from.
            renderNow();
        }
    }
    recreateTempRender();
}

void YKCanvas::recreateTempRender() {
    if (_tempRender) removeChild(_tempRender, true);
    // Hidden at z 10: above the picture at 0 and below the pen layers at 98 and 99.
    _tempRender = createRender(10, false);
}

void YKCanvas::recreatePenRender() {
    if (_penRender) removeChild(_penRender, true);
    if (_innerPenRender) removeChild(_innerPenRender, true);
    _penRender = createRender(98, false);
    _innerPenRender = createRender(99, false);
}

void YKCanvas::renderNow() {
    // Sources come before the layers they are drawn into: endDraw draws the two pen layers into
    // the temporary one, so their passes have to run first.
    for (RenderTexture* render : {_penRender, _innerPenRender, _tempRender, _render})
        if (render) render->renderQueuedCommands();
}

// Pairs with endRenderVisit; both do nothing without a picture, so the pair stays balanced.
void YKCanvas::beginRenderVisit() {
    if (!_render) return;
    _render->setQueueMode(s_useRenderQueueMode);
    _render->begin();
}

void YKCanvas::endRenderVisit() {
    if (!_render) return;
    _render->end();
    _render->setQueueMode(true);
}

// ---- Pen and code drawing --------------------------------------------------

void YKCanvas::setPen(YKPen* pen) {
    // Setting the same pen again must return early, because removing it with cleanup could destroy
    // it before it is added back. Null just takes the pen off.
    if (pen == _pen) return;
    if (_pen) removeChild(_pen, true);
    _pen = pen;
    if (_pen) addChild(_pen, 100);
}

bool YKCanvas::doublePenLine() const {
    return _pen && _pen->isDoublePen() && _pen->isDrawContinuousLine() && _penRender && _innerPenRender;
}

// False means that no pass was opened because the pen or the picture is missing. After true,
// endDraw has to follow to close the pass.
bool YKCanvas::beginDraw() {
    if (!_pen || !_render) return false;
    if (doublePenLine()) {
        // The double pen opens its own layers.
        _penRender->setVisible(true);
        _innerPenRender->setVisible(true);
        return true;
    }
    // A continuous line goes to the temporary layer in preview or smooth mode, leaving the picture
    // unchanged for now; anything else is drawn straight into the picture.
    RenderTexture* target =
        (_previewOnly || _smooth) && _pen->isDrawContinuousLine() && _tempRender ? _tempRender : _render;
    target->setQueueMode(s_useRenderQueueMode);
    target->begin();
    // Remembered so that endDraw closes the very texture opened here, even if the preview or
    // smooth setting changes in between.
    _passTarget = target;
    return true;
}

bool YKCanvas::beginDrawWithClear(float r, float g, float b, float a) {
    // The clear is a pass of its own on the picture, so it has to be complete before beginDraw
    // opens the next one.
    clear(r, g, b, a);
    return beginDraw();
}

void YKCanvas::endDraw() {
    if (!_pen) return;
    if (doublePenLine()) {
        // The pen layers must be finished before they are drawn into the temporary layer. That
        // layer is emptied first, and the inner line is visited second so that it lies on top of
        // the outer one.
        _penRender->renderQueuedCommands();
        _innerPenRender->renderQueuedCommands();
        clearRender(_tempRender, 0, 0, 0, 0);
        _tempRender->setQueueMode(s_useRenderQueueMode);
        _tempRender->begin();
        _penRender->visit();
        _innerPenRender->visit();
        _tempRender->end();
        _tempRender->setQueueMode(true);
        // Hidden only after the visits above, because visiting an invisible node draws nothing.
        _penRender->setVisible(false);
        _innerPenRender->setVisible(false);
    } else if (_passTarget) {
        _passTarget->end();
        _passTarget->setQueueMode(true);
        _passTarget = nullptr;
    }
    if (s_useRenderQueueMode) {
        renderNow();
        _pen->resetBatchIndex();
    }
}

void YKCanvas::drawLine(const Vec2& a, const Vec2& b) {
    if (_pen) _pen->drawLine(a, b);
}

void YKCanvas::drawBezier(const Vec2& p0, const Vec2& p1, const Vec2& p2, const Vec2& p3) {
    if (_pen) _pen->drawBezier(p0, p1, p2, p3);
}

void YKCanvas::drawSmoothLine(const std::vector<Vec2>& points, float tension) {
    if (_pen) _pen->drawSmoothLine(points, tension);
}

// Stamps the node into the picture in a pass of its own, so it does not belong between beginDraw
// and endDraw. The node keeps the new position afterwards. Running the pass before returning means
// later changes to the node do not alter the stamp.
void YKCanvas::drawSprite(Node* sprite, const Vec2& position) {
    if (!sprite || !_render) return;
    sprite->setPosition(position);
    beginRenderVisit();
    sprite->visit();
    endRenderVisit();
    renderNow();
}

// ---- Clearing ----------------------------------------------------------------

void YKCanvas::clear(float r, float g, float b, float a) {
    // Passes still queued run first, so that they cannot draw over the cleared picture later.
    if (!s_useRenderQueueMode) renderNow();
    clearRender(_render, r, g, b, a);
}

// An empty list brings back fully random colours in clearWithRandomColor.
void YKCanvas::setRandomCanvasColorArray(const std::vector<Color3B>& colors) { _randomColors = colors; }

void YKCanvas::clearWithRandomColor() {
    if (!_randomColors.empty()) {
        // Channels go from 0 to 255 down to 0 to 1, so 51 becomes 0.2.
        const Color3B& c = _randomColors[size_t(YKUtils::randomInt(int(_randomColors.size())))];
        clear(c.r / 255.f, c.g / 255.f, c.b / 255.f, 1.f);
        return;
    }
    clear(float(YKUtils::randomInt(256)) / 256.f, float(YKUtils::randomInt(256)) / 256.f,
          float(YKUtils::randomInt(256)) / 256.f, 1.f);
}

// ---- Images and copies -------------------------------------------------------

Image* YKCanvas::getCanvasImageNew() { return _render ? _render->newImage(true) : nullptr; }

// Fills the caller's image instead of making a new one; false when the image or the picture is
// missing, or when the read fails.
bool YKCanvas::readCanvasImage(Image* image) { return image && _render && _render->readInto(*image); }

void YKCanvas::cloneTo(YKCanvas* target) {
    // Cloning onto itself has to be refused, because the clear below would wipe the picture that
    // is about to be copied.
    if (!target || target == this || !_render || !target->_render) return;
    target->clearRender(target->_render, 0, 0, 0, 0);
    if (Sprite* sprite = Sprite::createWithTexture(_render->getTexture())) {
        sprite->setScaleY(-1.f);
        // Centred in the target without scaling, so a smaller target gets the middle part and a
        // larger one an empty border.
        sprite->setPosition(Vec2(float(target->_width / 2), float(target->_height / 2)));
        target->beginRenderVisit();
        sprite->visit();
        target->endRenderVisit();
        target->renderNow();
    }
    // A node can have only one parent, so the target gets its own copy of the pen; without a pen
    // here, the target loses the one it had.
    target->setPen(_pen ? _pen->clone() : nullptr);
}

YKBase* YKCanvas::clone(bool withCallbacks, bool plainNodes) {
    YKCanvas* copy = create(float(_width), float(_height));
    if (!copy) return nullptr;
    copy->setIgnoreAnchorPointForPosition(isIgnoreAnchorPointForPosition());
    copyProperties(this, copy, withCallbacks);
    // The picture and pen are copied before undo is set up on the copy.
    cloneTo(copy);
    copy->_touchDrawEnabled = _touchDrawEnabled;
    copy->_previewOnly = _previewOnly;
    copy->_smooth = _smooth;
    copy->_noDrawMoving = _noDrawMoving;
    copy->_touchOffset = _touchOffset;
    copy->_offsetInNode = _offsetInNode;
    copy->_flipY = _flipY;
    copy->_drawOutside = _drawOutside;
    copy->setEnableUndo(_undoOn, _undoCapacity);
    // Must come after create, which sets the touch rectangle to the whole canvas.
    copy->_touchRect = _touchRect;
    if (withCallbacks) {
        copy->_onDrawBegan = _onDrawBegan;
        copy->_onDrawBeganAfter = _onDrawBeganAfter;
        copy->_onDrawEnd = _onDrawEnd;
        copy->_onDrawing = _onDrawing;
        copy->_onUndoChanged = _onUndoChanged;
    }
    // Framework children only: the picture, its layers and the pen are the
    // copy's own already.
    (void)plainNodes;
    cloneSubNodes(this, copy, withCallbacks, false);
    return copy;
}
