#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

class Action;
class Node;

// Runs the actions of every node, one step per frame (the Director schedules
// update() at system priority). Main thread only.
//
// - Actions are retained while they run; each target is retained while it
//   has actions, so a node removed by its own action lives to the end of
//   that step.
// - After each step the action's isDone() is checked; a finished action is
//   stopped and removed.
// - Any operation is safe from inside an action's step (an action removing
//   itself, others, or its whole target). Actions added during update()
//   take their first step at the next update().
// - Targets run in order of their first action; a target's actions in the
//   order they were added.
// - Adding, finding and removing one action costs the same at any number of
//   actions: each running action is indexed, and emptied places are
//   compacted once they are half of a target's list.
class ActionManager : public Ref {
public:
    ActionManager();
    ~ActionManager() override;

    // Starts action on target. `paused` applies when target has no running
    // actions yet; otherwise the target keeps its current pause state.
    // Null arguments, or an action already running on target, are refused.
    void addAction(Action* action, Node* target, bool paused);

    // Removes the action from the first target (in running order) it runs on.
    void removeAction(Action* action);
    void removeAllActions();
    void removeAllActionsFromTarget(Node* target);
    // The first action with tag on target.
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsByTag(int tag, Node* target);
    // Every action on target whose flags share a bit with flags.
    void removeActionsByFlags(unsigned int flags, Node* target);

    // The first running action with tag on target, or null.
    Action* getActionByTag(int tag, const Node* target) const;
    size_t getNumberOfRunningActionsInTarget(const Node* target) const;
    size_t getNumberOfRunningActionsByTag(const Node* target, int tag) const;
    size_t getNumberOfRunningActions() const;

    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    bool isTargetPaused(const Node* target) const;
    // Pauses every target that is running and returns them, for resumeTargets.
    std::vector<Node*> pauseAllRunningActions();
    void resumeTargets(const std::vector<Node*>& targets);

    // One step of every action of every target that is not paused.
    void update(float dt);

private:
    struct Slot {
        Action* action;   // retained; null once removed
        uint64_t addedIn; // the update() it was added during (0: outside any)
    };
    struct Element {
        Node* target; // retained while the element is live
        std::vector<Slot> slots;
        size_t live = 0; // slots holding an action
        uint64_t order;  // creation order: the running order of targets
        bool paused;
        bool dirty = false; // has emptied slots: listed in _dirty
        bool dead = false;  // left without actions; swept from _elements later
    };
    // Where a running action sits.
    struct Place {
        Element* element;
        size_t index;
    };

    Element* find(const Node* target) const;
    void markDirty(Element* element);
    // Takes the slot's action out; it is released by the next collect().
    void takeSlot(Element* element, size_t index);
    // Outside update(): an element left empty dies, one half empty is
    // compacted; then releases the actions taken out and the targets left
    // without actions. During update() it waits for the end of the update,
    // so an action removed by its own step lives until that step has
    // returned. Costs the dirty elements only.
    void collect();
    // Drops the emptied slots of element, keeping the order of the others.
    void compact(Element* element);
    // Drops dead elements from _elements (never during update()).
    void sweepDead();

    std::vector<std::unique_ptr<Element>> _elements;     // in order of first action
    std::unordered_map<const Node*, Element*> _byTarget; // live elements only
    // Every running action's places; an action may run on several targets.
    std::unordered_multimap<const Action*, Place> _places;
    // Swept elements kept for reuse (at most as many as there are live ones).
    std::vector<std::unique_ptr<Element>> _spareElements;
    std::vector<Element*> _dirty;
    size_t _deadCount = 0;
    uint64_t _nextOrder = 0;
    std::vector<Action*> _released; // taken out, not yet released
    uint64_t _updateSerial = 0;
    bool _updating = false;
};

} // namespace engine
