#pragma once

#include <functional>
#include <map>

#include "Classes/services/GameEnums.h"

namespace engine {
class Node;
}

// The registry of the game's scenes by game number: how to build a scene's
// root node (from an opaque data pointer) and how to start loading its
// resources asynchronously. Loaders are program-wide static objects that
// register themselves; the first loader of a number wins. A loader that is
// destroyed leaves the registry. Main thread only, after static
// initialisation.
class PLoader {
public:
    using CreateSceneSelector = std::function<engine::Node*(void* data)>;
    using AsyncLoadSceneSelector = std::function<void()>;

    PLoader(GameNumber number, CreateSceneSelector createScene, AsyncLoadSceneSelector asyncLoadScene);
    ~PLoader();
    PLoader(const PLoader&) = delete;
    PLoader& operator=(const PLoader&) = delete;

    // The registered loader of the number, or null.
    static PLoader* getLoader(GameNumber number);

    GameNumber getGameNumber() const { return gameNumber; }
    const CreateSceneSelector& getCreateSceneSelector() const { return createSceneSelector; }
    const AsyncLoadSceneSelector& getAsyncLoadSceneSelector() const { return asyncLoadSceneSelector; }

private:
    // Made on the first registration, so that loaders in any translation
    // unit may register during static initialisation.
    static std::map<int, PLoader*>& loaderMap();

    GameNumber gameNumber;
    CreateSceneSelector createSceneSelector;
    AsyncLoadSceneSelector asyncLoadSceneSelector;
};
