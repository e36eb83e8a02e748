/*
 * Turns lines and curves into a row of brush sprites, each visited at its own point. Curves are
 * cut into short lines, drawLine spaces the stamps, and visitSprite sets the look of each stamp
 * before drawing it. The last stamped point is shared state: inside one drawing frame it carries
 * over from line to line, so the spacing runs on across joints. Frames nest by counters, and
 * beginDrawContinuousLine keeps one open for a whole stroke. Each begin call therefore needs its
 * matching end call.
 */
#include "YKPen.h"

#include <GLES2/gl2.h>

#include <algorithm>

#include "YKCanvas.h"
#include "YKPenSprite.h"
#include "bridge/YKUtils.h"
#include "engine/base/CreateAutoreleased.h"
#include "engine/base/Random.h"
#include "engine/nodes/RenderTexture.h"

using namespace engine;

YKPen* YKPen::create(const std::string& file) {
    return engine::createAutoreleased<YKPen>([&](YKPen& pen) { return pen.init(file); });
}

bool YKPen::init(const std::string& file) {
    YKPenSprite* brush = YKPenSprite::create(file);
    if (!brush || !Node::init()) return false;
    // The getters and nextSprite() read the first sprite without a check, so a pen is usable only
    // after init has put this one in place.
    _sprites.pushBack(brush);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setIgnoreAnchorPointForPosition(false);
    _fileName = file;
    return true;
}

// ---- Appearance ------------------------------------------------------------

void YKPen::setPenColor(const Color3B& color) {
    // Each sprite in the pool gets the colour, because in queued mode any of them may make the
    // next stamp.
    for (YKPenSprite* s : _sprites) s->setColor(color);
}
Color3B YKPen::getPenColor() const { return _sprites.front()->getColor(); }

void YKPen::setPenOpacity(uint8_t opacity) {
    for (YKPenSprite* s : _sprites) s->setOpacity(opacity);
}
uint8_t YKPen::getPenOpacity() const { return _sprites.front()->getOpacity(); }

void YKPen::setPenSize(float size) {
    for (YKPenSprite* s : _sprites) s->setScale(size);
    // Equal bounds switch off the random size per stamp.
    _minSize = _maxSize = size;
}
float YKPen::getPenSize() const { return _sprites.front()->getScale(); }

void YKPen::setRandomPenSize(float minSize, float maxSize) {
    if (minSize == maxSize) {
        setPenSize(minSize);
        return;
    }
    _minSize = minSize;
    _maxSize = maxSize;
}

void YKPen::setPenRotate(float degrees) {
    for (YKPenSprite* s : _sprites) s->setRotation(degrees);
}
float YKPen::getPenRotation() const { return _sprites.front()->getRotation(); }

void YKPen::setRandomPenRotate(bool on, int range) {
    _randomRotate = on;
    _rotateRange = range;
}

void YKPen::setPenBlendMode(const BlendFunc& blend) {
    for (YKPenSprite* s : _sprites) s->setBlendFunc(blend);
}
BlendFunc YKPen::getPenBlendMode() const { return _sprites.front()->getBlendFunc(); }

void YKPen::setPenEraserMode(bool on) {
    // With GL_ZERO the brush adds no colour and the picture keeps its share of 1 - alpha: brush
    // alpha 0.25 leaves 75 percent, alpha 1 clears the pixel. Turning the eraser off sets the
    // premultiplied blend, not a blend mode chosen earlier.
    setPenBlendMode(BlendFunc{on ? unsigned(GL_ZERO) : unsigned(GL_ONE), unsigned(GL_ONE_MINUS_SRC_ALPHA)});
}

void YKPen::setAntiAliasTexParameters() {
    if (Texture2D* texture = _sprites.front()->getTexture()) texture->setAntiAliasTexParameters();
}

// The longer side of the brush as drawn: a 32 by 20 picture at scale 0.5 gives 16.
float YKPen::getPenTextureSize() const {
    const YKPenSprite* brush = _sprites.front();
    const Size size = brush->getContentSize();
    return std::max(size.width, size.height) * brush->getScale();
}

