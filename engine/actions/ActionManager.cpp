#include "engine/actions/ActionManager.h"

#include <algorithm>
#include <cstring>

#include "engine/actions/Action.h"
#include "engine/actions/RepeatForeverStep.h"
#include "engine/base/Log.h"
#include "engine/base/Prefetch.h"
#include "engine/scene/Node.h"

namespace engine {

// One target's actions in order of addition, emptied slots included. One
// cache line: the update reads the head and, for a target with one or two
// actions, its slots from the same line.
struct alignas(64) ActionElement {
    static constexpr uint32_t kInline = 2;

    Action** slots() { return capacity == kInline ? inlineSlots : heapSlots; }
    Action* const* slots() const { return capacity == kInline ? inlineSlots : heapSlots; }
    void freeSlots() {
        if (capacity != kInline) delete[] heapSlots;
        capacity = kInline;
        size = 0;
    }

    const ActionManager* owner = nullptr;
    Node* target = nullptr; // retained while the element is live
    // The update() during which actions were last added, and the slots
    // before the first of them: that update() steps only those.
    uint64_t stableSerial = 0;
    uint32_t stableCount = 0;
    uint32_t size = 0;
    uint32_t capacity = kInline;
    uint32_t live = 0; // slots holding an action
    bool paused = false;
    bool dirty = false; // has emptied slots: listed in _dirty
    bool dead = false;  // left without actions; swept from _elements later
    union {
        Action* inlineSlots[kInline];
        Action** heapSlots;
    };
};

namespace {
constexpr const char* kTag = "ActionManager";
constexpr size_t kElementsPerChunk = 256;

// Releasing may destroy objects whose destructors call back into the
// manager, so the batch is moved out of the manager's state first; its
// buffer is handed back afterwards, so that steady use does not allocate.
template <class T>
void releaseAll(std::vector<T*>& objects) {
    if (objects.empty()) return;
    std::vector<T*> batch;
    batch.swap(objects);
    for (T* object : batch) object->release();
    batch.clear();
    if (objects.capacity() == 0) objects.swap(batch);
}
} // namespace

ActionManager::ActionManager() = default;

ActionManager::~ActionManager() {
    std::vector<Node*> targets;
    for (Element* element : _elements) {
        if (element->dead) continue;
        Action** slots = element->slots();
        for (uint32_t i = 0; i < element->size; ++i) {
            if (!slots[i]) continue;
            slots[i]->setRunCount(slots[i]->runCount() - 1);
            _released.push_back(slots[i]);
        }
        element->freeSlots();
        unlink(element->target, element);
        targets.push_back(element->target);
    }
    _elements.clear();
    _chunks.clear();
    releaseAll(_released);
    releaseAll(targets);
}

ActionManager::Element* ActionManager::find(const Node* target) const {
    if (!target) return nullptr;
    Element* element = target->_actionElement;
    if (element && element->owner == this) return element;
    if (_foreignTargets.empty()) return nullptr;
    auto it = _foreignTargets.find(target);
    return it == _foreignTargets.end() ? nullptr : it->second;
}

void ActionManager::link(Node* target, Element* element) {
    if (!target->_actionElement) {
        target->_actionElement = element;
    } else {
        _foreignTargets.emplace(target, element);
    }
}

void ActionManager::unlink(Node* target, Element* element) {
    if (target->_actionElement == element) {
        target->_actionElement = nullptr;
    } else {
        _foreignTargets.erase(target);
    }
}

ActionManager::Element* ActionManager::newElement(Node* target, bool paused) {
    Element* element;
    if (!_freeElements.empty()) {
        element = _freeElements.back();
        _freeElements.pop_back();
    } else {
        if (_chunks.empty() || _chunkUsed == kElementsPerChunk) {
            _chunks.push_back(std::make_unique<Element[]>(kElementsPerChunk));
            _chunkUsed = 0;
        }
        element = &_chunks.back()[_chunkUsed++];
    }
    element->owner = this;
    element->target = target;
    element->stableSerial = 0;
    element->live = 0;
    element->paused = paused;
    element->dirty = false;
    element->dead = false;
    target->retain();
    link(target, element);
    _elements.push_back(element);
    return element;
}

bool ActionManager::runsIn(const Action* action, const Element* element) {
    if (action->runCount() == 0) return false;
    if (action->_runElement) return action->_runElement == element;
    Action* const* slots = element->slots();
    return std::find(slots, slots + element->size, action) != slots + element->size;
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) {
        log(LOG_ERROR, kTag, "addAction: %s is null", action ? "target" : "action");
        return;
    }
    Element* element = find(target);
    if (!element) {
        element = newElement(target, paused);
    } else if (runsIn(action, element)) {
        log(LOG_ERROR, kTag, "addAction: the action already runs on this target");
        return;
    }
    action->retain();
    append(element, action);
    action->startWithTarget(target);
}

