// The 1.x layout reader's animations: key frames become eased engine
// actions when the file is read, played and stopped by name.
#include "YKLayerJson1x.h"

#include <cmath>
#include <cstdint>

#include "engine/actions/ColorActions.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/EaseActions.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/TransformActions.h"
#include "engine/base/Vector.h"

namespace json = engine::json;

namespace {

// Seconds of a key frame; a file going back in time, or out of range, gives none.
float stepSeconds(float seconds) { return std::isfinite(seconds) && seconds > 0.0f ? seconds : 0.0f; }

} // namespace

// A number maps to one engine ease: 23 gives BACK_OUT, 25 gives BACK_OUT + 2, 27 gives BACK_OUT +
// 4. The result is always a value that readJsonNodeAnimationFrame can compare with LINEAR.
int YKLayerJson1x::easeTypeOfTween(int tweenType) {
    namespace ease = engine::ease;
    // 1 to 22 run in threes from sine in to elastic in, as the engine's own
    // numbering does; elastic out and in-out and back in have no number, so
    // 23 to 27 are back out to bounce in-out.
    if (tweenType >= 1 && tweenType <= ease::ELASTIC_IN) return tweenType;
    if (tweenType >= 23 && tweenType <= 27) return ease::BACK_OUT + (tweenType - 23);
    // Zero, negative numbers and numbers above 27 end here. A frame without "tweenType" is read as
    // 0, so it moves linearly.
    return ease::LINEAR;
}

// A missing or non-array "actionlist" leaves the stored animations as they are. Each entry is
// judged by itself, so an entry that is dropped does not stop the ones after it.
void YKLayerJson1x::readAllJsonAnimation(const json::Item* animation) {
    const json::Item* list = json::getItem(animation, "actionlist");
    if (!list || list->type != json::Type::Array) return;
    for (const json::Item* entry = list->child; entry; entry = entry->next) readJsonAnimation(entry);
}

// Nodes are looked up by name through getSubNode, so the widgets must be registered before their
// animations are read.
void YKLayerJson1x::readJsonAnimation(const json::Item* entry) {
    const json::Item* name = json::getItem(entry, "name");
    const json::Item* nodes = json::getItem(entry, "actionnodelist");
    // Incomplete entries leave before anything is stored, so an animation already kept under the
    // same name survives them.
    if (!name || !nodes || nodes->type != json::Type::Array || nodes->size == 0) return;
    auto animation = std::make_unique<YKJsonAnimation>();
    animation->loop = json::getBool(entry, "loop", false);
    // Seconds for one step of "frameid": with the default of 0.1, frame 10 lies one second after
    // the start.
    const float unitTime = json::getFloat(entry, "unittime", 0.1f);
    for (const json::Item* nodeEntry = nodes->child; nodeEntry; nodeEntry = nodeEntry->next) {
        if (!json::getItem(nodeEntry, "name")) continue;
        engine::Node* node = getSubNode(json::getString(nodeEntry, "name", ""));
        // An entry for a node the layout does not have is skipped, and the other nodes of the
        // animation are still read.
        if (!node) continue;
        // The duration goes in by reference. Each node can only raise it, so it ends as the
        // longest of the nodes' times.
        engine::Action* action = readJsonNodeAnimation(node, nodeEntry, animation->loop, unitTime, animation->duration);
        if (action) animation->add(node, action);
    }
    // Stored even when no node gave an action; such an animation is known by name and has nothing
    // added to it. A second entry with the same name replaces the first.
    _animations[json::getString(entry, "name", "")] = std::move(animation);
}

// Turns the key frames of one node into a sequence in which each step lasts the gap to the frame
// before. With a unit time of 0.1, frames 0, 10 and 25 give steps of 0, 1.0 and 1.5 seconds and a
// last time of 2.5. Null means there is nothing to run for this node.
engine::Action* YKLayerJson1x::readJsonNodeAnimation(engine::Node* node, const json::Item* entry, bool loop,
                                                     float unitTime, float& duration) {
    const json::Item* frames = json::getItem(entry, "actionframelist");
    if (!frames || frames->type != json::Type::Array || frames->size == 0) return nullptr;
    engine::Vector<engine::FiniteTimeAction*> steps;
    // The first step is measured from frame 0, so a first frame with id 5 is reached after five
    // units and not at once.
    int previous = 0;
    float last = 0.0f;
    for (const json::Item* frame = frames->child; frame; frame = frame->next) {
        const int id = json::getInt(frame, "frameid", 0);
        last = static_cast<float>(id) * unitTime;
        // The difference is taken in double because two extreme ids could overflow an int
        // subtraction. stepSeconds then turns a negative or non-finite gap into 0, which makes the
        // step instant.
        const float seconds = static_cast<float>(static_cast<double>(id) - previous) * unitTime;
        if (engine::ActionInterval* step = readJsonNodeAnimationFrame(node, frame, stepSeconds(seconds))) {
            steps.pushBack(step);
        }
        previous = id;
    }
    engine::ActionInterval* action = engine::Sequence::create(steps);
    if (!action) return nullptr;
    // The repeat wraps the whole sequence, while the duration below still counts a single pass.
    if (loop) action = engine::RepeatForever::create(action);
    if (!action) return nullptr;
    // Raised only once the action exists, so a node that is dropped does not lengthen the
    // animation.
    if (last > duration) duration = last;
    // The tag goes on the outermost action, which is the repeat when the animation loops.
    action->setTag(json::getInt(entry, "ActionTag", 0));
    return action;
}

