#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

class Action;
class Node;
struct ActionElement;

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
//   actions: a target links to its element and an action to its place, and
//   emptied places are compacted once they are half of a target's list.
//   An action running on several targets at once is found by a search.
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
    size_t getNumberOfRunningActions() const { return _runningCount; }

    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    bool isTargetPaused(const Node* target) const;
    // Pauses every target that is running and returns them, for resumeTargets.
    std::vector<Node*> pauseAllRunningActions();
    void resumeTargets(const std::vector<Node*>& targets);

    // One step of every action of every target that is not paused.
    void update(float dt);

private:
    using Element = ActionElement;

    Element* find(const Node* target) const;
    Element* newElement(Node* target, bool paused);
    // Links target to element: through the node's own link, unless another
    // manager holds it, then through _foreignTargets.
    void link(Node* target, Element* element);
    void unlink(Node* target, Element* element);
    // Whether action has a slot in element.
    static bool runsIn(const Action* action, const Element* element);
    void append(Element* element, Action* action);
    void markDirty(Element* element);
    // Takes the slot's action out; it is released by the next collect().
    void takeSlot(Element* element, uint32_t index);
    // Finds the place of an action left running on one target.
    void relocate(Action* action) const;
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
    void releaseTaken();
    // Starts loading what the update reaches a few elements after the e-th.
    void prefetchAhead(size_t e) const;
    // One update's steps of element's actions.
    void stepElement(Element* element, float dt, uint64_t serial);

    std::vector<Element*> _elements; // in order of first action
    // Elements come from chunks of a pool and go back to _freeElements once
    // swept, so that elements made together lie together in memory.
    std::vector<std::unique_ptr<Element[]>> _chunks;
    std::vector<Element*> _freeElements;
    size_t _chunkUsed = 0;
    std::unordered_map<const Node*, Element*> _foreignTargets;
    std::vector<Element*> _dirty;
    size_t _deadCount = 0;
    size_t _runningCount = 0;
    // Taken out, not yet released; the targets left without actions.
    std::vector<Action*> _released;
    std::vector<Node*> _emptied;
    uint64_t _updateSerial = 0;
    bool _updating = false;
};

} // namespace engine
