#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/renderer/Texture2D.h"

namespace engine {

class Image;

// Textures by key (the full path for files), each holding one reference.
// Textures are created on the main thread only; lookups and the named-texture
// registry are safe from any thread. Asynchronous loads decode on one loader
// thread and deliver both outcomes later on the main thread, through
// runOnMainThread (the scheduler's queue), also when the texture is cached.
class TextureCache {
public:
    using LoadedCallback = std::function<void(Texture2D*)>;
    using FailedCallback = std::function<void(const std::string& path)>;

    static TextureCache* getInstance();
    // Stops the loader (pending callbacks are dropped) and frees the cache.
    static void destroyInstance();

    // Loads the file, or returns the cached texture. Null (and one log line)
    // for a missing or damaged file, or off the main thread.
    Texture2D* addImage(const std::string& path);
    // Caches a texture made from `image` under `key` (the cached one if the key is taken).
    Texture2D* addImage(Image* image, const std::string& key);
    // Requests for the same file while one is pending share its decode.
    void addImageAsync(const std::string& path, LoadedCallback onLoaded, FailedCallback onFailed = nullptr);
    // Test seam: blocks until the loader has posted every pending result.
    void waitForAsyncLoads();

    // Thread-safe. Tries the key as given, then as a file name.
    Texture2D* getTextureForKey(const std::string& key) const;
    // The key a texture is cached under ("" when not cached).
    std::string getTextureFilePath(Texture2D* texture) const;

    // Frees the textures nobody else holds.
    void removeUnusedTextures();
    void removeTextureForKey(const std::string& key);
    void removeAllTextures();

    // Named textures: a registry beside the cache (retained, thread-safe).
    void setNamedTexture(const std::string& name, Texture2D* texture);
    Texture2D* getNamedTexture(const std::string& name) const;
    void removeNamedTexture(const std::string& name);

private:
    struct Request {
        std::string path; // as asked, for the failure callback
        std::vector<std::pair<LoadedCallback, FailedCallback>> callbacks;
    };

    TextureCache();
    ~TextureCache();
    void loaderLoop();
    void finishRequest(const std::string& fullPath, Image* image);
    std::string keyFor(const std::string& path) const;

    mutable std::mutex _mutex;
    std::unordered_map<std::string, RefPtr<Texture2D>> _textures;
    std::unordered_map<std::string, RefPtr<Texture2D>> _named;

    std::mutex _loaderMutex;
    std::condition_variable _loaderWake;
    std::condition_variable _loaderIdle;
    std::deque<std::string> _queue;                                     // full paths waiting for decode
    std::unordered_map<std::string, std::shared_ptr<Request>> _pending; // by full path
    size_t _inFlight = 0;
    bool _stopping = false;
    uint64_t _id = 0; // tells this instance from later ones in queued callbacks
    std::thread _loader;
};

} // namespace engine
