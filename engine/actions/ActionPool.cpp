#include "engine/actions/ActionPool.h"

namespace engine::action_pool {

// Never destroyed: actions released during process exit still return here.
BlockPool& pool() {
    static BlockPool* const instance = new BlockPool(16, 512);
    return *instance;
}

} // namespace engine::action_pool
