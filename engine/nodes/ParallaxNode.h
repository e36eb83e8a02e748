#pragma once

#include <vector>

#include "engine/base/Vec2.h"
#include "engine/scene/Node.h"

namespace engine {

// Moves each child by a ratio of its own (absolute) position plus an offset:
// child = -p + p * ratio + offset, where p is this node's position in world
// space plus the process-wide visit offset.
class ParallaxNode : public Node {
public:
    static ParallaxNode* create();

    // Children added without a ratio and offset stay where they are put.
    using Node::addChild;
    void addChild(Node* child, int z, const Vec2& ratio, const Vec2& offset);
    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildrenWithCleanup(bool cleanup) override;

    // Added to every parallax node's position when children are placed.
    static void setVisitOffset(const Vec2& offset);

    void visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags) override;

protected:
    friend class Creation;
    ParallaxNode() = default;

private:
    struct Entry {
        Node* child;
        Vec2 ratio;
        Vec2 offset;
    };
    Vec2 absolutePosition() const;

    std::vector<Entry> _entries;
    Vec2 _lastPosition{-1e30f, -1e30f};
};

} // namespace engine
