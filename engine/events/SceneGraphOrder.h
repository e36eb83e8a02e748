#pragma once

#include <cstddef>
#include <unordered_map>

namespace engine {

class Node;

// The draw order of the running scene's nodes, computed by a walk that
// follows the visit (local z, order of arrival, protected children) without
// drawing anything.
class SceneGraphOrder {
public:
    // Walks `root` (may be null).
    explicit SceneGraphOrder(Node* root);

    // True when `a` is in front of `b`: higher global z, then later in draw
    // order. Nodes outside the walk are behind every node in it.
    bool isInFront(const Node* a, const Node* b) const;
    bool contains(const Node* node) const { return _drawIndex.count(node) != 0; }

private:
    void walk(Node* node);

    std::unordered_map<const Node*, size_t> _drawIndex;
    size_t _next = 0;
};

} // namespace engine
