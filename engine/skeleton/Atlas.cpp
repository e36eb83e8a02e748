// Text atlases: a page name after an empty line (or first), the page's
// "key: value" lines, then regions, each a name followed by indented
// "key: value" lines. Numbers may be written with decimals ("%f").
#include "engine/skeleton/Atlas.h"

#include <cmath>
#include <cstdlib>

#include "engine/base/MainThread.h"
#include "engine/platform/FileUtils.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/TextureCache.h"

namespace engine::skeleton {

AtlasPage::AtlasPage(std::string name, std::string path) : _name(std::move(name)), _path(std::move(path)) {}

AtlasPage::~AtlasPage() {
    // Gives back the one reference that resolveTexture took.
    if (Texture2D* texture = _texture.exchange(nullptr)) texture->release();
}

Texture2D* AtlasPage::getTexture() const {
    Texture2D* texture = _texture.load(std::memory_order_acquire);
    // A failed lookup is not remembered, so a later call, perhaps on the main thread, tries again.
    if (texture || !resolveTexture()) return texture;
    return _texture.load(std::memory_order_acquire);
}

bool AtlasPage::resolveTexture() const {
    if (_texture.load(std::memory_order_acquire)) return true;
    TextureCache* cache = TextureCache::getInstance();
    Texture2D* found = cache->getNamedTexture(_name);
    if (!found && _path != _name) found = cache->getNamedTexture(_path);
    if (!found) found = cache->getTextureForKey(_path);
    // Workers stop at the lookups above, so for them a picture nobody has loaded yet means false.
    if (!found && isMainThread()) found = cache->addImage(_path);
    if (!found) return false;
    // Retained before it is published, so that another thread reading _texture never sees a
    // pointer the page has no reference to.
    found->retain();
    Texture2D* expected = nullptr;
    // If another thread stored a texture first, that one stays and the extra reference is dropped;
    // the page has its texture either way.
    if (!_texture.compare_exchange_strong(expected, found, std::memory_order_acq_rel)) found->release();
    return true;
}

namespace {

// The result is a view into the caller's text. A trailing '\r' goes too, so files with CRLF line
// ends parse the same.
std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// Up to `count` comma-separated numbers after "key:". False for a bad number.
bool readNumbers(std::string_view value, float* out, int count, int* read) {
    *read = 0;
    // strtof needs a terminated string, which a view into the atlas text is not.
    std::string text(value);
    const char* p = text.c_str();
    // Stops after count numbers and ignores what follows a comma there: "2,2,5" read with count 2
    // gives 2 and 2. Fewer numbers still return true, so callers compare *read with what they
    // need.
    while (*read < count) {
        while (*p == ' ' || *p == '\t') ++p;
        if (!*p) break;
        char* end = nullptr;
        const float f = std::strtof(p, &end);
        // strtof also accepts "inf" and "nan", which must not reach the range checks and integer
        // conversions.
        if (end == p || !std::isfinite(f)) return false;
        out[(*read)++] = f;
        p = end;
        while (*p == ' ' || *p == '\t') ++p;
        if (*p == ',') ++p;
        else if (*p) return false;
    }
    return true;
}

bool fail(std::string* error, std::string message) {
    if (error) *error = std::move(message);
    return false;
}

// Upper bound for pixel values, 65536, which keeps the conversions to int well in range.
constexpr float kMaxPixels = 1 << 16;

bool inRange(float v, float low) { return v >= low && v <= kMaxPixels; }

} // namespace

std::unique_ptr<Atlas> Atlas::createFromFile(const std::string& path, std::string* error) {
    FileUtils* files = FileUtils::getInstance();
    const std::string full = files->fullPathForFilename(path);
    if (full.empty()) {
        if (error) *error = "atlas file not found";
        return nullptr;
    }
    const std::string text = files->getStringFromFile(full);
    const size_t slash = path.find_last_of('/');
    // Taken from the path as given, not the resolved one: "ui/hero.atlas" gives "ui/", so page
    // files go through the same path lookup as the atlas.
    const std::string directory = slash == std::string::npos ? "" : path.substr(0, slash + 1);
    return createFromText(text, directory, error);
}

std::unique_ptr<Atlas> Atlas::createFromText(std::string_view text, const std::string& directory, std::string* error) {
    // The constructor is private, so make_unique cannot be used.
    std::unique_ptr<Atlas> atlas(new Atlas());
    AtlasPage* page = nullptr;
    AtlasRegion* region = nullptr;
    // Runs parallel to _pages; both grow together.
    std::vector<bool> sized; // per page: a size line was read
    bool expectPage = true;
    size_t lineNumber = 0;
    auto bad = [&](const std::string& what) {
        fail(error, "atlas line " + std::to_string(lineNumber) + ": " + what);
        return nullptr;
    };
    while (!text.empty()) {
        const size_t eol = text.find('\n');
        std::string_view raw = text.substr(0, eol);
        text = eol == std::string_view::npos ? std::string_view() : text.substr(eol + 1);
        ++lineNumber;
        const std::string_view line = trim(raw);
        if (line.empty()) {
            expectPage = true;
            continue;
        }
        // Tested on the raw line, since trimming removes the indentation.
        const bool indented = raw.front() == ' ' || raw.front() == '\t';
        const size_t colon = line.find(':');
        // Checked before the colon is looked at, so a page name may contain one. An indented line
        // after an empty line is still read as an attribute, and the next unindented line becomes
        // the page.
        if (expectPage && !indented) {
            atlas->_pages.push_back(std::make_unique<AtlasPage>(std::string(line), directory + std::string(line)));
            page = atlas->_pages.back().get();
            sized.push_back(false);
            // Sends the lines that follow to the page until its first region is named.
            region = nullptr;
            expectPage = false;
            continue;
        }
        if (!page) return bad("no page");
        if (colon == std::string_view::npos) {
            if (indented) return bad("value without a key");
            atlas->_regions.push_back(AtlasRegion());
            // Valid only until the next push_back, which is also when region is set anew.
            region = &atlas->_regions.back();
            region->name = std::string(line);
            // Pages are held by unique_ptr, so this pointer survives later growth of _pages.
            region->page = page;
            continue;
        }
        const std::string_view key = trim(line.substr(0, colon));
        const std::string_view value = trim(line.substr(colon + 1));
        float n[4] = {0, 0, 0, 0};
        int read = 0;
        if (!region) {
            // Page attributes come before the page's first region.
            if (key == "size") {
                // A side must be at least 1, because the texture coordinates are divided by the
                // page size.
                if (!readNumbers(value, n, 2, &read) || read != 2 || !inRange(n[0], 1) || !inRange(n[1], 1)) {
                    return bad("bad page size");
                }
                page->width = int(n[0]);
                page->height = int(n[1]);
                sized.back() = true;
            } else if (key == "format") {
                page->format = std::string(value);
            }
            continue; // filter, repeat and others do not change what is drawn
        }
        if (key == "rotate") {
            // Only quarter turns are supported; any other angle, such as 180, fails the whole
            // atlas.
            if (value == "true" || value == "90") region->rotate = true;
            else if (value == "false" || value == "0") region->rotate = false;
            else return bad("bad rotate");
        } else if (key == "xy" || key == "size" || key == "orig" || key == "offset") {
            if (!readNumbers(value, n, 2, &read) || read != 2) return bad("bad " + std::string(key));
            if (key == "xy") {
                if (!inRange(n[0], 0) || !inRange(n[1], 0)) return bad("bad xy");
                // Decimals are cut off, so "12.000000" becomes 12.
                region->x = int(n[0]);
                region->y = int(n[1]);
            } else if (key == "size") {
                if (!inRange(n[0], 0) || !inRange(n[1], 0)) return bad("bad size");
                region->width = n[0];
                region->height = n[1];
            } else if (key == "orig") {
                // Only the magnitude is limited, because a negative height is meaningful: it flips
                // the picture.
                if (!inRange(std::fabs(n[0]), 0) || !inRange(std::fabs(n[1]), 0)) return bad("bad orig");
                region->originalWidth = n[0];
                region->originalHeight = n[1];
            } else {
                if (!inRange(std::fabs(n[0]), 0) || !inRange(std::fabs(n[1]), 0)) return bad("bad offset");
                region->offsetX = n[0];
                region->offsetY = n[1];
            }
        } else if (key == "index") {
            // Keys not listed here are skipped without an error, unlike bad values of known ones.
            if (!readNumbers(value, n, 1, &read) || read != 1 || std::fabs(n[0]) > 1e6f) return bad("bad index");
            region->index = int(n[0]);
        }
    }
    if (atlas->_pages.empty()) {
        fail(error, "atlas without pages");
        return nullptr;
    }
    // Pages without a size line take their picture's size.
    for (size_t i = 0; i < atlas->_pages.size(); ++i) {
        AtlasPage& p = *atlas->_pages[i];
        // On a worker, a page with neither a size line nor a picture already loaded ends up with
        // no size and fails below.
        if (Texture2D* texture = sized[i] ? nullptr : (p.resolveTexture() ? p.getTexture() : nullptr)) {
            p.width = texture->getPixelsWide();
            p.height = texture->getPixelsHigh();
        }
        if (p.width <= 0 || p.height <= 0) {
            fail(error, "atlas page \"" + p.getName() + "\" has no size");
            return nullptr;
        }
        // An early attempt only: a failure is accepted here because the size is known and
        // getTexture can try again.
        if (sized[i]) p.resolveTexture();
    }
    for (AtlasRegion& r : atlas->_regions) {
        // Without an "orig" line the region counts as untrimmed.
        if (r.originalWidth == 0 && r.originalHeight == 0) {
            r.originalWidth = r.width;
            r.originalHeight = r.height;
        }
        const float pw = float(r.page->width), ph = float(r.page->height);
        // Width and height are those of the upright picture, so a turned region covers them
        // swapped on the page. A 30x10 region at x 100, y 0 on a 256x256 page spans 10 across and
        // 30 down: u2 is 110/256 and v2 is 30/256.
        const float w = r.rotate ? r.height : r.width;
        const float h = r.rotate ? r.width : r.height;
        r.u = r.x / pw;
        r.v = r.y / ph;
        r.u2 = (r.x + w) / pw;
        r.v2 = (r.y + h) / ph;
    }
    return atlas;
}

// A linear search in file order: among regions sharing a name the first wins, whatever their
// index. The pointer belongs to the atlas and lives as long as it does.
const AtlasRegion* Atlas::findRegion(std::string_view name) const {
    for (const AtlasRegion& r : _regions) {
        if (r.name == name) return &r;
    }
    return nullptr;
}

} // namespace engine::skeleton
