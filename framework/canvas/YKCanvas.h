#pragma once

#include <functional>
#include <vector>

#include "framework/nodes/YKLayer.h"
#include "engine/base/Color.h"
#include "engine/base/Rect.h"
#include "engine/base/Vec2.h"

namespace engine {
class Image;
class RenderTexture;
class Sprite;
class Touch;
} // namespace engine
class YKPen;

// What happened to the undo stack, as reported to the undo callback.
enum CanvasUndoType {
    CANVAS_UNDO_CLEARED = 0,
    CANVAS_UNDO_PUSHED = 1,
    CANVAS_UNDO_RESTORED = 2,
    CANVAS_UNDO_PUSHED_DROPPED_OLDEST = 3
};

// A layer holding a picture painted with a pen, by touch or by code. Strokes
// go straight into the picture, or onto a temporary layer merged (or dropped)
// when the finger lifts. Keeps an undo stack of picture snapshots.
class YKCanvas : public YKLayer {
public:
    using TouchDrawCallback = std::function<void(YKCanvas*, engine::Touch*)>;
    using UndoCallback = std::function<void(YKCanvas*, CanvasUndoType)>;

    // True: render textures queue their drawing for the renderer; false:
    // they (and the pens' brushes) draw at once.
    static void setUseRenderQueueMode(bool queued) { s_useRenderQueueMode = queued; }
    static bool isUseRenderQueueMode() { return s_useRenderQueueMode; }
    static bool s_useRenderQueueMode;

    // Autoreleased; null when initialisation fails.
    static YKCanvas* create(float width, float height);
    bool init() override;
    ~YKCanvas() override;

    void setCanvasSize(int width, int height);
    engine::Size getCanvasSize() const { return engine::Size(float(_width), float(_height)); }
    engine::RenderTexture* getRender() const { return _render; }
    engine::Sprite* getCanvasSprite() const;

    void setPen(YKPen* pen);
    YKPen* getPen() const { return _pen; }

    // Code drawing through the pen, between beginDraw() and endDraw().
    bool beginDraw();
    bool beginDrawWithClear(float r, float g, float b, float a);
    void endDraw();
    void drawLine(const engine::Vec2& a, const engine::Vec2& b);
    void drawPoint(const engine::Vec2& p) { drawLine(p, p); }
    void drawBezier(const engine::Vec2& p0, const engine::Vec2& p1, const engine::Vec2& p2, const engine::Vec2& p3);
    void drawSmoothLine(const std::vector<engine::Vec2>& points, float tension);
    // Places the sprite and draws it into the picture at once.
    void drawSprite(engine::Node* sprite, const engine::Vec2& position);
    void beginRenderVisit();
    void endRenderVisit();

    void clear(float r, float g, float b, float a);
    void clearWithRandomColor();
    void setRandomCanvasColorArray(const std::vector<engine::Color3B>& colors);

    // Touch drawing.
    void setTouchDrawEnabled(bool enabled, bool previewOnly = false, bool smooth = false, bool noDrawMoving = false);
    bool isTouchDrawEnabled() const { return _touchDrawEnabled; }
    bool isTouchDrawing() const { return _touchDrawing; }
    void setTouchDrawOffset(const engine::Vec2& offset, bool inNodeSpace = true);
    const engine::Vec2& getTouchDrawOffset() const { return _touchOffset; }
    void setTouchDrawFlipY(bool flip) { _flipY = flip; }
    bool isTouchDrawFlipY() const { return _flipY; }
    void setTouchDrawOutside(bool outside) { _drawOutside = outside; }
    void setCustomizeTouchRect(const engine::Rect& rect) { _touchRect = rect; }
    const engine::Rect& getTouchRect() const { return _touchRect; }
    void setOnTouchDrawBegan(const TouchDrawCallback& cb) { _onDrawBegan = cb; }
    void setOnTouchDrawBeganAfter(const TouchDrawCallback& cb) { _onDrawBeganAfter = cb; }
    // Also called, with a null touch, when the canvas leaves the scene mid-stroke.
    void setOnTouchDrawEnd(const TouchDrawCallback& cb) { _onDrawEnd = cb; }
    void setOnTouchDrawing(const TouchDrawCallback& cb) { _onDrawing = cb; }
    const std::vector<engine::Vec2>& getTouchDrawPoints() const { return _touchPoints; }
    const std::vector<engine::Vec2>& getTouchDrawSmoothPoints() const { return _smoothPoints; }
    void beginContinuousLine(bool fromTouch);
    void endContinuousLine(bool fromTouch);
    static void computeBezierCurveKeyPoint(const std::vector<engine::Vec2>& points, std::vector<engine::Vec2>& keys);

