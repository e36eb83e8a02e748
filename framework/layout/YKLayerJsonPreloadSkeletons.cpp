// The preloader's skeleton phase, run on a worker once the result's
// pictures, atlas pages included, are in the texture cache.
#include "YKLayerJsonPreload.h"
#include "framework/skeleton/YKSkeletonDataCache.h"

void YKLayerJsonPreload::buildSkeletons(PreloadJsonResourceInfo& result) {
    // Data that cannot be built is logged by the cache; the request still completes.
    YKSkeletonDataCache* cache = YKSkeletonDataCache::getInstance();
    for (const auto& [jsonFile, atlasFile] : result.skeletons) cache->addSkeletonData(jsonFile, atlasFile);
}
