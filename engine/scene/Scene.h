#pragma once

#include "engine/scene/Node.h"

namespace engine {

class Camera;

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

    // The camera its 3D nodes are seen with unless they have their own:
    // Camera::createDefault for the current window size (made on first use,
    // set up again when the window size changed).
    Camera* getDefaultCamera();

    ~Scene() override;

protected:
    friend class Creation;
    Scene() = default;

private:
    Camera* _defaultCamera = nullptr;
    Size _defaultCameraWindow;
};

} // namespace engine