void ActionManager::append(Element* element, Action* action) {
    if (_updating && element->stableSerial != _updateSerial) {
        element->stableSerial = _updateSerial;
        element->stableCount = element->size;
    }
    if (element->size == element->capacity) {
        const uint32_t capacity = element->capacity * 2;
        auto* grown = new Action*[capacity];
        std::memcpy(grown, element->slots(), element->size * sizeof(Action*));
        if (element->capacity != Element::kInline) delete[] element->heapSlots;
        element->heapSlots = grown;
        element->capacity = capacity;
    }
    const uint32_t index = element->size++;
    element->slots()[index] = action;
    ++element->live;
    ++_runningCount;
    // The place is kept while the action runs on one target only.
    const uint32_t count = action->runCount();
    if (count == 0) {
        action->setRunSlot(element, index);
    } else {
        action->setRunCount(count + 1);
    }
}

void ActionManager::markDirty(Element* element) {
    if (element->dirty) return;
    element->dirty = true;
    _dirty.push_back(element);
}

void ActionManager::takeSlot(Element* element, uint32_t index) {
    Action*& slot = element->slots()[index];
    Action* action = slot;
    if (!action) return;
    slot = nullptr;
    --element->live;
    --_runningCount;
    const uint32_t count = action->runCount() - 1;
    if (count == 1) {
        relocate(action);
    } else {
        action->setRunCount(count);
    }
    _released.push_back(action);
    markDirty(element);
}

void ActionManager::relocate(Action* action) const {
    action->setRunCount(1);
    for (Element* element : _elements) {
        if (element->dead) continue;
        Action* const* slots = element->slots();
        for (uint32_t i = 0; i < element->size; ++i) {
            if (slots[i] == action) {
                action->setRunSlot(element, i);
                return;
            }
        }
    }
}

void ActionManager::compact(Element* element) {
    Action** slots = element->slots();
    uint32_t kept = 0;
    for (uint32_t i = 0; i < element->size; ++i) {
        Action* action = slots[i];
        if (!action) continue;
        if (kept != i) {
            slots[kept] = action;
            if (action->_runElement == element) action->_runPlace = kept;
        }
        ++kept;
    }
    element->size = kept;
}

void ActionManager::collect() {
    if (_updating) return;
    for (Element* element : _dirty) {
        element->dirty = false;
        if (element->live == 0) {
            element->freeSlots();
            unlink(element->target, element);
            _emptied.push_back(element->target);
            element->target = nullptr;
            element->dead = true;
            ++_deadCount;
        } else if (element->live * 2 < element->size) {
            compact(element);
        }
    }
    _dirty.clear();
    // Sweeping once the dead outnumber the live keeps removal amortised O(1).
    if (_deadCount * 2 > _elements.size()) sweepDead();
    releaseTaken();
}

void ActionManager::releaseTaken() {
    releaseAll(_released);
    releaseAll(_emptied);
}

void ActionManager::sweepDead() {
    if (_deadCount == 0 || _updating) return;
    size_t kept = 0;
    for (Element* element : _elements) {
        if (element->dead) {
            _freeElements.push_back(element);
        } else {
            _elements[kept++] = element;
        }
    }
    _elements.resize(kept);
    _deadCount = 0;
}

void ActionManager::removeAction(Action* action) {
    if (!action || action->runCount() == 0) return;
    Element* element = action->_runElement;
    if (element) {
        if (element->owner != this) return;
        takeSlot(element, action->_runPlace);
    } else {
        // Running on several targets: the first one in running order.
        for (Element* candidate : _elements) {
            if (candidate->dead) continue;
            Action** slots = candidate->slots();
            auto it = std::find(slots, slots + candidate->size, action);
            if (it != slots + candidate->size) {
                takeSlot(candidate, uint32_t(it - slots));
                break;
            }
        }
    }
    collect();
}

