// Key interpolation, timelines and event collection.
#include "engine/skeleton/Animation.h"

#include <algorithm>
#include <cmath>

#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonData.h"

namespace engine::skeleton {

namespace {

// An angle difference brought into (-180, 180].
float wrapDegrees(float degrees) {
    // fmod keeps the sign of its input and leaves a value within (-360, 360), so one correction is
    // enough: 350 becomes -10, and -180 becomes 180.
    degrees = std::fmod(degrees, 360.0f);
    if (degrees > 180.0f) degrees -= 360.0f;
    else if (degrees <= -180.0f) degrees += 360.0f;
    return degrees;
}

// One coordinate of a cubic Bezier whose end points are fixed at 0 and 1; p1 and p2 are the inner
// control values.
float cubic(float s, float p1, float p2) {
    const float u = 1 - s;
    return 3 * u * u * s * p1 + 3 * u * s * s * p2 + s * s * s;
}

} // namespace

float Curve::apply(float t) const {
    switch (type) {
    case Linear: return t;
    // Holds the earlier key's value until the next key is reached.
    case Stepped: return t >= 1 ? 1 : 0;
    case Bezier: break;
    }
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    // x(s) rises monotonically for control x in [0, 1]: halve towards t.
    float low = 0, high = 1, s = t;
    // Finds the s whose x equals t; the y at that s is the eased fraction. 32 halvings exhaust
    // float precision, and the fixed count bounds the cost.
    for (int i = 0; i < 32; ++i) {
        s = (low + high) / 2;
        if (cubic(s, cx1, cx2) < t) low = s;
        else high = s;
    }
    return cubic((low + high) / 2, cy1, cy2);
}

// Returns false, leaving out untouched, when there are no keys or time precedes the first. Keys
// must be sorted by time, and count must not exceed 4.
bool CurveTimeline::valuesAt(float time, float out[4], int count) const {
    // The negated comparison also rejects a NaN time.
    if (keys.empty() || !(time >= keys.front().time)) return false;
    const Key& last = keys.back();
    if (time >= last.time) {
        std::copy(last.values, last.values + count, out);
        return true;
    }
    // The checks above place time between the first and last keys, so next is neither begin nor
    // end. Among keys with equal times, the last becomes k0.
    auto next = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& key) { return t < key.time; });
    const Key& k1 = *next;
    const Key& k0 = *(next - 1);
    const float span = k1.time - k0.time;
    const float fraction = k0.curve.apply(span > 0 ? std::clamp((time - k0.time) / span, 0.0f, 1.0f) : 1.0f);
    for (int i = 0; i < count; ++i) {
        // Rotation takes the short way round: from 170 to -170 the delta is 20, not -340, so
        // halfway gives 180.
        const float delta =
            getKind() == Kind::Rotate ? wrapDegrees(k1.values[i] - k0.values[i]) : k1.values[i] - k0.values[i];
        out[i] = k0.values[i] + delta * fraction;
    }
    return true;
}

void RotateTimeline::apply(Skeleton& skeleton, float time) const {
    float v[4];
    if (!valuesAt(time, v, 1)) return;
    Bone& bone = *skeleton.getBones()[size_t(target)];
    // Added to the value in bone.data, not to the current rotation, so applying the same time
    // twice gives the same pose. Translation and shear work alike; scale multiplies.
    bone.rotation = bone.data.rotation + v[0];
}

void TranslateTimeline::apply(Skeleton& skeleton, float time) const {
    float v[4];
    if (!valuesAt(time, v, 2)) return;
    Bone& bone = *skeleton.getBones()[size_t(target)];
    bone.x = bone.data.x + v[0];
    bone.y = bone.data.y + v[1];
}

void ScaleTimeline::apply(Skeleton& skeleton, float time) const {
    float v[4];
    if (!valuesAt(time, v, 2)) return;
    Bone& bone = *skeleton.getBones()[size_t(target)];
    bone.scaleX = bone.data.scaleX * v[0];
    bone.scaleY = bone.data.scaleY * v[1];
}

