/*
 * Gives a group its global order and a render queue id, or -1 without a renderer.
 */
#include "engine/renderer/GroupCommand.h"

#include "engine/renderer/Renderer.h"

namespace engine {

void GroupCommand::init(float globalZ, Renderer* renderer) {
    _globalOrder = globalZ;
    _renderQueueId = renderer ? renderer->createRenderQueue() : -1;
}

} // namespace engine
