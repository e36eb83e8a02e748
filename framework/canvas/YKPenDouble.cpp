/*
 * Builds the double pen and forwards each stroke call, first to the pen's own YKPen code and then
 * to the inner pen with the same arguments. The two differ in brush and render texture, while size
 * and draw step are kept equal. The forwarding methods use _inner without a null check, which
 * relies on create refusing a pen that has none.
 */
#include "YKPenDouble.h"

#include "engine/base/CreateAutoreleased.h"

using namespace engine;

YKPenDouble* YKPenDouble::create(const std::string& file, uint8_t opacity, const std::string& innerFile) {
    return engine::createAutoreleased<YKPenDouble>([&](YKPenDouble& pen) {
        // The inner pen is made only once the outer brush has loaded; if either fails, the
        // creation reports failure.
        YKPen* inner = pen.YKPen::init(file) ? YKPen::create(innerFile) : nullptr;
        if (!inner) return false;
        // Applies to the outer pen; the inner one is not given this opacity.
        pen.setPenOpacity(opacity);
        pen._inner = inner;
        pen.addChild(inner, 1);
        return true;
    });
}

void YKPenDouble::setPenRender(RenderTexture* render, RenderTexture* innerRender) {
    setDrawContinuousLineRender(render);
    _inner->setDrawContinuousLineRender(innerRender);
}

void YKPenDouble::beginDrawContinuousLine() {
    YKPen::beginDrawContinuousLine();
    _inner->beginDrawContinuousLine();
}

void YKPenDouble::endDrawContinuousLine() {
    YKPen::endDrawContinuousLine();
    _inner->endDrawContinuousLine();
}

bool YKPenDouble::drawLine(const Vec2& from, const Vec2& to) {
    // The outer pen alone decides the result; what the inner pen returns is dropped.
    const bool advanced = YKPen::drawLine(from, to);
    _inner->drawLine(from, to);
    return advanced;
}

void YKPenDouble::drawBezier(const Vec2& p0, const Vec2& p1, const Vec2& p2, const Vec2& p3) {
    YKPen::drawBezier(p0, p1, p2, p3);
    _inner->drawBezier(p0, p1, p2, p3);
}

void YKPenDouble::drawQuadraticBezier(const Vec2& p0, const Vec2& control, const Vec2& p2) {
    YKPen::drawQuadraticBezier(p0, control, p2);
    _inner->drawQuadraticBezier(p0, control, p2);
}

void YKPenDouble::setPenSize(float size) {
    YKPen::setPenSize(size);
    _inner->setPenSize(size);
}

void YKPenDouble::setDrawStep(int step) {
    YKPen::setDrawStep(step);
    _inner->setDrawStep(step);
}
