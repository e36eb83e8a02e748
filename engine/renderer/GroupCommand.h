#pragma once

#include "engine/renderer/RenderCommand.h"

namespace engine {

class Renderer;

// Stands for a whole render queue at its place in the parent queue. Commands
// added while the group is pushed (Renderer::pushGroup) land in its queue.
class GroupCommand : public RenderCommand {
public:
    GroupCommand() : RenderCommand(Type::GROUP) {}

    // Takes a fresh queue from the renderer; call once per frame before use.
    void init(float globalZ, Renderer* renderer);
    int getRenderQueueId() const { return _renderQueueId; }

private:
    int _renderQueueId = -1;
};

} // namespace engine
