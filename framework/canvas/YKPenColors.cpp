// The pen's colour sources: random per stamp and smooth through a palette.
#include <cstdlib>

#include "YKPen.h"
#include "bridge/YKUtils.h"

using namespace engine;

// An empty palette is allowed: the index falls back to 0 and the colour getters use their own
// fallbacks. _smoothStep is left as it was.
void YKPen::setPenColorArray(const std::vector<Color3B>& colors) {
    _palette = colors;
    _paletteSize = int(colors.size());
    // The smooth colour keeps naming a colour of the new palette.
    _smoothIndex = _paletteSize > 0 ? _smoothIndex % _paletteSize : 0;
}

// Uses a random palette entry when there is a palette; otherwise each channel is drawn separately.
Color3B YKPen::getPenRandomColor() const {
    if (_paletteSize > 0) return _palette[size_t(YKUtils::randomInt(_paletteSize))];
    return Color3B(uint8_t(YKUtils::randomInt(256)), uint8_t(YKUtils::randomInt(256)),
                   uint8_t(YKUtils::randomInt(256)));
}

// Blends from one palette colour towards the next, the last one leading back to the first. The
// caller must make sure that the palette is not empty and that index lies within it. For a channel
// going from 200 to 100, step 1 of 4 gives 200 - 100 × 1 / 4 = 175.
Color3B YKPen::smoothColorAt(int index, int step) const {
    const Color3B& a = _palette[size_t(index)];
    const Color3B& b = _palette[size_t((index + 1) % _paletteSize)];
    auto blend = [&](int from, int to) {
        return uint8_t(float(from) + float(to - from) * float(step) / float(_smoothSteps));
    };
    return Color3B(blend(a.r, b.r), blend(a.g, b.g), blend(a.b, b.b));
}

Color3B YKPen::getNextSmoothPenColor() {
    if (_paletteSize <= 0) return Color3B(255, 255, 255);
    // The step runs up to and including _smoothSteps, where the blend has fully reached the next
    // colour; only then does the index move on.
    if (++_smoothStep > _smoothSteps) {
        _smoothStep = 0;
        _smoothIndex = (_smoothIndex + 1) % _paletteSize;
    }
    return smoothColorAt(_smoothIndex, _smoothStep);
}

void YKPen::setSmoothPenColor(int64_t index, int64_t step) {
    if (_paletteSize <= 0) return;
    const int64_t steps = _smoothSteps;
    if (std::llabs(step) > steps) {
        index += step / steps;
        step %= steps;
        if (step <= 0) step += steps;
    } else if (step < 0) {
        // A step back within one colour belongs to the colour before.
        index -= 1;
        // With 10 steps, index 2 and step -3 become index 1 and step 7.
        step += steps;
    }
    // Any index is taken round the palette so that it always names a colour.
    index %= _paletteSize;
    // The remainder keeps the sign of the dividend in C++: in a palette of 5, index -1 stays -1
    // and becomes 4 here.
    if (index < 0) index += _paletteSize;
    _smoothIndex = int(index);
    _smoothStep = int(step);
    setPenColor(smoothColorAt(_smoothIndex, _smoothStep));
}

void YKPen::randomSmoothPenColor() {
    setSmoothPenColor(YKUtils::randomInt(_paletteSize), YKUtils::randomInt(_smoothSteps));
}

void YKPen::setSmoothPenColorEveryPoint(bool on, int steps) {
    _smoothColor = on;
    // At least 1, because the blend divides by this number. It is set before the random colour is
    // chosen, since that draws its step from it.
    _smoothSteps = steps > 0 ? steps : 1;
    if (on) randomSmoothPenColor();
}

void YKPen::randomPenColor() {
    if (_smoothColor) randomSmoothPenColor();
    else setPenColor(getPenRandomColor());
}

// Keeps the place in the palette along with the colour, so that a smooth run resumes where it was.
// There is one slot: a second backup replaces the first.
void YKPen::backupPenColor() {
    _savedColor = getPenColor();
    _savedSmoothIndex = _smoothIndex;
    _savedSmoothStep = _smoothStep;
}

void YKPen::restorePenColor() {
    setPenColor(_savedColor);
    _smoothIndex = _savedSmoothIndex;
    _smoothStep = _savedSmoothStep;
}
