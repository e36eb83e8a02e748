// The asynchronous layout preloader: submission, the workers, the main
// thread's per-frame check, the picture phase and completion.
#include "YKLayerJsonPreload.h"

#include <utility>

#include "YKLayerJson.h"
#include "YKLayerJson1x.h"
#include "YKLayerJson2x.h"
#include "bridge/YKUtils.h"
#include "engine/base/MainThread.h"
#include "engine/director/Director.h"
#include "engine/director/Scheduler.h"
#include "engine/events/EventDispatcher.h"
#include "engine/platform/FileUtils.h"
#include "engine/renderer/TextureCache.h"

namespace {

constexpr const char* kPollKey = "onCheckPreloadTimer";
constexpr const char* kAllLoadedKey = "onAsyncLoadImageAllCompleted";
constexpr int kWorkerCount = 2;

YKLayerJsonPreload* s_instance = nullptr;
// Outlives the instances, so a new preloader never gets the number of an earlier one.
uint64_t s_lastGeneration = 0;

// Joins the workers when the process ends, so that none is left running
// while static objects are destroyed. (The director is never destroyed.)
struct WorkerReaper {
    ~WorkerReaper() { YKLayerJsonPreload::destroyInstance(); }
};

engine::Scheduler* scheduler() { return engine::Director::getInstance()->getScheduler(); }

void post(const char* name, void* userData) {
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(name, userData);
}

// The name under which a layout file counts in a request chain.
std::string chainKey(const std::string& file) {
    // Uses the same form of key as the nesting guard of the layout layer: the full path, or the
    // plain name if it cannot be resolved.
    const std::string path = engine::FileUtils::getInstance()->fullPathForFilename(file);
    return path.empty() ? file : path;
}

} // namespace

// A request can carry a result and a result owns its request, so destroying either needs the full
// definition of both types.
PreloadInfo::PreloadInfo() = default;
PreloadInfo::~PreloadInfo() = default;
PreloadJsonResourceInfo::PreloadJsonResourceInfo() = default;
PreloadJsonResourceInfo::~PreloadJsonResourceInfo() = default;

void PreloadJsonResourceInfo::addImage(const std::string& path) {
    // Pictures that do not exist are left out here, so the picture phase neither waits for them
    // nor counts them.
    if (!path.empty() && engine::FileUtils::getInstance()->isFileExist(path)) images.insert(path);
}

void PreloadJsonResourceInfo::addImage(const char* path) {
    if (path) addImage(std::string(path));
}

void PreloadJsonResourceInfo::addSkeleton(const std::string& jsonFile, const std::string& atlasFile) {
    skeletons.emplace(jsonFile, atlasFile);
}

YKLayerJsonPreload* YKLayerJsonPreload::getInstance() {
    // Created on the first call and destroyed when the process ends, which is when its destructor
    // joins the workers.
    static WorkerReaper reaper;
    if (!s_instance) s_instance = new YKLayerJsonPreload();
    return s_instance;
}

void YKLayerJsonPreload::destroyInstance() {
    if (!s_instance) return;
    YKLayerJsonPreload* instance = s_instance;
    // Cleared first, so that a texture callback arriving from now on finds no live instance and is
    // dropped. A later getInstance call starts a new preloader.
    s_instance = nullptr;
    instance->stopWorkers();
    instance->release();
}

YKLayerJsonPreload::YKLayerJsonPreload() : _generation(++s_lastGeneration) {
    // The engine takes the first thread that asks for its main thread; ask
    // here, on the main thread, before any worker can.
    engine::isMainThread();
    // The threads start in the constructor's body, when the members they use have all been
    // constructed.
    for (int i = 0; i < kWorkerCount; ++i) _workers.emplace_back([this] { parseJsonThreadRun(); });
}

// Repeating the stop after destroyInstance does no harm: the worker list is empty by then and
// there is nothing left to join.
YKLayerJsonPreload::~YKLayerJsonPreload() { stopWorkers(); }

