#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {
class Texture2D;
} // namespace engine

struct PreloadJsonResourceInfo;

// Posted on the main thread when a request is submitted and when it has
// completed; the event's data is the request's user data.
inline constexpr const char* kAsyncPreloadStartNotification = "AsyncPreloadStartNotification";
inline constexpr const char* kAsyncPreloadCompleteNotification = "AsyncPreloadCompleteNotification";

// One preload request: a layout file, or a skeleton (JSON and atlas), or the
// skeleton phase of a result whose pictures are loaded.
struct PreloadInfo {
    using Callback = std::function<void(const std::string& jsonFile, void* userData)>;

    PreloadInfo();
    ~PreloadInfo();

    std::string jsonFile;
    std::string atlasFile; // empty for a layout request
    void* userData = nullptr;
    Callback callback; // may be empty
    // Set for the skeleton phase: the result to resume (owned while queued).
    std::unique_ptr<PreloadJsonResourceInfo> resumed;
    // The layout files of the requests that led to this one, itself
    // included (full paths where they resolve): a nested layout already in
    // the chain is not requested again.
    std::set<std::string> chain;
};

// What a worker found for one request.
struct PreloadJsonResourceInfo {
    PreloadJsonResourceInfo();
    ~PreloadJsonResourceInfo();

    // Inserts the path, as given, when the file exists.
    void addImage(const std::string& path);
    void addImage(const char* path);
    // Adds a skeleton to build unless its JSON path is there already.
    void addSkeleton(const std::string& jsonFile, const std::string& atlasFile);

    std::unique_ptr<PreloadInfo> request;
    std::set<std::string> images;                 // each known to exist
    std::map<std::string, std::string> skeletons; // JSON path -> atlas path
    std::set<std::string> nestedLayouts;
    bool done = false; // the skeleton phase has finished
};

// Loads in the background what layout files (either generation) and
// skeletons need, so that building them later is quick. Two workers parse
// the files and build skeleton data; the main thread polls their results
// once per frame while requests are in flight, loads the pictures through
// the texture cache's asynchronous loads (a failed picture counts as
// loaded), then hands skeletons back to a worker, and finally calls back and
// posts the complete notification. Workers touch no GL and no scene graph.
// One instance per process; everything but the workers runs on the main
// thread.
class YKLayerJsonPreload : public engine::Ref {
public:
    static YKLayerJsonPreload* getInstance();
    // Stops and joins the workers, drops every queued request and result
    // (without callbacks or notifications) and frees the instance. Also run
    // when the process ends.
    static void destroyInstance();

    // Posts the start notification, then submits a layout request.
    void asyncPreload(const std::string& layoutFile, void* userData, PreloadInfo::Callback callback);
    // Posts the start notification, then submits a skeleton request.
    void asyncPreloadSpine(const std::string& jsonFile, const std::string& atlasFile, void* userData,
                           PreloadInfo::Callback callback);
    // Submits without notification.
    void asyncPreload(std::unique_ptr<PreloadInfo> request);

    // Requests submitted whose result the main thread has not taken yet.
    int getTaskCount() const { return _taskCount; }
    bool isPollScheduled() const;
    // A result is in its picture phase.
    bool isBusy() const { return _busy; }
    // Test seam: while held, the per-frame check leaves the results queued,
    // as if the workers were slow.
    void setResultsHeld(bool held) { _resultsHeld = held; }
    // Results the workers have queued and the main thread has not taken.
    size_t getQueuedResultCount();
    // Test seam: called on the worker with each result whose skeletons are
    // about to be built. Set it while no request is in flight.
    void setSkeletonPhaseObserver(std::function<void(const PreloadJsonResourceInfo&)> observer);

    // --- worker side ------------------------------------------------------------
    static void parseJson(PreloadJsonResourceInfo* result);
    static void parseSpineJson(PreloadJsonResourceInfo* result);
    // Inserts the page pictures of the atlas (a non-empty line after an
    // empty one, in the atlas's folder) that exist. Always true.
    static bool parseAtlasFile(const std::string& atlasFile, PreloadJsonResourceInfo* result);

    // --- main-thread steps ------------------------------------------------------
    void onCheckPreloadTimer(float dt);
    void onAsyncLoadImageCallback(engine::Texture2D* texture);
    void onAsyncLoadImageFailCallback();
    void onAsyncLoadImageAllCompleted(float dt);
    void doCallback(PreloadJsonResourceInfo* result);

private:
    YKLayerJsonPreload();
    ~YKLayerJsonPreload() override;

    void parseJsonThreadRun();
    // Builds the result's skeletons into the skeleton data cache (worker).
    static void buildSkeletons(PreloadJsonResourceInfo& result);
    void stopWorkers();
    void submit(std::unique_ptr<PreloadInfo> request);
    // Submits the result's nested layouts that are not in its chain.
    void submitNestedLayouts(PreloadJsonResourceInfo* result);
    void startImagePhase(std::unique_ptr<PreloadJsonResourceInfo> result);

    std::mutex _requestMutex;
    std::condition_variable _wake;
    std::deque<std::unique_ptr<PreloadInfo>> _requests;
    bool _stopping = false;
    std::function<void(const PreloadJsonResourceInfo&)> _skeletonPhaseObserver; // guarded by _requestMutex
    std::mutex _resultMutex;
    std::deque<std::unique_ptr<PreloadJsonResourceInfo>> _results;
    std::vector<std::thread> _workers;

    int _taskCount = 0;
    bool _busy = false;
    size_t _loaded = 0;
    std::unique_ptr<PreloadJsonResourceInfo> _current;
    bool _resultsHeld = false;
    // Tells this instance's texture callbacks from those of an earlier one.
    uint64_t _generation = 0;
};
