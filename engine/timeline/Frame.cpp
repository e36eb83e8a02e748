/*
 * Turns the linear progress between two key frames into eased progress for the onApply of the
 * concrete frames, and copies the settings their clones share.
 */
#include "engine/timeline/Frame.h"

#include "engine/actions/Ease.h"
#include "engine/timeline/Timeline.h"

namespace engine::timeline {

void Frame::apply(float percent) {
    if (!_tween) return;
    onApply(tweenPercent(percent));
}

// Eight floats are four x, y pairs, so a custom curve holding six passes null; other types pass on
// a non-empty list of any length.
float Frame::tweenPercent(float percent) const {
    const float* params = _easingParams.empty() ? nullptr : _easingParams.data();
    // The custom curve needs all four control points; with fewer it stays linear.
    if (_tweenType == ease::CUSTOM && _easingParams.size() < 8) params = nullptr;
    return ease::apply(_tweenType, percent, params);
}

ActionTimeline* Frame::getActionTimeline() const { return _timeline ? _timeline->getActionTimeline() : nullptr; }

void Frame::cloneProperty(const Frame* source) {
    _frameIndex = source->_frameIndex;
    _tween = source->_tween;
    _tweenType = source->_tweenType;
    _easingParams = source->_easingParams;
}

} // namespace engine::timeline