// Moves, rotates, scales and fades at the same time toward absolute values over d seconds. A key
// missing from the frame means its default, not the previous frame's value: without "scalex" the
// node goes back to scale 1.
engine::ActionInterval* YKLayerJson1x::readJsonNodeAnimationFrame(engine::Node* node, const json::Item* frame,
                                                                  float d) {
    // Positions are relative to the anchor point of the node's parent when the file was read.
    engine::Vec2 origin = engine::Vec2::ZERO;
    if (const engine::Node* parent = node->getParent()) {
        const engine::Size& size = parent->getContentSize();
        origin = engine::Vec2(parent->getAnchorPoint().x * size.width, parent->getAnchorPoint().y * size.height);
    }
    // With a parent of 200 by 100 anchored at 0.5, 0.5 the origin is 100, 50, so a frame at 10,
    // -20 moves the node to 110, 30. Without a parent the frame's numbers are used as they are.
    const engine::Vec2 position(json::getFloat(frame, "positionx", 0.0f) + origin.x,
                                json::getFloat(frame, "positiony", 0.0f) + origin.y);
    engine::ActionInterval* group = engine::Spawn::create(
        engine::MoveTo::create(d, position), engine::RotateTo::create(d, json::getFloat(frame, "rotation", 0.0f)),
        engine::ScaleTo::create(d, json::getFloat(frame, "scalex", 1.0f), json::getFloat(frame, "scaley", 1.0f)),
        engine::FadeTo::create(d, static_cast<uint8_t>(json::getInt(frame, "opacity", 255) & 0xFF)));
    const int ease = easeTypeOfTween(json::getInt(frame, "tweenType", 0));
    // A linear frame needs no ease wrapper, and a null group must not reach the wrapper either.
    if (!group || ease == engine::ease::LINEAR) return group;
    return engine::EaseTween::create(group, ease);
}

// Only the name and stopOthers count here. Looping was fixed by "loop" when the file was read, and
// the result is always null because these animations have no timeline object. An unknown name does
// nothing.
YKActionTimeline* YKLayerJson1x::playAnimation(const std::string& name, bool stopOthers, bool, engine::Node*,
                                               const AnimationCallback&) {
    auto it = _animations.find(name);
    if (it != _animations.end()) it->second->playAnimation(stopOthers);
    return nullptr;
}

YKActionTimeline* YKLayerJson1x::playAllAnimation(bool stopOthers, bool, engine::Node*, const AnimationCallback&) {
    for (const auto& [name, animation] : _animations) playAnimation(name, stopOthers, true, nullptr, nullptr);
    return nullptr;
}

void YKLayerJson1x::stopAnimation(const std::string& name) {
    auto it = _animations.find(name);
    if (it != _animations.end()) it->second->stopAnimation();
}

void YKLayerJson1x::stopAllAnimation() {
    for (const auto& [name, animation] : _animations) animation->stopAnimation();
}

// The time of one pass, also for a looping animation; 0 when the name is unknown.
float YKLayerJson1x::getAnimationDuration(const std::string& name) {
    auto it = _animations.find(name);
    return it == _animations.end() ? 0.0f : it->second->duration;
}

bool YKLayerJson1x::isAnimationLoop(const std::string& name) {
    auto it = _animations.find(name);
    return it != _animations.end() && it->second->loop;
}

bool YKLayerJson1x::isAnimationPlaying(const std::string& name) {
    auto it = _animations.find(name);
    return it != _animations.end() && it->second->isAnimationPlaying();
}

// The pointer is borrowed from the map, so callers must not keep it across a new reading of the
// same name.
const YKJsonAnimation* YKLayerJson1x::getJsonAnimation(const std::string& name) const {
    auto it = _animations.find(name);
    return it == _animations.end() ? nullptr : it->second.get();
}
