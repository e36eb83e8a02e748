#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Color.h"

namespace engine::skeleton {

class Skeleton;
struct EventData;

// A fired event: the key's values (the event's defaults unless the key
// overrides them) and the key's time.
struct Event {
    const EventData* data = nullptr;
    float time = 0;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
};

// Interpolation from one key to the next.
struct Curve {
    enum Type { Linear, Stepped, Bezier };
    Type type = Linear;
    float cx1 = 0, cy1 = 0, cx2 = 1, cy2 = 1; // Bezier control points, x in [0, 1]
    // Eased fraction for a linear fraction t in [0, 1].
    float apply(float t) const;
};

class Timeline {
public:
    enum class Kind { Rotate, Translate, Scale, Shear, Color, Attachment, Event };
    virtual ~Timeline() = default;
    Kind getKind() const { return _kind; }
    // Poses the skeleton for `time` (already wrapped or clamped to the
    // animation). Before the first key nothing changes.
    virtual void apply(Skeleton& skeleton, float time) const = 0;
    virtual float getDuration() const = 0;

protected:
    explicit Timeline(Kind kind) : _kind(kind) {}

private:
    Kind _kind;
};

// Keys of up to four values with a curve to the next key. Times ascend.
class CurveTimeline : public Timeline {
public:
    struct Key {
        float time = 0;
        float values[4] = {};
        Curve curve;
    };
    std::vector<Key> keys;
    int target = 0; // bone or slot index
    float getDuration() const override { return keys.empty() ? 0 : keys.back().time; }

protected:
    using Timeline::Timeline;
    // The interpolated values at time; false before the first key.
    bool valuesAt(float time, float out[4], int count) const;
};

// Rotation (degrees) added to the setup rotation; keys interpolate the
// short way round.
class RotateTimeline : public CurveTimeline {
public:
    RotateTimeline() : CurveTimeline(Kind::Rotate) {}
    void apply(Skeleton& skeleton, float time) const override;
};

// x, y added to the setup position.
class TranslateTimeline : public CurveTimeline {
public:
    TranslateTimeline() : CurveTimeline(Kind::Translate) {}
    void apply(Skeleton& skeleton, float time) const override;
};

// x, y multiplying the setup scale.
class ScaleTimeline : public CurveTimeline {
public:
    ScaleTimeline() : CurveTimeline(Kind::Scale) {}
    void apply(Skeleton& skeleton, float time) const override;
};

// x, y added to the setup shear.
class ShearTimeline : public CurveTimeline {
public:
    ShearTimeline() : CurveTimeline(Kind::Shear) {}
    void apply(Skeleton& skeleton, float time) const override;
};

// r, g, b, a of a slot.
class ColorTimeline : public CurveTimeline {
public:
    ColorTimeline() : CurveTimeline(Kind::Color) {}
    void apply(Skeleton& skeleton, float time) const override;
};

// Switches a slot's attachment by name ("" for none) at each key.
class AttachmentTimeline : public Timeline {
public:
    AttachmentTimeline() : Timeline(Kind::Attachment) {}
    struct Key {
        float time = 0;
        std::string name;
    };
    std::vector<Key> keys;
    int slot = 0;
    void apply(Skeleton& skeleton, float time) const override;
    float getDuration() const override { return keys.empty() ? 0 : keys.back().time; }
};

class EventTimeline : public Timeline {
public:
    EventTimeline() : Timeline(Kind::Event) {}
    std::vector<Event> keys; // ascending times
    void apply(Skeleton&, float) const override {}
    float getDuration() const override { return keys.empty() ? 0 : keys.back().time; }
    // Appends the keys passed when going from lastTime to time on a timeline
    // repeating every `duration` seconds (loop) or played once: keys in
    // (lastTime, time] forward, [time, lastTime) backward. At most
    // kMaxPasses repetitions are reported for one step.
    void collect(float lastTime, float time, bool loop, float duration, std::vector<Event>& out) const;
    static constexpr int kMaxPasses = 100;
};

class Animation {
public:
    Animation(std::string name, float duration) : _name(std::move(name)), _duration(duration) {}
    const std::string& getName() const { return _name; }
    float getDuration() const { return _duration; }
    const std::vector<std::unique_ptr<Timeline>>& getTimelines() const { return _timelines; }
    void addTimeline(std::unique_ptr<Timeline> timeline) { _timelines.push_back(std::move(timeline)); }

    // Poses the skeleton at `time`: wrapped into the animation when
    // looping, else clamped to it.
    void apply(Skeleton& skeleton, float time, bool loop) const;
    // The time within one pass for an entry time.
    float localTime(float time, bool loop) const;
    // The events passed between two entry times.
    void collectEvents(float lastTime, float time, bool loop, std::vector<Event>& out) const;

private:
    std::string _name;
    float _duration;
    std::vector<std::unique_ptr<Timeline>> _timelines;
};

} // namespace engine::skeleton
