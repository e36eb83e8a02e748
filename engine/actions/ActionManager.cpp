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
        for (const Slot& slot : element->slots) {
            if (slot.action == action) {
                log(LOG_ERROR, kTag, "addAction: the action already runs on this target");
                return;
            }
        }
    } else {
        auto owned = std::make_unique<Element>();
        owned->target = target;
        owned->paused = paused;
        target->retain();
        element = owned.get();
        _byTarget.emplace(target, element);
        _elements.push_back(std::move(owned));
    }
    action->retain();
    element->slots.push_back(Slot{action, _updating});
    if (_updating) markDirty(element);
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
    _released.push_back(slot.action);
    slot.action = nullptr;
    markDirty(element);
}

void ActionManager::collect() {
    if (_updating) return;
    std::vector<Element*> dirty;
    dirty.swap(_dirty);
    std::vector<Node*> emptied;
    for (Element* element : dirty) {
        element->dirty = false;
        auto& slots = element->slots;
        slots.erase(std::remove_if(slots.begin(), slots.end(), [](const Slot& s) { return s.action == nullptr; }),
                    slots.end());
        for (Slot& slot : slots) slot.fresh = false;
        if (slots.empty()) {
            _byTarget.erase(element->target);
            emptied.push_back(element->target);
            element->target = nullptr;
            element->dead = true;
            ++_deadCount;
        }
    }
    // Sweeping once the dead outnumber the live keeps removal amortised O(1).
    if (_deadCount * 2 > _elements.size()) sweepDead();
    releaseAll(_released);
    releaseAll(emptied);
}

void ActionManager::sweepDead() {
    if (_deadCount == 0 || _updating) return;
    _elements.erase(std::remove_if(_elements.begin(), _elements.end(),
                                   [](const std::unique_ptr<Element>& e) { return e->dead; }),
                    _elements.end());
    _deadCount = 0;
}

void ActionManager::removeAction(Action* action) {
    if (!action) return;
    for (auto& element : _elements) {
        for (size_t i = 0; i < element->slots.size(); ++i) {
            if (element->slots[i].action == action) {
                takeSlot(element.get(), i);
                collect();
                return;
            }
        }
    }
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
    if (!element) return 0;
    return static_cast<size_t>(std::count_if(element->slots.begin(), element->slots.end(),
                                             [](const Slot& s) { return s.action != nullptr; }));
}

size_t ActionManager::getNumberOfRunningActionsByTag(const Node* target, int tag) const {
    Element* element = find(target);
    if (!element) return 0;
    return static_cast<size_t>(
        std::count_if(element->slots.begin(), element->slots.end(), [tag](const Slot& s) {
            return s.action != nullptr && s.action->getTag() == tag;
        }));
}

size_t ActionManager::getNumberOfRunningActions() const {
    size_t count = 0;
    for (const auto& element : _elements)
        for (const Slot& slot : element->slots)
            if (slot.action) ++count;
    return count;
}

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
    // Elements are only appended during the loop, and owned through
    // unique_ptr, so indexes and Element pointers stay valid.
    const size_t elementCount = _elements.size();
    for (size_t e = 0; e < elementCount; ++e) {
        Element* element = _elements[e].get();
        for (size_t i = 0; i < element->slots.size() && !element->paused; ++i) {
            Action* action = element->slots[i].action;
            if (!action || element->slots[i].fresh) continue;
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
