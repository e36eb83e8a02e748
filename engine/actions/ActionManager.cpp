#include "engine/actions/ActionManager.h"

#include <algorithm>

#include "engine/actions/Action.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace engine {

namespace {
constexpr const char* kTag = "ActionManager";

// Releasing may destroy objects whose destructors call back into the
// manager, so the batch is moved out of the manager's state first.
template <class T>
void releaseAll(std::vector<T*>& objects) {
    std::vector<T*> batch;
    batch.swap(objects);
    for (T* object : batch) object->release();
}
} // namespace

ActionManager::ActionManager() = default;

ActionManager::~ActionManager() {
    std::vector<Node*> targets;
    for (auto& element : _elements) {
        if (element->dead) continue;
        for (Slot& slot : element->slots)
            if (slot.action) _released.push_back(slot.action);
        targets.push_back(element->target);
    }
    _elements.clear();
    _byTarget.clear();
    _places.clear();
    releaseAll(_released);
    releaseAll(targets);
}

ActionManager::Element* ActionManager::find(const Node* target) const {
    auto it = _byTarget.find(target);
    return it == _byTarget.end() ? nullptr : it->second;
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) {
        log(LOG_ERROR, kTag, "addAction: %s is null", action ? "target" : "action");
        return;
    }
    Element* element = find(target);
    if (element) {
        auto [first, last] = _places.equal_range(action);
        for (auto it = first; it != last; ++it) {
            if (it->second.element == element) {
                log(LOG_ERROR, kTag, "addAction: the action already runs on this target");
                return;
            }
        }
    } else {
        std::unique_ptr<Element> owned;
        if (_spareElements.empty()) {
            owned = std::make_unique<Element>();
        } else {
            owned = std::move(_spareElements.back());
            _spareElements.pop_back();
            owned->dead = false;
        }
        owned->target = target;
        owned->paused = paused;
        owned->order = _nextOrder++;
        target->retain();
        element = owned.get();
        _byTarget.emplace(target, element);
        _elements.push_back(std::move(owned));
    }
    action->retain();
    _places.emplace(action, Place{element, element->slots.size()});
    element->slots.push_back(Slot{action, _updating ? _updateSerial : 0});
    ++element->live;
    action->startWithTarget(target);
}

void ActionManager::markDirty(Element* element) {
    if (element->dirty) return;
    element->dirty = true;
    _dirty.push_back(element);
}

void ActionManager::takeSlot(Element* element, size_t index) {
    Slot& slot = element->slots[index];
    if (!slot.action) return;
    auto [first, last] = _places.equal_range(slot.action);
    for (auto it = first; it != last; ++it) {
        if (it->second.element == element) {
            _places.erase(it);
            break;
        }
    }
    _released.push_back(slot.action);
    slot.action = nullptr;
    --element->live;
    markDirty(element);
}

void ActionManager::compact(Element* element) {
    auto& slots = element->slots;
    size_t kept = 0;
    for (size_t i = 0; i < slots.size(); ++i) {
        if (!slots[i].action) continue;
        if (kept != i) {
            slots[kept] = slots[i];
            auto [first, last] = _places.equal_range(slots[kept].action);
            for (auto it = first; it != last; ++it) {
                if (it->second.element == element) it->second.index = kept;
            }
        }
        ++kept;
    }
    slots.resize(kept);
}

void ActionManager::collect() {
    if (_updating) return;
    std::vector<Element*> dirty;
    dirty.swap(_dirty);
    std::vector<Node*> emptied;
    for (Element* element : dirty) {
        element->dirty = false;
        if (element->live == 0) {
            element->slots.clear();
            _byTarget.erase(element->target);
            emptied.push_back(element->target);
            element->target = nullptr;
            element->dead = true;
            ++_deadCount;
        } else if (element->live * 2 < element->slots.size()) {
            compact(element);
        }
    }
    // Sweeping once the dead outnumber the live keeps removal amortised O(1).
    if (_deadCount * 2 > _elements.size()) sweepDead();
    releaseAll(_released);
    releaseAll(emptied);
}

