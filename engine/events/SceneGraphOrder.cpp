/*
 * Numbers the nodes under a root in one recursive walk made by the constructor; drawIndex then
 * only reads the finished map. Later changes to the scene do not show, so a new order needs a new
 * object.
 */
#include "engine/events/SceneGraphOrder.h"

#include <algorithm>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/scene/ProtectedNode.h"

namespace engine {

namespace {

std::vector<Node*> sortedByLocalZ(const Vector<Node*>& list) {
    std::vector<Node*> nodes(list.begin(), list.end());
    // Order of arrival breaks ties, so of two siblings with equal z the earlier arrival draws
    // first.
    std::stable_sort(nodes.begin(), nodes.end(), [](const Node* a, const Node* b) {
        if (a->getLocalZOrder() != b->getLocalZOrder()) return a->getLocalZOrder() < b->getLocalZOrder();
        return a->getOrderOfArrival() < b->getOrderOfArrival();
    });
    return nodes;
}

} // namespace

SceneGraphOrder::SceneGraphOrder(Node* root) {
    if (root) walk(root);
}

void SceneGraphOrder::walk(Node* node) {
    std::vector<Node*> children = sortedByLocalZ(node->getChildren());
    std::vector<Node*> parts;
    if (auto* protectedNode = dynamic_cast<ProtectedNode*>(node)) {
        parts = sortedByLocalZ(protectedNode->getProtectedChildren());
    }
    // Protected children precede ordinary ones within each half: a part at -1 is numbered before a
    // child at -2, then come the node itself, parts from 0 up and children from 0 up.
    size_t c = 0, p = 0;
    while (p < parts.size() && parts[p]->getLocalZOrder() < 0) walk(parts[p++]);
    while (c < children.size() && children[c]->getLocalZOrder() < 0) walk(children[c++]);
    _drawIndex.emplace(node, _next++);
    while (p < parts.size()) walk(parts[p++]);
    while (c < children.size()) walk(children[c++]);
}

bool SceneGraphOrder::drawIndex(const Node* node, size_t& index) const {
    auto it = _drawIndex.find(node);
    if (it == _drawIndex.end()) return false;
    index = it->second;
    return true;
}

} // namespace engine
