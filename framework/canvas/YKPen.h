/*
 * Declares a brush that is kept as a pool of sprites, where the first sprite holds the look that
 * new ones copy. Lines, curves and stroke limits are virtual, so another kind of pen can replace
 * them, while most appearance setters simply reach every sprite in the pool. A caller opens a
 * render target, brackets a stroke with the continuous-line calls, and draws in between. In queued
 * mode each stamp uses up one sprite until the batch index is reset.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/BlendFunc.h"
#include "engine/base/Color.h"
#include "engine/base/Vec2.h"
#include "engine/base/Vector.h"
#include "YKPenSprite.h"
#include "engine/scene/Node.h"

namespace engine {
class RenderTexture;
class Texture2D;
} // namespace engine

// Stamps a brush picture at even spacing along lines and curves into the
// open render target. Colour, size and rotation may vary per stamp.
class YKPen : public engine::Node {
public:
    static YKPen* create(const std::string& file);
    using engine::Node::init;
    virtual bool init(const std::string& file);

    virtual void beginDrawContinuousLine();
    virtual void endDrawContinuousLine();
    // Returns true when the line was at least one draw step long. A first line shorter than that
    // leaves a stamp but still returns false.
    virtual bool drawLine(const engine::Vec2& from, const engine::Vec2& to);
    virtual void drawBezier(const engine::Vec2& p0, const engine::Vec2& p1, const engine::Vec2& p2,
                            const engine::Vec2& p3);
    virtual void drawQuadraticBezier(const engine::Vec2& p0, const engine::Vec2& control, const engine::Vec2& p2);
    // A tension of 0 does not mean straight lines: each point then gets a tension from its own
    // angle.
    virtual void drawSmoothLine(const std::vector<engine::Vec2>& points, float tension);
    virtual void setPenSize(float size);
    virtual float getPenSize() const;
    virtual void randomPenColor();
    virtual void setDrawStep(int step);
    // YKCanvas casts the pen to YKPenDouble on the strength of this answer, so only such a pen may
    // return true.
    virtual bool isDoublePen() const { return false; }
    virtual YKPen* clone() const;
    // YKCanvas saves the colour at the start of a smooth stroke and restores it before the redraw,
    // so both passes begin with the same colour.
    virtual void backupPenColor();
    virtual void restorePenColor();

    // Appearance, applied to every brush; getters read the first brush.
    void setPenColor(const engine::Color3B& color);
    engine::Color3B getPenColor() const;
    void setPenOpacity(uint8_t opacity);
    uint8_t getPenOpacity() const;
    void setRandomPenSize(float minSize, float maxSize);
    float getMinPenSize() const { return _minSize; }
    float getMaxPenSize() const { return _maxSize; }
    void setPenRotate(float degrees);
    float getPenRotation() const;
    // The range is in degrees to either side of zero; a range of 0 keeps the brush upright.
    void setRandomPenRotate(bool on, int range);
    void setPenAutoRotate(bool on) { _autoRotate = on; }
    bool isPenAutoRotate() const { return _autoRotate; }
    void setPenBlendMode(const engine::BlendFunc& blend);
    engine::BlendFunc getPenBlendMode() const;
    // Source GL_ZERO erases under the brush; GL_ONE paints premultiplied.
    void setPenEraserMode(bool on);
    void setAntiAliasTexParameters();
    float getPenTextureSize() const;
    const std::string& getPenImageFileName() const { return _fileName; }

    // Colour sources.
    void setPenColorArray(const std::vector<engine::Color3B>& colors);
    void setRandomPenColorEveryPoint(bool on) { _randomColor = on; }
    bool isRandomPenColorEveryPoint() const { return _randomColor; }
    engine::Color3B getPenRandomColor() const;
    void setSmoothPenColorEveryPoint(bool on, int steps);
    bool isSmoothPenColorEveryPoint() const { return _smoothColor; }
    void randomSmoothPenColor();
    engine::Color3B getNextSmoothPenColor();
    void setSmoothPenColor(int64_t index, int64_t step);
    int getSmoothColorIndex() const { return _smoothIndex; }
    int getSmoothColorStep() const { return _smoothStep; }

    // Drawing frame.
    void beginDraw();
    void endDraw();
    void beginDrawStep();
    void endDrawStep();
    // Only the pointer is stored and nothing is retained, so the texture must outlive its use here
    // or be replaced by null.
    void setDrawContinuousLineRender(engine::RenderTexture* render) { _lineRender = render; }
    bool isDrawContinuousLine() const { return _continuousLine; }
    int getDrawStep() const { return _drawStep; }
    // Makes the next queued stamp start again at the first sprite. Call it only once the queued
    // stamps are drawn, because their sprites will be moved and recoloured.
    void resetBatchIndex() { _batchIndex = -1; }
    int getBatchIndex() const { return _batchIndex; }
    static void computeControlPoint(const engine::Vec2& a, const engine::Vec2& b, const engine::Vec2& c,
                                    engine::Vec2 out[2], float tension);

    // The brushes made so far (the first is the pen's own).
    const engine::Vector<YKPenSprite*>& getPenSprites() const { return _sprites; }

protected:
    friend class engine::Creation;
    YKPen() = default;
    void copyPenTo(YKPen* pen) const;

private:
    // The brush is placed at point; from and to serve only to give the direction for
    // auto-rotation.
    void visitSprite(const engine::Vec2& point, const engine::Vec2& from, const engine::Vec2& to);
    YKPenSprite* nextSprite();
    engine::Color3B smoothColorAt(int index, int step) const;

    std::string _fileName;
    engine::Vector<YKPenSprite*> _sprites;
    // Starts at -1 because nextSprite() raises it before use, which makes the first stamp take
    // sprite 0.
    int _batchIndex = -1;
    // Where the last stamp fell, which may lie short of the end of the last line.
    engine::Vec2 _lastPoint;
    bool _firstPoint = false;
    int _drawStepDepth = 0;
    int _renderDepth = 0;
    // Distance between stamps, at least 1, since setDrawStep refuses anything lower.
    int _drawStep = 1;
    bool _randomColor = false;
    std::vector<engine::Color3B> _palette;
    int _paletteSize = 0;
    bool _smoothColor = false;
    int _smoothSteps = 1;
    int _smoothIndex = 0;
    int _smoothStep = 0;
    engine::Color3B _savedColor;
    int _savedSmoothIndex = 0;
    int _savedSmoothStep = 0;
    bool _continuousLine = false;
    bool _randomRotate = false;
    int _rotateRange = 0;
    bool _autoRotate = false;
    // Set at the start of an auto-rotated line and cleared by its first stamp.
    bool _autoRotatePending = false;
    engine::RenderTexture* _lineRender = nullptr;
    // A random size is picked for each stamp only while the two bounds differ.
    float _minSize = 1.f;
    float _maxSize = 1.f;
};
