/*
 * Declares a pen that can stand in wherever a YKPen is used, since the stroke and size methods are
 * overrides that also drive the inner pen.
 */
#pragma once

#include "YKPen.h"

// Draws every stroke twice: with itself, then with an inner pen of another
// brush, each into its own continuous-line texture.
class YKPenDouble : public YKPen {
public:
    static YKPenDouble* create(const std::string& file, uint8_t opacity, const std::string& innerFile);

    // Both textures should be set before a stroke begins, as each pen draws into its own.
    void setPenRender(engine::RenderTexture* render, engine::RenderTexture* innerRender);
    YKPen* getInnerPen() const { return _inner; }

    void beginDrawContinuousLine() override;
    void endDrawContinuousLine() override;
    bool drawLine(const engine::Vec2& from, const engine::Vec2& to) override;
    void drawBezier(const engine::Vec2& p0, const engine::Vec2& p1, const engine::Vec2& p2,
                    const engine::Vec2& p3) override;
    void drawQuadraticBezier(const engine::Vec2& p0, const engine::Vec2& control, const engine::Vec2& p2) override;
    void setPenSize(float size) override;
    // Answers for both pens, because setPenSize gives them the same size.
    float getPenSize() const override { return YKPen::getPenSize(); }
    void setDrawStep(int step) override;
    bool isDoublePen() const override { return true; }

private:
    friend class engine::Creation;
    YKPenDouble() = default;
    // Set once in create, which also makes it a child of this pen.
    YKPen* _inner = nullptr;
};
