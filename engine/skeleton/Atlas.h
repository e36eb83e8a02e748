#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Texture2D;
}

namespace engine::skeleton {

// One picture of a text atlas. Its texture is resolved when the atlas is
// built (named-texture registry, then the texture cache, then, on the main
// thread only, a load through the cache). A page built on a worker whose
// picture was not loaded yet resolves it on the main thread at first use.
class AtlasPage {
public:
    AtlasPage(std::string name, std::string path);
    ~AtlasPage();
    AtlasPage(const AtlasPage&) = delete;
    AtlasPage& operator=(const AtlasPage&) = delete;

    const std::string& getName() const { return _name; }
    // The file the picture comes from (the atlas folder plus the name).
    const std::string& getPath() const { return _path; }
    int width = 0;
    int height = 0;
    std::string format = "RGBA8888";

    // The page texture, or null when it cannot be had on this thread.
    Texture2D* getTexture() const;
    // Looks the picture up; loads it only on the main thread. True when the
    // page has its texture afterwards.
    bool resolveTexture() const;

private:
    std::string _name;
    std::string _path;
    mutable std::atomic<Texture2D*> _texture{nullptr}; // one reference held
};

// A rectangle of a page. Pixel coordinates have their origin at the page's
// top-left; the offsets place the packed rectangle inside the original
// picture from its bottom-left. A negative original height flips the
// picture vertically (the offset then counts from the top).
struct AtlasRegion {
    std::string name;
    AtlasPage* page = nullptr;
    int x = 0, y = 0;
    float width = 0, height = 0; // packed size
    float originalWidth = 0, originalHeight = 0;
    float offsetX = 0, offsetY = 0;
    bool rotate = false; // packed turned by 90 degrees
    int index = -1;
    float u = 0, v = 0, u2 = 0, v2 = 0; // texture coordinates, v down
};

// A text atlas: pages and the regions cut out of them. Immutable once built.
class Atlas {
public:
    // Reads the atlas file through FileUtils; its pages are looked up in the
    // file's folder. Null, with the reason in *error, when the file is
    // missing or damaged.
    static std::unique_ptr<Atlas> createFromFile(const std::string& path, std::string* error = nullptr);
    // Parses atlas text; page files are `directory` + name ("" for none).
    static std::unique_ptr<Atlas> createFromText(std::string_view text, const std::string& directory,
                                                 std::string* error = nullptr);

    const AtlasRegion* findRegion(std::string_view name) const;
    const std::vector<std::unique_ptr<AtlasPage>>& getPages() const { return _pages; }
    const std::vector<AtlasRegion>& getRegions() const { return _regions; }

private:
    Atlas() = default;
    std::vector<std::unique_ptr<AtlasPage>> _pages;
    std::vector<AtlasRegion> _regions;
};

} // namespace engine::skeleton
