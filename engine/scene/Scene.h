#pragma once

#include "engine/scene/Node.h"

namespace engine {

// The root of a displayed scene graph, as large as the window. The anchor is
// its centre and its position places its bottom-left corner.
class Scene : public Node {
public:
    static Scene* create();
    bool init() override;

    // True for scenes that hand over from one scene to another (transitions):
    // the Director leaves the exit of the scene being replaced and the entry
    // of the scene handed over to such a scene.
    virtual bool isTransitionScene() const { return false; }

protected:
    Scene() = default;
};

} // namespace engine
