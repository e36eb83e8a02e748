// Drawing on the canvas by touch: strokes, the temporary layer and smoothing.
#include "YKCanvas.h"
#include "YKPen.h"
#include "YKPenDouble.h"
#include "bridge/YKUtils.h"
#include "engine/events/Touch.h"
#include "engine/nodes/RenderTexture.h"

using namespace engine;

// When both previewOnly and smooth are set, previewOnly wins: endContinuousLine skips the smooth
// redraw and hides the stroke without merging it.
void YKCanvas::setTouchDrawEnabled(bool enabled, bool previewOnly, bool smooth, bool noDrawMoving) {
    _touchDrawEnabled = enabled;
    _previewOnly = previewOnly;
    _smooth = smooth;
    _noDrawMoving = noDrawMoving;
}

void YKCanvas::setTouchDrawOffset(const Vec2& offset, bool inNodeSpace) {
    _touchOffset = offset;
    _offsetInNode = inNodeSpace;
}

// An offset in node space is added after the conversion, so it is in canvas units; otherwise it
// shifts the touch location before the conversion. Flipping mirrors y in the canvas height: at
// height 100, y 30 becomes 70.
Vec2 YKCanvas::touchPoint(Touch* touch) {
    Vec2 p = _offsetInNode ? convertToNodeSpace(touch->getLocation()) + _touchOffset
                           : convertToNodeSpace(touch->getLocation() + _touchOffset);
    if (_flipY) p.y = float(_height) - p.y;
    return p;
}

bool YKCanvas::touchBegan(Touch* touch, Event* event) {
    if (!touch || !_touchDrawEnabled || !isEnabled() || _touchDrawing) return false;
    const Vec2 p = touchPoint(touch);
    if (!_drawOutside && !_touchRect.containsPoint(p)) return false;
    YKBase::touchBegan(touch, event);
    // Without a pen the touch is still claimed, but _touchDrawing stays false, so later moves draw
    // nothing.
    if (!_pen) return true;
    _touchDrawing = true;
    if (_onDrawBegan) _onDrawBegan(this, touch);
    // The snapshot must come before the first stamp, so that undo() brings back the picture
    // without this stroke.
    if (_undoOn) pushUndo();
    _lastPoint = p;
    if (_smooth) {
        _touchPoints.clear();
        _smoothPoints.clear();
        _touchPoints.push_back(p);
        _pen->backupPenColor();
    }
    beginContinuousLine(true);
    if (beginDraw()) {
        // A line of zero length still leaves one stamp, so a tap paints a dot.
        _pen->drawLine(p, p);
        endDraw();
    }
    if (_onDrawBeganAfter) _onDrawBeganAfter(this, touch);
    return true;
}

void YKCanvas::touchMoved(Touch* touch, Event* event) {
    YKBase::touchMoved(touch, event);
    if (!_pen || _noDrawMoving || !_touchDrawing) return;
    const Vec2 p = touchPoint(touch);
    if (_smooth) {
        // _lastPoint stays put when a move is skipped, so slow movement adds up: from x 0, a move
        // to 3 is dropped, and the next one to 6 is taken.
        if (p.distance(_lastPoint) < 5.f) return;
        _touchPoints.push_back(p);
    }
    if (beginDraw()) {
        _pen->drawLine(_lastPoint, p);
        endDraw();
    }
    _lastPoint = p;
    if (_onDrawing) _onDrawing(this, touch);
}

void YKCanvas::touchEnded(Touch* touch, Event* event) {
    YKBase::touchEnded(touch, event);
    finishTouchStroke(touch);
}

void YKCanvas::touchCancelled(Touch* touch, Event* event) {
    YKBase::touchCancelled(touch, event);
    finishTouchStroke(touch);
}

// The end callback runs after the stroke is merged but while _touchDrawing is still true. The flag
// is cleared even if the pen was removed during the stroke.
void YKCanvas::finishTouchStroke(Touch* touch) {
    if (_pen && _touchDrawing) {
        endContinuousLine(true);
        if (_onDrawEnd) _onDrawEnd(this, touch);
    }
    _touchDrawing = false;
}

