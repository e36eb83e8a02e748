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

    // The node's place in draw order (0 first); false outside the walk.
    bool drawIndex(const Node* node, size_t& index) const;

private:
    void walk(Node* node);

    std::unordered_map<const Node*, size_t> _drawIndex;
    size_t _next = 0;
};

} // namespace engine
