#pragma once

#include "engine/scene/Node.h"

namespace engine {

// A node as large as the window at the time it is initialised, with its
// bottom-left corner at its position.
class Layer : public Node {
public:
    static Layer* create();
    bool init() override;

protected:
    friend class Creation;
    Layer() = default;
};

} // namespace engine