void YKCanvas::beginContinuousLine(bool fromTouch) {
    if (!_pen) return;
    const bool doublePen = _pen->isDoublePen();
    if (doublePen) {
        if (!_penRender || !_innerPenRender) recreatePenRender();
        clearRender(_penRender, 0, 0, 0, 0);
        clearRender(_innerPenRender, 0, 0, 0, 0);
        static_cast<YKPenDouble*>(_pen)->setPenRender(_penRender, _innerPenRender);
    }
    // Plain touch strokes skip the temporary layer. Its visibility is the mark by which
    // endContinuousLine knows that there is a layer to merge or drop.
    if (doublePen || !fromTouch || _previewOnly || _smooth) {
        if (!_tempRender) recreateTempRender();
        clearRender(_tempRender, 0, 0, 0, 0);
        if (_tempRender) _tempRender->setVisible(true);
    }
    _pen->beginDrawContinuousLine();
}

void YKCanvas::endContinuousLine(bool fromTouch) {
    if (!_pen) return;
    if (_tempRender && _tempRender->isVisible()) {
        if (fromTouch && _smooth && !_previewOnly) {
            // Redraw the whole stroke as one smooth curve through its key points.
            _pen->restorePenColor();
            computeBezierCurveKeyPoint(_touchPoints, _smoothPoints);
            // Closing and reopening the line makes the pen forget its last stamp, so the redraw
            // starts at the first key point.
            _pen->endDrawContinuousLine();
            _pen->beginDrawContinuousLine();
            if (_pen->isDoublePen()) {
                clearRender(_penRender, 0, 0, 0, 0);
                clearRender(_innerPenRender, 0, 0, 0, 0);
            }
            // Wipes the rough stroke drawn while the finger moved; otherwise it would be merged
            // along with the smooth one.
            clearRender(_tempRender, 0, 0, 0, 0);
            if (beginDraw()) {
                _pen->drawSmoothLine(_smoothPoints, 0);
                endDraw();
            }
        }
        if (fromTouch && _previewOnly) {
            _tempRender->setVisible(false);
        } else {
            beginRenderVisit();
            _tempRender->visit();
            endRenderVisit();
            renderNow();
            // If the layer stayed visible, a later plain stroke would merge it a second time.
            _tempRender->setVisible(false);
        }
    }
    // Both branches close the pen's line, so its state is reset even when beginDraw() fails.
    if (_pen->isPenAutoRotate() && beginDraw()) {
        _pen->endDrawContinuousLine();
        endDraw();
    } else {
        _pen->endDrawContinuousLine();
    }
    if (_pen->isDoublePen()) static_cast<YKPenDouble*>(_pen)->setPenRender(nullptr, nullptr);
}

// Thins a touch path to its ends and its corners. For (0,0), (10,0), (20,0), (20,10), (20,20), the
// direction from the start turns by about 27 degrees at the fourth point, so the corner (20,0) is
// kept, giving (0,0), (20,0), (20,20).
void YKCanvas::computeBezierCurveKeyPoint(const std::vector<Vec2>& points, std::vector<Vec2>& keys) {
    keys.clear();
    const size_t n = points.size();
    if (n < 3) {
        keys = points;
        return;
    }
    auto degrees = [](const Vec2& to, const Vec2& from) {
        return YKUtils::radianToDegree(YKUtils::twoPointRadianNormal(to, from));
    };
    keys.push_back(points[0]);
    size_t anchor = 0;
    size_t windowStart = 0;
    float length = 0.f;
    float reference = 0.f;
    bool haveReference = false;
    for (size_t i = 1; i + 1 < n; ++i) {
        length += points[i].distance(points[i - 1]);
        const float direction = degrees(points[i], points[anchor]);
        // The first point after an anchor only sets the direction that later points are compared
        // with.
        if (!haveReference) {
            reference = direction;
            windowStart = i;
            haveReference = true;
            continue;
        }
        if (YKUtils::subDegree(direction, reference) <= 5.f || length <= 10.f) continue;
        // The sharpest corner of the window is the key point.
        size_t best = i;
        // The window is empty when the turn shows right after the reference point; then point i
        // itself becomes the key point.
        float bestAngle = 999.f;
        for (size_t j = windowStart + 1; j < i; ++j) {
            const float angle =
                YKUtils::subDegree(degrees(points[j - 1], points[j]), degrees(points[j + 1], points[j]));
            if (angle < bestAngle) {
                bestAngle = angle;
                best = j;
            }
        }
        keys.push_back(points[best]);
        // The search goes on from the point where the turn was noticed, not from the corner just
        // stored.
        anchor = i;
        length = 0.f;
        haveReference = false;
    }
    keys.push_back(points[n - 1]);
}