void YKPen::setDrawStep(int step) {
    // A step of zero would keep the loop in drawLine from ever ending, so such values are ignored
    // and the old step stays.
    if (step > 0) _drawStep = step;
}

// ---- Copies ----------------------------------------------------------------

YKPen* YKPen::clone() const {
    YKPen* pen = YKPen::create(_fileName);
    if (pen) copyPenTo(pen);
    return pen;
}

void YKPen::copyPenTo(YKPen* pen) const {
    // The size goes first because setPenSize overwrites both bounds, which the next two lines then
    // restore.
    pen->setPenSize(getPenSize());
    pen->_minSize = _minSize;
    pen->_maxSize = _maxSize;
    pen->setPenColor(getPenColor());
    pen->setPenOpacity(getPenOpacity());
    pen->setPenRotate(getPenRotation());
    pen->setPenBlendMode(getPenBlendMode());
    pen->setDrawStep(_drawStep);
}

// ---- Drawing frame ---------------------------------------------------------

void YKPen::beginDrawStep() {
    // Only the outermost frame forgets the last stamp. Lines drawn inside a continuous line or a
    // curve find the depth above zero and go on from where the last one stopped.
    if (_drawStepDepth++ == 0) {
        _lastPoint = Vec2(-99999.f, -99999.f);
        _firstPoint = true;
    }
}

void YKPen::endDrawStep() {
    if (_drawStepDepth > 0) --_drawStepDepth;
}

void YKPen::beginDraw() {
    // Only the outermost frame opens the continuous-line texture: a curve's
    // lines run inside the curve's own frame.
    if (_lineRender && _continuousLine && _renderDepth++ == 0) {
        // The line texture follows the global mode for this pass only; endDraw() puts it back to
        // queued.
        _lineRender->setQueueMode(YKCanvas::s_useRenderQueueMode);
        _lineRender->begin();
    }
    beginDrawStep();
}

void YKPen::endDraw() {
    // Tests the same two fields as beginDraw(), so neither the line render nor the continuous
    // state may change between the two calls, or the depth would no longer match.
    if (_lineRender && _continuousLine && _renderDepth > 0 && --_renderDepth == 0) {
        _lineRender->end();
        _lineRender->setQueueMode(true);
    }
    endDrawStep();
}

void YKPen::beginDrawContinuousLine() {
    _continuousLine = true;
    _autoRotatePending = _autoRotate;
    // Dropping any leftover depth makes the next call count as outermost, so a new line starts
    // fresh even if an earlier frame was left open.
    _drawStepDepth = 0;
    beginDrawStep();
}

void YKPen::endDrawContinuousLine() {
    // A line too short for any auto-rotated stamp still leaves one mark.
    if (_autoRotatePending && !_firstPoint) {
        beginDraw();
        const Vec2 toward = _lastPoint + Vec2(float(YKUtils::randomInt(10)), float(YKUtils::randomInt(10)));
        visitSprite(_lastPoint, _lastPoint, toward);
        endDraw();
    }
    _autoRotatePending = false;
    _continuousLine = false;
    // Gives back the frame taken by beginDrawContinuousLine; from here on, separate lines start
    // anew again.
    endDrawStep();
}

// ---- Stamps ----------------------------------------------------------------