void ShearTimeline::apply(Skeleton& skeleton, float time) const {
    float v[4];
    if (!valuesAt(time, v, 2)) return;
    Bone& bone = *skeleton.getBones()[size_t(target)];
    bone.shearX = bone.data.shearX + v[0];
    bone.shearY = bone.data.shearY + v[1];
}

void ColorTimeline::apply(Skeleton& skeleton, float time) const {
    float v[4];
    if (!valuesAt(time, v, 4)) return;
    // Unlike the bone timelines, this replaces the colour outright.
    skeleton.getSlots()[size_t(target)]->color = Color4F(v[0], v[1], v[2], v[3]);
}

void AttachmentTimeline::apply(Skeleton& skeleton, float time) const {
    if (keys.empty() || !(time >= keys.front().time)) return;
    auto next = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& key) { return t < key.time; });
    // Names are not blended: the latest key at or before time applies, and an empty name clears
    // the slot.
    const std::string& name = (next - 1)->name;
    Slot& s = *skeleton.getSlots()[size_t(slot)];
    s.setAttachment(name.empty() ? nullptr : skeleton.getAttachment(slot, name));
}

void EventTimeline::collect(float lastTime, float time, bool loop, float duration, std::vector<Event>& out) const {
    if (keys.empty() || !std::isfinite(lastTime) || !std::isfinite(time) || lastTime == time) return;
    const bool forward = time > lastTime;
    const float low = forward ? lastTime : time;
    // One end is left out in each direction, so consecutive calls that share a boundary don't
    // report its event twice.
    const float high = forward ? time : lastTime;
    // Forward: low < t <= high. Backward: low <= t < high.
    auto inside = [&](double t) { return forward ? (t > low && t <= high) : (t >= low && t < high); };
    if (!loop || duration <= 0) {
        for (const Event& key : keys) {
            if (key.time <= duration || duration <= 0) {
                if (inside(key.time)) out.push_back(key);
            }
        }
        return;
    }
    // Whole passes counted as integers: a tiny duration must not stall the loop.
    const double lastPass = std::floor(double(high) / duration);
    if (!std::isfinite(lastPass)) return;
    // Passes before time zero are skipped, and a huge jump keeps only the latest kMaxPasses, which
    // also keeps the int conversion below in range.
    const double firstPass = std::max({0.0, std::floor(double(low) / duration), lastPass - (kMaxPasses - 1)});
    const int passes = lastPass >= firstPass ? int(lastPass - firstPass) + 1 : 0;
    for (int i = 0; i < passes; ++i) {
        const double pass = forward ? firstPass + i : lastPass - i;
        if (forward) {
            for (const Event& key : keys) {
                if (inside(key.time + pass * duration)) out.push_back(key);
            }
        } else {
            // Keys and passes both run in reverse, so events come out in the order playback meets
            // them.
            for (auto it = keys.rbegin(); it != keys.rend(); ++it) {
                if (inside(it->time + pass * duration)) out.push_back(*it);
            }
        }
    }
}

float Animation::localTime(float time, bool loop) const {
    if (!std::isfinite(time)) return 0;
    if (loop && _duration > 0) {
        float t = std::fmod(time, _duration);
        // Negative times count back from the end: -0.5 with duration 2 gives 1.5.
        if (t < 0) t += _duration;
        return t;
    }
    // The max keeps the upper bound from dropping below the lower one, which std::clamp does not
    // allow.
    return std::clamp(time, 0.0f, std::max(_duration, 0.0f));
}

void Animation::apply(Skeleton& skeleton, float time, bool loop) const {
    const float t = localTime(time, loop);
    // Timelines run in list order, so where two set the same property the later one wins.
    for (const auto& timeline : _timelines) timeline->apply(skeleton, t);
}

void Animation::collectEvents(float lastTime, float time, bool loop, std::vector<Event>& out) const {
    for (const auto& timeline : _timelines) {
        if (timeline->getKind() == Timeline::Kind::Event) {
            // The kind check is what makes this cast valid. Events are grouped by timeline, not
            // merged by time.
            static_cast<const EventTimeline&>(*timeline).collect(lastTime, time, loop, _duration, out);
        }
    }
}

} // namespace engine::skeleton