void YKLayerJsonPreload::stopWorkers() {
    {
        std::lock_guard<std::mutex> lock(_requestMutex);
        // Set under the mutex; otherwise a worker that has just tested the condition but is not
        // yet waiting could miss the wake-up, and the join below would hang.
        _stopping = true;
    }
    _wake.notify_all();
    for (std::thread& worker : _workers) {
        // Waits for the request a worker has in hand. Requests still in the queue are not started,
        // and their callbacks do not run.
        if (worker.joinable()) worker.join();
    }
    _workers.clear();
    // Both timers capture this instance, so they must be gone before it is.
    scheduler()->unschedule(kPollKey, this);
    scheduler()->unschedule(kAllLoadedKey, this);
}

void YKLayerJsonPreload::asyncPreload(const std::string& layoutFile, void* userData, PreloadInfo::Callback callback) {
    post(kAsyncPreloadStartNotification, userData);
    auto request = std::make_unique<PreloadInfo>();
    request->jsonFile = layoutFile;
    request->userData = userData;
    request->callback = std::move(callback);
    // The chain starts with the file itself, so a layout that names itself directly is already
    // recognised.
    request->chain.insert(chainKey(layoutFile));
    submit(std::move(request));
}

void YKLayerJsonPreload::asyncPreloadSpine(const std::string& jsonFile, const std::string& atlasFile, void* userData,
                                           PreloadInfo::Callback callback) {
    post(kAsyncPreloadStartNotification, userData);
    auto request = std::make_unique<PreloadInfo>();
    request->jsonFile = jsonFile;
    // A non-empty atlas name is what sends the worker down the skeleton route instead of the
    // layout route.
    request->atlasFile = atlasFile;
    request->userData = userData;
    request->callback = std::move(callback);
    submit(std::move(request));
}

// Posts no start notification. The skeleton phase comes back through here, and its request was
// already announced when it first came in.
void YKLayerJsonPreload::asyncPreload(std::unique_ptr<PreloadInfo> request) {
    if (request) submit(std::move(request));
}

void YKLayerJsonPreload::submit(std::unique_ptr<PreloadInfo> request) {
    {
        std::lock_guard<std::mutex> lock(_requestMutex);
        _requests.push_back(std::move(request));
    }
    _wake.notify_one();
    // Counts requests whose result the poll has not yet taken. Only the step from 0 to 1 starts
    // the poll, so there is one timer however many requests follow. The counter has no lock and
    // belongs to the main thread.
    if (_taskCount++ == 0) {
        scheduler()->schedule([this](float dt) { onCheckPreloadTimer(dt); }, this, 0.0f, false, kPollKey);
    }
}

size_t YKLayerJsonPreload::getQueuedResultCount() {
    std::lock_guard<std::mutex> lock(_resultMutex);
    return _results.size();
}

bool YKLayerJsonPreload::isPollScheduled() const { return scheduler()->isScheduled(kPollKey, this); }

void YKLayerJsonPreload::setSkeletonPhaseObserver(std::function<void(const PreloadJsonResourceInfo&)> observer) {
    // The workers copy the observer under this same mutex, so it cannot change in the middle of a
    // copy.
    std::lock_guard<std::mutex> lock(_requestMutex);
    _skeletonPhaseObserver = std::move(observer);
}

