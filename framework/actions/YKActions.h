#pragma once

#include "engine/actions/Action.h"
#include "engine/actions/DelayTime.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

// Instant actions for use inside sequences. Each create() returns the action
// autoreleased; none has a clone or reverse of its own.

// Shows the node given at creation, whatever node runs the action. The
// node is held until the action goes.
class YKActionShow : public engine::ActionInstant {
public:
    static YKActionShow* create(engine::Node* node);
    void update(float t) override;

private:
    engine::RefPtr<engine::Node> _node;
};

// Hides the node given at creation, held like YKActionShow's.
class YKActionHide : public engine::ActionInstant {
public:
    static YKActionHide* create(engine::Node* node);
    void update(float t) override;

private:
    engine::RefPtr<engine::Node> _node;
};

// Sets the local z order of the node running it.
class YKActionSetZOrder : public engine::ActionInstant {
public:
    static YKActionSetZOrder* create(int z);
    void update(float t) override;

private:
    int _z = 0;
};

// setEnabled(enabled, recursive) on the framework node running it; nothing
// for a plain node.
class YKActionSetEnabled : public engine::ActionInstant {
public:
    static YKActionSetEnabled* create(bool enabled, bool recursive);
    void update(float t) override;

private:
    bool _enabled = true;
    bool _recursive = false;
};

// setUserTag(tag) on the framework node running it; nothing for a plain node.
class YKActionSetUserTag : public engine::ActionInstant {
public:
    static YKActionSetUserTag* create(float tag);
    void update(float t) override;

private:
    float _tag = 0.0f;
};

// Stops a sound effect.
class YKActionStopEffect : public engine::ActionInstant {
public:
    static YKActionStopEffect* create(unsigned int effectId);
    void update(float t) override;

private:
    unsigned int _effectId = 0;
};

// A delay of a random length in [min, max), in steps of 0.0001 s, drawn anew
// each time it starts (bounds given the wrong way round are swapped). Inside a
// sequence the length drawn at one start is the length of the next pass, as
// the sequence reads its steps' durations when it starts.
class YKActionDelayTimeRandom : public engine::DelayTime {
public:
    static YKActionDelayTimeRandom* create(float min, float max);
    void startWithTarget(engine::Node* target) override;
    float getNewDuration() const;

private:
    float _min = 0.0f;
    float _max = 0.0f;
};
