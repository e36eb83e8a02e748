#pragma once

#include <cstddef>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

// One named animation of a 1.x layout: for each animated node the engine
// action built from its key frames when the file was read. The same actions
// run again on every play; a play first stops the previous run of the same
// tag on each node. Main thread only.
class YKJsonAnimation {
public:
    // Appends a node and its action (both kept by reference).
    void add(engine::Node* node, engine::Action* action);

    // Runs every action on its node. With stopOthers the node stops all its
    // actions first, otherwise only the run of this action's tag.
    void playAnimation(bool stopOthers);
    // Each node stops the action of its action's tag.
    void stopAnimation();
    // Whether any node runs an action of its action's tag.
    bool isAnimationPlaying() const;

    size_t size() const { return _nodes.size(); }
    engine::Node* getNode(size_t index) const { return _nodes[index].get(); }
    engine::Action* getAction(size_t index) const { return _actions[index].get(); }

    float duration = 0.0f; // seconds: the latest key frame over the nodes
    bool loop = false;

private:
    // The nodes are held so that a node taken out of the layer by other
    // means cannot leave a dangling entry behind.
    std::vector<engine::RefPtr<engine::Node>> _nodes;
    std::vector<engine::RefPtr<engine::Action>> _actions; // parallel to _nodes
};
