#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <string>

class YKSkeletonData;

// The process-wide cache of parsed skeletons, one per skeleton JSON path
// exactly as given (no full-path resolution, case-sensitive). The cache
// holds one reference to each entry. Filled on the main thread and on the
// layout preloader's workers: every access to the map holds the lock, while
// the slow parsing runs outside it. Removals run on the main thread.
class YKSkeletonDataCache {
public:
    // Made on first use, never destroyed.
    static YKSkeletonDataCache* getInstance();

    // The entry, or null; the caller gets no reference of its own (a node
    // that keeps it retains it).
    YKSkeletonData* getSkeletonData(const std::string& jsonPath);
    // The entry for the path, parsing both files when there is none. Null
    // (and a debug log line per failed step) when it cannot be built; nothing
    // is stored then, so a later call tries again. When another thread
    // stored an entry for the path meanwhile, that entry is kept and
    // returned and the new one disposed, so a record once handed out is
    // never freed by a later add.
    YKSkeletonData* addSkeletonData(const std::string& jsonPath, const std::string& atlasPath);
    using AsyncCallback =
        std::function<void(const std::string& jsonPath, const std::string& atlasPath, void* userData)>;
    // Builds the entry in the background through the layout preloader (its
    // start and complete notifications included); when that request has
    // completed, calls back on the main thread, whether or not the data
    // could be built.
    void addSkeletonDataAsync(const std::string& jsonPath, const std::string& atlasPath, void* userData,
                              AsyncCallback callback);

    // Releases the cache's reference to the entry and forgets it.
    void removeSkeletonData(const std::string& jsonPath);
    // Forgets every entry held by the cache alone.
    void removeUnusedSkeletonData();
    void removeAllSkeletonData();

    // Number of entries (for tests and diagnostics).
    size_t getEntryCount();
    // The entry whose runtime data this is, or null.
    YKSkeletonData* findRecordOfData(const void* skeletonData);

private:
    YKSkeletonDataCache() = default;

    std::mutex _lock;
    std::map<std::string, YKSkeletonData*> _entries;
};