// Each worker takes one request at a time and works on it without holding a lock; the queues are
// locked only to take from or add to them. A request passes through here once for parsing and, if
// it has skeletons, a second time to build them.
void YKLayerJsonPreload::parseJsonThreadRun() {
    for (;;) {
        std::unique_ptr<PreloadInfo> request;
        std::function<void(const PreloadJsonResourceInfo&)> observer;
        {
            std::unique_lock<std::mutex> lock(_requestMutex);
            _wake.wait(lock, [this] { return _stopping || !_requests.empty(); });
            // Stopping goes before waiting requests, so that shutdown does not first work off the
            // queue.
            if (_stopping) return;
            request = std::move(_requests.front());
            _requests.pop_front();
            observer = _skeletonPhaseObserver;
        }
        std::unique_ptr<PreloadJsonResourceInfo> result;
        if (request->resumed) {
            // The skeleton phase: the pictures, atlas pages included, are in
            // the texture cache by now.
            result = std::move(request->resumed);
            if (observer) observer(*result);
            buildSkeletons(*result);
            // Tells the poll that the pictures are finished, so that it calls back instead of
            // starting another picture phase.
            result->done = true;
        } else {
            result = std::make_unique<PreloadJsonResourceInfo>();
            result->request = std::move(request);
            if (!result->request->atlasFile.empty()) {
                parseSpineJson(result.get());
            } else {
                parseJson(result.get());
            }
        }
        std::lock_guard<std::mutex> lock(_resultMutex);
        _results.push_back(std::move(result));
    }
}

void YKLayerJsonPreload::parseJson(PreloadJsonResourceInfo* result) {
    engine::json::Tree root = YKLayerJson::readJsonFromFile(result->request->jsonFile);
    // An unreadable file leaves the result empty, but the worker still queues it, so the request
    // completes and its callback runs.
    if (!root) return;
    if (YKLayerJson::isJson1x(root.get())) {
        YKLayerJson1x::parseJsonPreloadRoot(result, root.get());
    } else {
        YKLayerJson2x::parseJsonPreloadRoot(result, root.get());
    }
    YKLayerJson::disposeJson(root);
}

void YKLayerJsonPreload::parseSpineJson(PreloadJsonResourceInfo* result) {
    parseAtlasFile(result->request->atlasFile, result);
    result->addSkeleton(result->request->jsonFile, result->request->atlasFile);
}

// A page picture is the line right after an empty one. In "\nhero.png\nsize: 64,64\n" the first
// line is empty, "hero.png" is added with the atlas's folder in front, and the size line is passed
// over because the line before it was not empty.
bool YKLayerJsonPreload::parseAtlasFile(const std::string& atlasFile, PreloadJsonResourceInfo* result) {
    const std::string text = YKLayerJson::readJsonFileData(atlasFile);
    const std::string folder = YKUtils::getFilePath(atlasFile);
    bool afterEmptyLine = false;
    size_t start = 0;
    for (size_t end = text.find('\n'); end != std::string::npos; start = end + 1, end = text.find('\n', start)) {
        size_t length = end - start;
        // Drops the carriage return of Windows line ends; otherwise an empty line would have
        // length 1 and no page would be found after it.
        if (length > 0 && text[end - 1] == '\r') --length;
        const bool empty = length == 0;
        if (!empty && afterEmptyLine) result->addImage(folder + text.substr(start, length));
        afterEmptyLine = empty;
    }
    return true;
}

void YKLayerJsonPreload::onCheckPreloadTimer(float) {
    // While one result is in its picture phase the others wait, because _current and _loaded can
    // follow only one.
    if (_busy || _resultsHeld) return;
    std::unique_ptr<PreloadJsonResourceInfo> result;
    {
        std::lock_guard<std::mutex> lock(_resultMutex);
        if (_results.empty()) return;
        result = std::move(_results.front());
        _results.pop_front();
    }
    // Comes before the count goes down. With one request and one nested layout the count goes from
    // 1 to 2 and back to 1, so the poll keeps running.
    submitNestedLayouts(result.get());
    if (result->done) {
        // Ownership passes to doCallback, which deletes the result.
        doCallback(result.release());
    } else {
        startImagePhase(std::move(result));
    }
    // The request stays counted during its callback, so a preload started from there does not
    // schedule a second poll. A skeleton phase submitted later is counted anew.
    if (--_taskCount == 0) scheduler()->unschedule(kPollKey, this);
}

