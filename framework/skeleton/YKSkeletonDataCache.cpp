// The skeleton data cache: look-up, building outside the lock, and purges.
#include "framework/skeleton/YKSkeletonDataCache.h"

#include <new>
#include <vector>

#include "engine/base/Log.h"
#include "engine/skeleton/Atlas.h"
#include "engine/skeleton/AttachmentLoader.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonJson.h"
#include "framework/skeleton/YKSkeletonData.h"

namespace {

// Keeps one parsed skeleton per JSON path and hands out borrowed pointers to it. addSkeletonData()
// looks under the lock, builds without it and takes it again to store, so two threads may build
// the same path and the first to store wins. The removal methods take entries out of the map under
// the lock and release them after it is dropped, so disposing of a record does not hold up
// look-ups on other threads.
constexpr const char* kTag = "YKUtils";

void logStep(const std::string& what, const std::string& jsonPath, const std::string& atlasPath) {
    const std::string text = what + " (json " + jsonPath + ", atlas " + atlasPath + ")";
    engine::log(engine::LOG_DEBUG, kTag, "%s: %s", "YKSkeletonDataCache", text.c_str());
}

} // namespace

YKSkeletonDataCache* YKSkeletonDataCache::getInstance() {
    // The language lets one thread run a local static's initialiser while others wait, so
    // simultaneous first calls still make one cache.
    static YKSkeletonDataCache* instance = new YKSkeletonDataCache();
    return instance;
}

YKSkeletonData* YKSkeletonDataCache::getSkeletonData(const std::string& jsonPath) {
    std::lock_guard<std::mutex> guard(_lock);
    auto it = _entries.find(jsonPath);
    return it == _entries.end() ? nullptr : it->second;
}

YKSkeletonData* YKSkeletonDataCache::addSkeletonData(const std::string& jsonPath, const std::string& atlasPath) {
    // getSkeletonData() takes and drops the lock itself; calling it with the lock held would lock
    // a std::mutex twice.
    if (YKSkeletonData* found = getSkeletonData(jsonPath)) return found;

    std::string reason;
    std::unique_ptr<engine::skeleton::Atlas> atlas = engine::skeleton::Atlas::createFromFile(atlasPath, &reason);
    if (!atlas) {
        logStep("cannot make the atlas: " + reason, jsonPath, atlasPath);
        return nullptr;
    }
    auto loader = std::make_unique<engine::skeleton::AtlasAttachmentLoader>(atlas.get());
    std::unique_ptr<engine::skeleton::SkeletonData> data;
    {
        // The reader has its own scope, so it is gone before the loader it was given is moved into
        // the record. An error text alone does not stop the build; only missing data does.
        engine::skeleton::SkeletonJson reader(loader.get());
        data = reader.readSkeletonDataFile(jsonPath);
        if (!reader.getError().empty()) logStep("read error: " + reader.getError(), jsonPath, atlasPath);
    }
    if (!data) {
        logStep("cannot read the skeleton data", jsonPath, atlasPath);
        return nullptr;
    }
    auto* record = new (std::nothrow) YKSkeletonData(std::move(data), std::move(atlas), std::move(loader));
    if (!record) return nullptr;

    YKSkeletonData* stored = nullptr;
    {
        std::lock_guard<std::mutex> guard(_lock);
        // emplace() leaves an entry that is already there untouched. On insertion the record's
        // initial reference becomes the cache's.
        auto [it, inserted] = _entries.emplace(jsonPath, record);
        if (inserted) return record;
        stored = it->second;
    }
    // Built twice at once: the first stored record stays, this one goes.
    record->release();
    return stored;
}

void YKSkeletonDataCache::removeSkeletonData(const std::string& jsonPath) {
    YKSkeletonData* removed = nullptr;
    {
        std::lock_guard<std::mutex> guard(_lock);
        auto it = _entries.find(jsonPath);
        if (it == _entries.end()) return;
        removed = it->second;
        _entries.erase(it);
    }
    // Only the cache's reference goes; nodes that retained the record keep it alive.
    removed->release();
}

void YKSkeletonDataCache::removeUnusedSkeletonData() {
    std::vector<YKSkeletonData*> removed;
    {
        std::lock_guard<std::mutex> guard(_lock);
        for (auto it = _entries.begin(); it != _entries.end();) {
            // A count of 1 is the cache's own reference; with one node holding the record it is 2
            // and the entry stays.
            if (it->second->getReferenceCount() == 1) {
                removed.push_back(it->second);
                it = _entries.erase(it);
            } else {
                ++it;
            }
        }
    }
    for (YKSkeletonData* record : removed) record->release();
}

void YKSkeletonDataCache::removeAllSkeletonData() {
    std::map<std::string, YKSkeletonData*> removed;
    {
        std::lock_guard<std::mutex> guard(_lock);
        removed.swap(_entries);
    }
    for (auto& entry : removed) entry.second->release();
}

size_t YKSkeletonDataCache::getEntryCount() {
    std::lock_guard<std::mutex> guard(_lock);
    return _entries.size();
}

YKSkeletonData* YKSkeletonDataCache::findRecordOfData(const void* skeletonData) {
    std::lock_guard<std::mutex> guard(_lock);
    // Walks the whole map and compares addresses only; the argument is not dereferenced.
    for (auto& entry : _entries) {
        if (entry.second->getSkeletonData() == skeletonData) return entry.second;
    }
    return nullptr;
}
