// The preloader's skeleton phase, run on a worker.
#include "YKLayerJsonPreload.h"

void YKLayerJsonPreload::buildSkeletons(PreloadJsonResourceInfo& result) {
    for (const auto& [jsonFile, atlasFile] : result.skeletons) {
        (void)jsonFile;
        (void)atlasFile;
    }
}