bool YKPen::drawLine(const Vec2& from, const Vec2& to) {
    // Distance is measured from the last stamp; the from argument counts only for the first line
    // of a frame. With step 5 and a stamp at x 10, a line to 13 draws nothing, and the next one to
    // 16 stamps at 15.
    beginDraw();
    const bool first = _firstPoint;
    if (first) _lastPoint = from;
    const Vec2 start = _lastPoint;
    const float d = start.distance(to);
    const float step = float(_drawStep);
    const bool advanced = d >= step;
    if (advanced) {
        // A first line also stamps its start, so step 5 over a length of 12 gives stamps at 0, 5
        // and 10. With auto-rotation the loop begins one step in, as the start has no direction
        // yet; the pending stamp below then marks it, turned towards the first point.
        for (float t = (first && !_autoRotate) ? 0.f : step; t <= d; t += step) {
            const Vec2 p = start + (to - start) * (t / d);
            if (_autoRotatePending) {
                visitSprite(start, start, p);
                _autoRotatePending = false;
            }
            // _lastPoint must still hold the previous stamp here, since the two points give the
            // direction for auto-rotation.
            visitSprite(p, _lastPoint, p);
            _lastPoint = p;
        }
    } else if (first) {
        visitSprite(to, to, to);
        _lastPoint = to;
        _autoRotatePending = false; // the line has its stamp
    }
    _firstPoint = false;
    endDraw();
    return advanced;
}

// Queued drawing happens later, so each stamp takes a sprite of its own instead of moving one that
// is still waiting. The pool grows when the index passes its end; if no copy can be made, the
// first sprite is used again.
YKPenSprite* YKPen::nextSprite() {
    if (!YKCanvas::s_useRenderQueueMode) return _sprites.front();
    ++_batchIndex;
    if (size_t(_batchIndex) < _sprites.size()) return _sprites.at(size_t(_batchIndex));
    const YKPenSprite* first = _sprites.front();
    YKPenSprite* copy = YKPenSprite::createWithTexture(first->getTexture());
    if (!copy) return _sprites.front();
    copy->setScale(first->getScale());
    copy->setColor(first->getColor());
    copy->setOpacity(first->getOpacity());
    copy->setRotation(first->getRotation());
    copy->setBlendFunc(first->getBlendFunc());
    _sprites.pushBack(copy);
    return copy;
}

// Random colour takes precedence over smooth colour, and random rotation over auto-rotation.
void YKPen::visitSprite(const Vec2& point, const Vec2& from, const Vec2& to) {
    YKPenSprite* brush = nextSprite();
    brush->setPosition(point);
    if (_randomColor) brush->setColor(getPenRandomColor());
    else if (_smoothColor) brush->setColor(getNextSmoothPenColor());
    // With a range of 30, a random 0 gives 30 degrees and a random 45 gives -15.
    if (_randomRotate)
        brush->setRotation(_rotateRange != 0 ? float(_rotateRange - YKUtils::randomInt(2 * _rotateRange)) : 0.f);
    else if (_autoRotate) brush->setRotation(-YKUtils::radianToDegree(YKUtils::twoPointRadianNormal(to, from)));
    if (_minSize != _maxSize) brush->setScale(_minSize + random::random01() * (_maxSize - _minSize));
    brush->visit();
}

// ---- Curves ----------------------------------------------------------------

// Curves stamp with this pen's own lines only: a double pen runs its inner
// pen's curve itself.
void YKPen::drawBezier(const Vec2& p0, const Vec2& p1, const Vec2& p2, const Vec2& p3) {
    // This outer frame joins the short lines; without it, each of them would start over and stamp
    // its own start.
    beginDraw();
    // About one line per 4 units of the control polygon: a length of 100 gives 25 lines. Under 4
    // units n is 0, and only the closing line to p3 is drawn.
    const int n = int(p0.distance(p1) + p1.distance(p2) + p2.distance(p3)) / 4;
    Vec2 previous = p0;
    float t = 0.f;
    const float dt = n > 0 ? 1.f / float(n) : 0.f;
    for (int i = 0; i < n; ++i, t += dt) {
        const float u = 1.f - t;
        const Vec2 q = p0 * (u * u * u) + p1 * (3.f * u * u * t) + p2 * (3.f * u * t * t) + p3 * (t * t * t);
        if (YKPen::drawLine(previous, q)) previous = q;
    }
    // The loop stops one dt short of the end, so this line covers the rest of the way to p3.
    YKPen::drawLine(previous, p3);
    endDraw();
}

