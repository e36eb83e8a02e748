// Building skeleton data in the background through the layout preloader.
#include "YKSkeletonDataCache.h"
#include "framework/layout/YKLayerJsonPreload.h"

// Hands the build to the layout preloader. A given callback is wrapped with its own copies of both
// paths, which outlive this call, and receives them with the user data; an empty callback is
// passed on as an empty one.
void YKSkeletonDataCache::addSkeletonDataAsync(const std::string& jsonPath, const std::string& atlasPath,
                                               void* userData, AsyncCallback callback) {
    PreloadInfo::Callback done;
    if (callback) {
        done = [jsonPath, atlasPath, callback = std::move(callback)](const std::string&, void* data) {
            callback(jsonPath, atlasPath, data);
        };
    }
    YKLayerJsonPreload::getInstance()->asyncPreloadSpine(jsonPath, atlasPath, userData, std::move(done));
}
