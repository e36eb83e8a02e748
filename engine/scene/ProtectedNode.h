#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace engine {

// A node with a second list of children, hidden from getChildren (the
// parts of a widget). The hooks, clean-up and cascading reach both lists.
// Draw order: protected children with negative z, children with negative
// z, the node itself, the other protected children, the other children.
class ProtectedNode : public Node {
public:
    static ProtectedNode* create();

    void addProtectedChild(Node* child);
    void addProtectedChild(Node* child, int localZOrder);
    void addProtectedChild(Node* child, int localZOrder, int tag);
    Node* getProtectedChildByTag(int tag) const;
    Vector<Node*>& getProtectedChildren() { return _protectedChildren; }
    const Vector<Node*>& getProtectedChildren() const { return _protectedChildren; }

    // Also removes protected children, so removeFromParent works for them.
    void removeChild(Node* child, bool cleanup = true) override;
    void reorderChild(Node* child, int localZOrder) override;

    void removeProtectedChild(Node* child, bool cleanup = true);
    void removeProtectedChildByTag(int tag, bool cleanup = true);
    void removeAllProtectedChildren() { removeAllProtectedChildrenWithCleanup(true); }
    void removeAllProtectedChildrenWithCleanup(bool cleanup);
    void reorderProtectedChild(Node* child, int localZOrder);
    void sortAllProtectedChildren();

    void visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags) override;
    using Node::visit;

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    void onExit() override;
    void cleanup() override;

    void updateDisplayedOpacity(uint8_t parentOpacity) override;
    void updateDisplayedColor(const Color3B& parentColor) override;
    void setCascadeOpacityEnabled(bool enabled) override;
    void setCascadeColorEnabled(bool enabled) override;

protected:
    friend class Creation;
    ProtectedNode() = default;
    ~ProtectedNode() override;

    Vector<Node*> _protectedChildren;
    bool _reorderProtectedChildDirty = false;
};

} // namespace engine
