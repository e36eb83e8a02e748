#pragma once

#include <functional>
#include <string>

namespace engine {

// Named hooks that free cached data no longer in use (textures, sprite
// frames), run in the order first registered. Registering a name again
// replaces its hook in place. Main thread only.
void addCachePurgeHook(const std::string& name, std::function<void()> hook);
void removeCachePurgeHook(const std::string& name);
// Runs every hook; a hook may register or remove hooks.
void runCachePurgeHooks();

} // namespace engine