void ActionManager::sweepDead() {
    if (_deadCount == 0 || _updating) return;
    // Dead elements are kept for reuse, with the room their lists had.
    size_t kept = 0;
    for (auto& element : _elements) {
        if (element->dead) {
            _spareElements.push_back(std::move(element));
        } else {
            _elements[kept++] = std::move(element);
        }
    }
    _elements.resize(kept);
    if (_spareElements.size() > _elements.size()) _spareElements.resize(_elements.size());
    _deadCount = 0;
}

void ActionManager::removeAction(Action* action) {
    if (!action) return;
    auto [first, last] = _places.equal_range(action);
    if (first == last) return;
    // The target that comes first in running order.
    Place place = first->second;
    for (auto it = std::next(first); it != last; ++it) {
        if (it->second.element->order < place.element->order) place = it->second;
    }
    takeSlot(place.element, place.index);
    collect();
}

void ActionManager::removeAllActions() {
    for (auto& element : _elements)
        for (size_t i = 0; i < element->slots.size(); ++i) takeSlot(element.get(), i);
    collect();
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    Element* element = find(target);
    if (!element) return;
    for (size_t i = 0; i < element->slots.size(); ++i) takeSlot(element, i);
    collect();
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    Element* element = find(target);
    if (!element) return;
    for (size_t i = 0; i < element->slots.size(); ++i) {
        Action* action = element->slots[i].action;
        if (action && action->getTag() == tag) {
            takeSlot(element, i);
            break;
        }
    }
    collect();
}

void ActionManager::removeAllActionsByTag(int tag, Node* target) {
    Element* element = find(target);
    if (!element) return;
    for (size_t i = 0; i < element->slots.size(); ++i) {
        Action* action = element->slots[i].action;
        if (action && action->getTag() == tag) takeSlot(element, i);
    }
    collect();
}

void ActionManager::removeActionsByFlags(unsigned int flags, Node* target) {
    Element* element = find(target);
    if (!element || flags == 0) return;
    for (size_t i = 0; i < element->slots.size(); ++i) {
        Action* action = element->slots[i].action;
        if (action && (action->getFlags() & flags) != 0) takeSlot(element, i);
    }
    collect();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    Element* element = find(target);
    if (!element) return nullptr;
    for (const Slot& slot : element->slots)
        if (slot.action && slot.action->getTag() == tag) return slot.action;
    return nullptr;
}

size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    Element* element = find(target);
    return element ? element->live : 0;
}

size_t ActionManager::getNumberOfRunningActionsByTag(const Node* target, int tag) const {
    Element* element = find(target);
    if (!element) return 0;
    return static_cast<size_t>(std::count_if(element->slots.begin(), element->slots.end(), [tag](const Slot& s) {
        return s.action != nullptr && s.action->getTag() == tag;
    }));
}

size_t ActionManager::getNumberOfRunningActions() const { return _places.size(); }

void ActionManager::pauseTarget(Node* target) {
    if (Element* element = find(target)) element->paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    if (Element* element = find(target)) element->paused = false;
}

bool ActionManager::isTargetPaused(const Node* target) const {
    Element* element = find(target);
    return element && element->paused;
}

std::vector<Node*> ActionManager::pauseAllRunningActions() {
    std::vector<Node*> paused;
    for (auto& element : _elements) {
        if (!element->dead && !element->paused) {
            element->paused = true;
            paused.push_back(element->target);
        }
    }
    return paused;
}

void ActionManager::resumeTargets(const std::vector<Node*>& targets) {
    for (Node* target : targets) resumeTarget(target);
}

void ActionManager::update(float dt) {
    if (_updating) {
        log(LOG_ERROR, kTag, "update: called from inside an action's step");
        return;
    }
    sweepDead();
    _updating = true;
    const uint64_t serial = ++_updateSerial;
    // Elements are only appended during the loop, and owned through
    // unique_ptr, so indexes and Element pointers stay valid; slots are
    // never compacted during the loop, so slot indexes stay valid too.
    const size_t elementCount = _elements.size();
    for (size_t e = 0; e < elementCount; ++e) {
        Element* element = _elements[e].get();
        for (size_t i = 0; i < element->slots.size() && !element->paused; ++i) {
            Action* action = element->slots[i].action;
            if (!action || element->slots[i].addedIn == serial) continue;
            action->step(dt);
            if (element->slots[i].action == action && action->isDone()) {
                action->stop();
                if (element->slots[i].action == action) takeSlot(element, i);
            }
        }
    }
    _updating = false;
    collect();
}

} // namespace engine