// Raises the curve to an equal cubic. On one axis, with p0 0, control 6 and p2 9, the cubic's
// control points are 4 and 7.
void YKPen::drawQuadraticBezier(const Vec2& p0, const Vec2& control, const Vec2& p2) {
    const Vec2 c1 = p0 + (control - p0) * (2.f / 3.f);
    const Vec2 c2 = c1 + (p2 - p0) * (1.f / 3.f);
    YKPen::drawBezier(p0, c1, c2, p2);
}

// Gives the two control points around b: out[0] on the side of a, out[1] on the side of c. A
// tension of 0 means that the angle at b picks it: up to 15 degrees both points fall on b and the
// corner stays sharp, 60 degrees gives 1/6, and from 135 degrees it is 1/3.
void YKPen::computeControlPoint(const Vec2& a, const Vec2& b, const Vec2& c, Vec2 out[2], float tension) {
    if (tension == 0.f) {
        const float angle = YKUtils::subDegree(YKUtils::radianToDegree(YKUtils::twoPointRadianNormal(a, b)),
                                               YKUtils::radianToDegree(YKUtils::twoPointRadianNormal(c, b)));
        if (angle <= 15.f) tension = 0.f;
        else if (angle >= 135.f) tension = 1.f / 3.f;
        else tension = (angle - 15.f) / 90.f / 3.f;
    }
    const float d1 = a.distance(b);
    const float d2 = b.distance(c);
    // The shorter neighbour gets the shorter handle: distances 10 and 30 with tension 0.4 give 0.1
    // and 0.3. The test avoids dividing by zero when all three points coincide.
    const float w = d1 + d2 > 0.f ? tension * d1 / (d1 + d2) : 0.f;
    out[0] = b + (a - c) * w;
    out[1] = b - (a - c) * (tension - w);
}

void YKPen::drawSmoothLine(const std::vector<Vec2>& points, float tension) {
    const size_t n = points.size();
    if (n == 0) return;
    if (n == 1) {
        drawLine(points[0], points[0]);
        return;
    }
    if (n == 2) {
        drawLine(points[0], points[1]);
        return;
    }
    struct Controls {
        Vec2 pair[2];
    };
    // A path counts as closed only when its first and last points are equal. In an open one the
    // end points have a single neighbour and so no controls, which is why the end pieces are
    // quadratic; three points give just those two pieces.
    if (!(points.front() == points.back())) {
        std::vector<Controls> ctrl(n);
        for (size_t i = 1; i + 1 < n; ++i)
            computeControlPoint(points[i - 1], points[i], points[i + 1], ctrl[i].pair, tension);
        drawQuadraticBezier(points[0], ctrl[1].pair[0], points[1]);
        for (size_t k = 1; k + 2 < n; ++k) drawBezier(points[k], ctrl[k].pair[1], ctrl[k + 1].pair[0], points[k + 1]);
        drawQuadraticBezier(points[n - 2], ctrl[n - 2].pair[1], points[n - 1]);
        return;
    }
    // Closed: the point before the last goes in front so every point has two
    // neighbours; the last point is the first, so it shares its controls.
    std::vector<Vec2> ring;
    // For A, B, C, A the ring is C, A, B, C, A. Controls are worked out for entries 1 to 3, entry
    // 4 borrows those of entry 1, and the curves drawn are A-B, B-C and C-A.
    ring.reserve(n + 1);
    ring.push_back(points[n - 2]);
    ring.insert(ring.end(), points.begin(), points.end());
    std::vector<Controls> ctrl(n + 1);
    for (size_t j = 1; j < n; ++j) computeControlPoint(ring[j - 1], ring[j], ring[j + 1], ctrl[j].pair, tension);
    ctrl[n] = ctrl[1];
    for (size_t k = 1; k < n; ++k) drawBezier(ring[k], ctrl[k].pair[1], ctrl[k + 1].pair[0], ring[k + 1]);
}