void ActionManager::removeAllActions() {
    for (Element* element : _elements)
        for (uint32_t i = 0; i < element->size; ++i) takeSlot(element, i);
    collect();
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    Element* element = find(target);
    if (!element) return;
    for (uint32_t i = 0; i < element->size; ++i) takeSlot(element, i);
    collect();
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    Element* element = find(target);
    if (!element) return;
    for (uint32_t i = 0; i < element->size; ++i) {
        Action* action = element->slots()[i];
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
    for (uint32_t i = 0; i < element->size; ++i) {
        Action* action = element->slots()[i];
        if (action && action->getTag() == tag) takeSlot(element, i);
    }
    collect();
}

void ActionManager::removeActionsByFlags(unsigned int flags, Node* target) {
    Element* element = find(target);
    if (!element || flags == 0) return;
    for (uint32_t i = 0; i < element->size; ++i) {
        Action* action = element->slots()[i];
        if (action && (action->getFlags() & flags) != 0) takeSlot(element, i);
    }
    collect();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    const Element* element = find(target);
    if (!element) return nullptr;
    Action* const* slots = element->slots();
    for (uint32_t i = 0; i < element->size; ++i)
        if (slots[i] && slots[i]->getTag() == tag) return slots[i];
    return nullptr;
}

size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    const Element* element = find(target);
    return element ? element->live : 0;
}

size_t ActionManager::getNumberOfRunningActionsByTag(const Node* target, int tag) const {
    const Element* element = find(target);
    if (!element) return 0;
    Action* const* slots = element->slots();
    return static_cast<size_t>(std::count_if(slots, slots + element->size, [tag](const Action* action) {
        return action != nullptr && action->getTag() == tag;
    }));
}

void ActionManager::pauseTarget(Node* target) {
    if (Element* element = find(target)) element->paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    if (Element* element = find(target)) element->paused = false;
}

bool ActionManager::isTargetPaused(const Node* target) const {
    const Element* element = find(target);
    return element && element->paused;
}

std::vector<Node*> ActionManager::pauseAllRunningActions() {
    std::vector<Node*> paused;
    for (Element* element : _elements) {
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

[[gnu::always_inline]] inline void ActionManager::prefetchAhead(size_t e) const {
    // Elements lie together, actions and targets anywhere. Each is loaded
    // from what was loaded a few elements before: an element well ahead,
    // then its first action and target, then, for a RepeatForever, the
    // action it repeats: mostly a Sequence, whose inline step reads its
    // fields after the Action base to the end of its inline steps.
    constexpr size_t kElementsAhead = 16, kActionsAhead = 8, kInnerAhead = 4;
    const size_t count = _elements.size();
    if (e + kElementsAhead < count) prefetchLines<1>(_elements[e + kElementsAhead]);
    if (e + kActionsAhead < count) {
        const Element* element = _elements[e + kActionsAhead];
        if (element->size != 0) {
            if (const Action* first = element->slots()[0]) prefetchLines<1>(first);
            Node::prefetchHotLines(element->target);
        }
    }
    if (e + kInnerAhead < count) {
        const Element* element = _elements[e + kInnerAhead];
        const Action* first = element->size != 0 ? element->slots()[0] : nullptr;
        if (first && isExactly<RepeatForever>(first)) {
            const char* inner = reinterpret_cast<const char*>(static_cast<const RepeatForever*>(first)->_inner);
            __builtin_prefetch(inner + sizeof(Action));
            __builtin_prefetch(inner + sizeof(Sequence) - 1);
        }
    }
}

[[gnu::always_inline]] inline void ActionManager::stepElement(Element* element, float dt, uint64_t serial) {
    if (element->paused) return;
    // The slots this update steps: all of them, or those before the first
    // one added during this update. Slots are only appended during an
    // update, so this end stays the same through the steps below.
    const uint32_t end = element->stableSerial == serial ? element->stableCount : element->size;
    for (uint32_t i = 0; i < end; ++i) {
        Action* action = element->slots()[i];
        if (!action) continue;
        if (isExactly<RepeatForever>(action)) {
            // Stepped inline; it is never done.
            static_cast<RepeatForever*>(action)->stepInline(dt);
        } else {
            action->step(dt);
            if (element->slots()[i] == action && action->isDone()) {
                action->stop();
                if (element->slots()[i] == action) takeSlot(element, i);
            }
        }
        // A step may pause its own target.
        if (element->paused) return;
    }
}

void ActionManager::update(float dt) {
    if (_updating) {
        log(LOG_ERROR, kTag, "update: called from inside an action's step");
        return;
    }
    sweepDead();
    _updating = true;
    const uint64_t serial = ++_updateSerial;
    // Elements are only appended during the loop and never move, so indexes
    // and Element pointers stay valid; slots are never compacted during the
    // loop, so slot indexes stay valid too (the slot array may grow, so it
    // is read again after every step).
    const size_t elementCount = _elements.size();
    if (elementCount >= kPrefetchWalksFrom) {
        for (size_t e = 0; e < elementCount; ++e) {
            prefetchAhead(e);
            stepElement(_elements[e], dt, serial);
        }
    } else {
        for (size_t e = 0; e < elementCount; ++e) stepElement(_elements[e], dt, serial);
    }
    _updating = false;
    collect();
}

} // namespace engine
