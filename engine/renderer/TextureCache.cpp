/*
 * Shares textures by key and loads missing ones either directly on the main thread or through one
 * loader thread. An asynchronous request goes into _pending and _queue, loaderLoop() decodes it,
 * and finishRequest() turns the image into a texture on the main thread and runs the callbacks.
 * _mutex guards the two texture maps and _loaderMutex the loader's state; no code here holds both
 * at once. Queued callbacks carry the cache's id and do nothing once that cache is gone.
 */
#include "engine/renderer/TextureCache.h"

#include <atomic>

#include "engine/base/CachePurge.h"
#include "engine/base/Log.h"
#include "engine/base/MainThread.h"
#include "engine/platform/FileUtils.h"
#include "engine/renderer/Image.h"

namespace engine {
namespace {

constexpr const char* kTag = "TextureCache";

std::atomic<TextureCache*> g_instance{nullptr};
std::atomic<uint64_t> g_nextId{1};
// Id of the living cache, 0 when there is none. Ids start at 1, so a queued callback never matches
// 0, and unlike an address an id is not reused by a later cache.
std::atomic<uint64_t> g_liveId{0};

} // namespace

TextureCache* TextureCache::getInstance() {
    TextureCache* cache = g_instance.load();
    if (!cache) {
        cache = new TextureCache();
        g_instance.store(cache);
        addCachePurgeHook("engine.textures", [] {
            if (TextureCache* c = g_instance.load()) c->removeUnusedTextures();
        });
    }
    return cache;
}

void TextureCache::destroyInstance() {
    TextureCache* cache = g_instance.exchange(nullptr);
    delete cache;
}

TextureCache::TextureCache() : _id(g_nextId++) { g_liveId.store(_id); }

// Clearing the id first turns callbacks already queued into no-ops. _stopping is set under the
// lock so the loader cannot miss it between testing its condition and going to sleep. The join
// waits for a decode in progress and must come before the members the thread uses are destroyed.
TextureCache::~TextureCache() {
    g_liveId.store(0);
    {
        std::lock_guard<std::mutex> lock(_loaderMutex);
        _stopping = true;
    }
    _loaderWake.notify_all();
    if (_loader.joinable()) _loader.join();
}

std::string TextureCache::keyFor(const std::string& path) const {
    return FileUtils::getInstance()->fullPathForFilename(path);
}

Texture2D* TextureCache::addImage(const std::string& path) {
    if (!isMainThread()) {
        log(LOG_ERROR, kTag, "addImage(\"%s\") refused off the main thread", path.c_str());
        return nullptr;
    }
    std::string key = keyFor(path);
    if (Texture2D* cached = key.empty() ? nullptr : getTextureForKey(key)) return cached;
    RefPtr<Image> image(new Image());
    // The RefPtr holds its own reference, so the one that came with new is given back here.
    image->release();
    if (!image->initWithImageFile(key.empty() ? path : key)) return nullptr;
    RefPtr<Texture2D> texture(new Texture2D());
    texture->release();
    if (!texture->initWithImage(image.get())) return nullptr;
    std::lock_guard<std::mutex> lock(_mutex);
    _textures[key] = texture;
    return texture.get();
}

Texture2D* TextureCache::addImage(Image* image, const std::string& key) {
    if (!isMainThread()) {
        log(LOG_ERROR, kTag, "addImage(image, \"%s\") refused off the main thread", key.c_str());
        return nullptr;
    }
    if (!image || key.empty()) {
        log(LOG_ERROR, kTag, "addImage: no image or key");
        return nullptr;
    }
    if (Texture2D* cached = getTextureForKey(key)) return cached;
    RefPtr<Texture2D> texture(new Texture2D());
    texture->release();
    if (!texture->initWithImage(image)) return nullptr;
    std::lock_guard<std::mutex> lock(_mutex);
    _textures[key] = texture;
    return texture.get();
}

void TextureCache::addImageAsync(const std::string& path, LoadedCallback onLoaded, FailedCallback onFailed) {
    std::string key = keyFor(path);
    uint64_t id = _id;
    if (key.empty()) {
        log(LOG_ERROR, kTag, "image file \"%s\" not found", path.c_str());
        runOnMainThread([id, path, onFailed] {
            if (g_liveId.load() == id && onFailed) onFailed(path);
        });
        return;
    }
    // The RefPtr travels in the lambda, keeping the texture alive until the callback runs even if
    // the cache drops it first.
    if (RefPtr<Texture2D> cached = getTextureForKey(key)) {
        runOnMainThread([id, cached, onLoaded] {
            if (g_liveId.load() == id && onLoaded) onLoaded(cached.get());
        });
        return;
    }
    std::lock_guard<std::mutex> lock(_loaderMutex);
    // operator[] leaves a null pointer for a new key, which marks the first request. Three calls
    // for one file before it finishes give one queue entry and three callback pairs. The lock is
    // held until the callbacks are added, so finishRequest() cannot take the request without them.
    auto& request = _pending[key];
    if (!request) {
        request = std::make_shared<Request>();
        request->path = path;
        _queue.push_back(key);
        ++_inFlight;
        if (!_loader.joinable()) _loader = std::thread([this] { loaderLoop(); });
        _loaderWake.notify_one();
    }
    request->callbacks.emplace_back(std::move(onLoaded), std::move(onFailed));
}

void TextureCache::waitForAsyncLoads() {
    std::unique_lock<std::mutex> lock(_loaderMutex);
    _loaderIdle.wait(lock, [this] { return _inFlight == 0; });
}

void TextureCache::loaderLoop() {
    uint64_t id = _id;
    for (;;) {
        std::string fullPath;
        {
            std::unique_lock<std::mutex> lock(_loaderMutex);
            _loaderWake.wait(lock, [this] { return _stopping || !_queue.empty(); });
            if (_stopping) return;
            fullPath = _queue.front();
            _queue.pop_front();
        }
        RefPtr<Image> image(new Image());
        image->release();
        // A failed decode is posted too, as a null image, so finishRequest() can report it.
        if (!image->initWithImageFile(fullPath)) image.reset();
        runOnMainThread([id, fullPath, image] {
            TextureCache* cache = g_instance.load();
            if (cache && g_liveId.load() == id) cache->finishRequest(fullPath, image.get());
        });
        {
            // Lowered after the post, so once waitForAsyncLoads() sees 0 each result has been
            // handed to the main thread, though its callbacks may not have run.
            std::lock_guard<std::mutex> lock(_loaderMutex);
            --_inFlight;
        }
        _loaderIdle.notify_all();
    }
}

// The request leaves _pending before its callbacks run, and no lock is held during them, so a
// callback may call the cache again, even for the same file. The local RefPtr keeps the texture
// alive if one of them removes it from the cache.
void TextureCache::finishRequest(const std::string& fullPath, Image* image) {
    std::shared_ptr<Request> request;
    {
        std::lock_guard<std::mutex> lock(_loaderMutex);
        auto it = _pending.find(fullPath);
        if (it == _pending.end()) return;
        request = it->second;
        _pending.erase(it);
    }
    RefPtr<Texture2D> texture;
    if (image) {
        // A synchronous load may have cached the file meanwhile; the cached
        // texture wins (and the premultiply state of this decode is ignored).
        texture = getTextureForKey(fullPath);
        if (!texture) {
            texture = new Texture2D();
            texture->release();
            if (texture->initWithImage(image)) {
                std::lock_guard<std::mutex> lock(_mutex);
                _textures[fullPath] = texture;
            } else {
                texture.reset();
            }
        }
    }
    for (auto& [onLoaded, onFailed] : request->callbacks) {
        if (texture) {
            if (onLoaded) onLoaded(texture.get());
        } else if (onFailed) {
            onFailed(request->path);
        }
    }
}

// keyFor() runs between the two locks so that resolving the path does not hold up other threads.
// The returned pointer is not retained for the caller.
Texture2D* TextureCache::getTextureForKey(const std::string& key) const {
    {
        std::lock_guard<std::mutex> lock(_mutex);
        auto it = _textures.find(key);
        if (it != _textures.end()) return it->second.get();
    }
    std::string full = keyFor(key);
    if (full.empty() || full == key) return nullptr;
    std::lock_guard<std::mutex> lock(_mutex);
    auto it = _textures.find(full);
    return it == _textures.end() ? nullptr : it->second.get();
}

std::string TextureCache::getTextureFilePath(Texture2D* texture) const {
    std::lock_guard<std::mutex> lock(_mutex);
    for (const auto& [key, tex] : _textures) {
        if (tex.get() == texture) return key;
    }
    return "";
}

void TextureCache::removeUnusedTextures() {
    std::lock_guard<std::mutex> lock(_mutex);
    for (auto it = _textures.begin(); it != _textures.end();) {
        // A count of 1 is the cache's own reference. A texture also registered in _named has at
        // least 2 and stays.
        if (it->second->getReferenceCount() == 1) {
            it = _textures.erase(it);
        } else {
            ++it;
        }
    }
}

void TextureCache::removeTextureForKey(const std::string& key) {
    std::string full = keyFor(key);
    std::lock_guard<std::mutex> lock(_mutex);
    // The resolved path is tried only if the key as given removed nothing.
    if (_textures.erase(key) == 0 && !full.empty()) _textures.erase(full);
}

void TextureCache::removeAllTextures() {
    std::lock_guard<std::mutex> lock(_mutex);
    _textures.clear();
}

void TextureCache::setNamedTexture(const std::string& name, Texture2D* texture) {
    std::lock_guard<std::mutex> lock(_mutex);
    if (texture) {
        _named[name] = texture;
    } else {
        _named.erase(name);
    }
}

Texture2D* TextureCache::getNamedTexture(const std::string& name) const {
    std::lock_guard<std::mutex> lock(_mutex);
    auto it = _named.find(name);
    return it == _named.end() ? nullptr : it->second.get();
}

void TextureCache::removeNamedTexture(const std::string& name) {
    std::lock_guard<std::mutex> lock(_mutex);
    _named.erase(name);
}

} // namespace engine