    // Undo. The stack holds at most capacity snapshots (none for 0); of a
    // longer list of images it keeps the last ones.
    void setEnableUndo(bool enable, int capacity, const std::vector<engine::Image*>* images = nullptr);
    bool isEnableUndo() const { return _undoOn; }
    bool isUndoAble() const { return _undoOn && !_undo.empty(); }
    int getUndoSize() const { return int(_undo.size()); }
    void pushUndo();
    // False, keeping the snapshot, when it does not fit the picture (taken
    // before a resize).
    bool undo();
    void clearUndo(bool notify);
    void releaseUndoTextures();
    void setOnUndoChanged(const UndoCallback& cb) { _onUndoChanged = cb; }

    // Images and copies. The new image is autoreleased; null on failure.
    engine::Image* getCanvasImageNew();
    bool readCanvasImage(engine::Image* image);
    void cloneTo(YKCanvas* target);
    YKBase* clone(bool withCallbacks, bool plainNodes) override;

    virtual void doEventUndoChanged(CanvasUndoType type);
    bool touchBegan(engine::Touch* touch, engine::Event* event) override;
    void touchMoved(engine::Touch* touch, engine::Event* event) override;
    void touchEnded(engine::Touch* touch, engine::Event* event) override;
    // A cancelled touch ends its stroke like a lifted finger.
    void touchCancelled(engine::Touch* touch, engine::Event* event) override;
    void onEnter() override;
    void onExit() override;

protected:
    friend class engine::Creation;
    YKCanvas() = default;

private:
    engine::RenderTexture* createRender(int z, bool visible);
    void recreateRender(bool flip);
    void recreateTempRender();
    void recreatePenRender();
    void clearRender(engine::RenderTexture* render, float r, float g, float b, float a);
    void renderNow();
    engine::Vec2 touchPoint(engine::Touch* touch);
    bool doublePenLine() const;
    void dropUndoImages();
    void finishTouchStroke(engine::Touch* touch);

    engine::Vec2 _lastPoint;
    int _width = 0;
    int _height = 0;
    engine::RenderTexture* _render = nullptr;
    engine::RenderTexture* _tempRender = nullptr;
    engine::RenderTexture* _penRender = nullptr;
    engine::RenderTexture* _innerPenRender = nullptr;
    engine::RenderTexture* _passTarget = nullptr; // open code-drawing pass
    YKPen* _pen = nullptr;
    bool _touchDrawing = false;
    bool _touchDrawEnabled = false;
    bool _smooth = false;
    bool _previewOnly = false;
    bool _noDrawMoving = false;
    bool _drawOutside = false;
    engine::Rect _touchRect;
    engine::Vec2 _touchOffset;
    bool _offsetInNode = true;
    bool _flipY = false;
    std::vector<engine::Color3B> _randomColors;
    TouchDrawCallback _onDrawBegan, _onDrawBeganAfter, _onDrawEnd, _onDrawing;
    bool _undoOn = false;
    std::vector<engine::Image*> _undo; // retained
    int _undoCapacity = 0;
    UndoCallback _onUndoChanged;
    std::vector<engine::Vec2> _touchPoints;
    std::vector<engine::Vec2> _smoothPoints;
};