void YKLayerJsonPreload::submitNestedLayouts(PreloadJsonResourceInfo* result) {
    // The set is emptied, so a result that comes back from the skeleton phase does not submit its
    // nested layouts again.
    const std::set<std::string> nested = std::move(result->nestedLayouts);
    result->nestedLayouts.clear();
    for (const std::string& file : nested) {
        // A layout that nests itself, directly or through others, would
        // otherwise make requests for ever.
        const std::string key = chainKey(file);
        // Only files on the way down to this layout are skipped. If A nests B and B nests A, the
        // chain at B is {A, B} and the inner A is dropped, while two separate layouts may both ask
        // for the same C.
        if (result->request->chain.count(key)) continue;
        post(kAsyncPreloadStartNotification, nullptr);
        auto request = std::make_unique<PreloadInfo>();
        request->jsonFile = file;
        request->chain = result->request->chain;
        request->chain.insert(key);
        // The nested request has no callback and no user data, and the outer one does not wait for
        // it.
        submit(std::move(request));
    }
}

void YKLayerJsonPreload::startImagePhase(std::unique_ptr<PreloadJsonResourceInfo> result) {
    _busy = true;
    _loaded = 0;
    _current = std::move(result);
    if (_current->images.empty()) {
        // With no pictures no texture callback would ever come, so one is made here. It counts 1
        // against 0 and completes the phase in the usual way.
        onAsyncLoadImageCallback(nullptr);
        return;
    }
    const uint64_t generation = _generation;
    // Callbacks that arrive after this instance was destroyed are dropped.
    auto live = [generation] { return s_instance && s_instance->_generation == generation; };
    // The set is copied: a callback may not come before the loop ends.
    const std::set<std::string> images = _current->images;
    for (const std::string& image : images) {
        engine::TextureCache::getInstance()->addImageAsync(
            image,
            [live](engine::Texture2D* texture) {
                if (live()) s_instance->onAsyncLoadImageCallback(texture);
            },
            [live](const std::string&) {
                if (live()) s_instance->onAsyncLoadImageFailCallback();
            });
    }
}

void YKLayerJsonPreload::onAsyncLoadImageCallback(engine::Texture2D*) {
    if (!_current) return;
    ++_loaded;
    if (_loaded >= _current->images.size()) {
        // Completion is left to the scheduler, so the user's callback does not run inside a
        // texture callback. The preloader stays busy until then.
        scheduler()->schedule([this](float dt) { onAsyncLoadImageAllCompleted(dt); }, this, 0.0f, 0, 0.0f, false,
                              kAllLoadedKey);
    }
}

// A failed picture counts as finished; otherwise the total would never be reached and all later
// results would wait for ever.
void YKLayerJsonPreload::onAsyncLoadImageFailCallback() { onAsyncLoadImageCallback(nullptr); }

void YKLayerJsonPreload::onAsyncLoadImageAllCompleted(float) {
    // The state is cleared before anything else runs, so the preloader is ready for the next
    // result when the callback is called.
    std::unique_ptr<PreloadJsonResourceInfo> current = std::move(_current);
    _busy = false;
    if (!current) return;
    if (!current->skeletons.empty()) {
        auto request = std::make_unique<PreloadInfo>();
        // The wrapper request carries only the result. The original request, with its callback and
        // user data, stays inside the result until the worker sends it back.
        request->resumed = std::move(current);
        asyncPreload(std::move(request));
    } else {
        doCallback(current.release());
    }
}

void YKLayerJsonPreload::doCallback(PreloadJsonResourceInfo* result) {
    // Takes over the pointer, so the result and its request are freed on every way out, after the
    // callback and the notification have used them.
    std::unique_ptr<PreloadJsonResourceInfo> owned(result);
    if (!owned || !owned->request) return;
    const PreloadInfo& request = *owned->request;
    if (request.callback) request.callback(request.jsonFile, request.userData);
    post(kAsyncPreloadCompleteNotification, request.userData);
}
