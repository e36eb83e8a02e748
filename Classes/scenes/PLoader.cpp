#include "PLoader.h"

#include <utility>

#include "P001.h"

namespace {

// The welcome scene registers here, with the registry itself: nothing else
// refers to its file, so a linker taking only the objects it needs from the
// game's library would otherwise leave the registration out.
const PLoader s_welcomeSceneLoader(kGameNumberWelcome, &P001::createSceneNode, &P001::asyncLoadSceneResource);

} // namespace

PLoader::PLoader(GameNumber number, CreateSceneSelector createScene, AsyncLoadSceneSelector asyncLoadScene)
    : gameNumber(number),
      createSceneSelector(std::move(createScene)),
      asyncLoadSceneSelector(std::move(asyncLoadScene)) {
    loaderMap().emplace(number, this);
}

PLoader::~PLoader() {
    std::map<int, PLoader*>& loaders = loaderMap();
    auto it = loaders.find(gameNumber);
    if (it != loaders.end() && it->second == this) loaders.erase(it);
}

PLoader* PLoader::getLoader(GameNumber number) {
    std::map<int, PLoader*>& loaders = loaderMap();
    auto it = loaders.find(number);
    return it == loaders.end() ? nullptr : it->second;
}

std::map<int, PLoader*>& PLoader::loaderMap() {
    static std::map<int, PLoader*> s_loaderMap;
    return s_loaderMap;
}
