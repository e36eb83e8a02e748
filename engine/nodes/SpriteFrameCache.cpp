/*
 * Loads sprite sheets into a table of named frames and hands the frames out by name or alias. A
 * load runs in stages: parseSheet turns the plist dictionary into plain FrameDefs, the texture is
 * fetched or passed in, and addFrames builds the SpriteFrames and records the plist as loaded.
 * That record makes a second load of the same plist return at once, so code that drops frames in
 * bulk also clears it. Frames are held by counted references, which is how a purge tells unused
 * frames from used ones.
 */
#include "engine/nodes/SpriteFrameCache.h"

#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/nodes/PlistGeometry.h"
#include "engine/platform/FileUtils.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/TextureCache.h"

namespace engine {
namespace {

constexpr const char* kTag = "SpriteFrameCache";

SpriteFrameCache*& instance() {
    static SpriteFrameCache* cache = nullptr;
    return cache;
}

const Value* find(const ValueMap& map, const char* key) {
    auto it = map.find(key);
    return it == map.end() ? nullptr : &it->second;
}

float number(const ValueMap& map, const char* key) {
    const Value* v = find(map, key);
    return v ? v->asFloat() : 0.f;
}

std::string text(const ValueMap& map, const char* key) {
    const Value* v = find(map, key);
    return v ? v->asString() : std::string();
}

// Keeps the trailing slash so a file name can be appended directly: "ui/icons.plist" gives "ui/",
// and a bare "icons.plist" gives an empty string.
std::string directoryOf(const std::string& path) {
    auto slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// Expects a freshly built `out`: aliases are appended, and formats 0 and 1 leave `rotated`
// untouched. The frame's rectangle is required in formats 1 to 3, while offset and original size
// fall back to defaults.
bool parseFrame(const std::string& name, const ValueMap& f, int format, SpriteFrameCache::FrameDef& out) {
    using namespace plist_geometry;
    out.name = name;
    switch (format) {
    case 0:
        out.rect = Rect(number(f, "x"), number(f, "y"), number(f, "width"), number(f, "height"));
        out.offset = Vec2(number(f, "offsetX"), number(f, "offsetY"));
        out.originalSize = Size(number(f, "originalWidth"), number(f, "originalHeight"));
        if (out.originalSize.width <= 0 || out.originalSize.height <= 0) out.originalSize = out.rect.size;
        break;
    case 1:
    case 2:
        if (!parseRect(text(f, "frame"), out.rect)) return false;
        if (format == 2) {
            const Value* rotated = find(f, "rotated");
            out.rotated = rotated && rotated->asBool();
        }
        if (!parsePoint(text(f, "offset"), out.offset)) out.offset = Vec2::ZERO;
        if (!parseSize(text(f, "sourceSize"), out.originalSize)) out.originalSize = out.rect.size;
        break;
    case 3: {
        Size spriteSize;
        if (!parseSize(text(f, "spriteSize"), spriteSize)) return false;
        Rect textureRect;
        if (!parseRect(text(f, "textureRect"), textureRect)) return false;
        // The size comes from spriteSize and only the origin from textureRect: {{10,20},{64,32}}
        // with a spriteSize of {32,64} gives a 32x64 rect at (10,20).
        out.rect = Rect(textureRect.origin, spriteSize);
        const Value* rotated = find(f, "textureRotated");
        out.rotated = rotated && rotated->asBool();
        if (!parsePoint(text(f, "spriteOffset"), out.offset)) out.offset = Vec2::ZERO;
        if (!parseSize(text(f, "spriteSourceSize"), out.originalSize)) out.originalSize = spriteSize;
        if (const Value* aliases = find(f, "aliases"); aliases && aliases->getType() == Value::Type::VECTOR) {
            for (const Value& a : aliases->asValueVector()) out.aliases.push_back(a.asString());
        }
        break;
    }
    default: return false;
    }
    return out.rect.size.width >= 0 && out.rect.size.height >= 0;
}

} // namespace

bool SpriteFrameCache::parseSheet(const ValueMap& dict, SheetDef& out) {
    out = SheetDef{};
    const Value* frames = find(dict, "frames");
    if (!frames || frames->getType() != Value::Type::MAP) return false;
    int format = 0;
    if (const Value* meta = find(dict, "metadata"); meta && meta->getType() == Value::Type::MAP) {
        float f = number(meta->asValueMap(), "format");
        // Range-checked as a float because converting an out-of-range float to int is undefined;
        // 2.7 becomes 2, while 7 or NaN becomes -1 and fails the check below. Without metadata the
        // format stays 0.
        format = f >= 0 && f <= 3 ? int(f) : -1;
        out.textureFile = text(meta->asValueMap(), "textureFileName");
        if (out.textureFile.empty()) out.textureFile = text(meta->asValueMap(), "realTextureFileName");
    }
    if (format < 0 || format > 3) return false;
    for (const auto& [name, value] : frames->asValueMap()) {
        if (value.getType() != Value::Type::MAP) return false;
        FrameDef def;
        // One bad frame fails the sheet; `out` then still holds the frames read before it, so
        // callers use it only on success.
        if (!parseFrame(name, value.asValueMap(), format, def)) return false;
        out.frames.push_back(std::move(def));
    }
    return true;
}

SpriteFrameCache* SpriteFrameCache::getInstance() {
    if (!instance()) {
        instance() = new SpriteFrameCache();
        // The hook captures nothing and looks the instance up when it runs, so after
        // destroyInstance it finds null and does nothing.
        Director::getInstance()->addPurgeCachedDataHook("engine.sprite_frames", [] {
            if (instance()) instance()->removeUnusedSpriteFrames();
        });
    }
    return instance();
}

void SpriteFrameCache::destroyInstance() {
    delete instance();
    instance() = nullptr;
}

void SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) {
    addSpriteFramesWithFile(plist, std::string());
}

// The plist is remembered by the name passed in, not by its resolved path. Parsing comes before
// the texture is requested, so a damaged sheet never causes an image load.
void SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile) {
    if (isSpriteFramesWithFileLoaded(plist)) return;
    std::string full = FileUtils::getInstance()->fullPathForFilename(plist);
    if (full.empty()) {
        log(LOG_ERROR, kTag, "sprite sheet \"%s\" not found", plist.c_str());
        return;
    }
    SheetDef sheet;
    if (!parseSheet(FileUtils::getInstance()->getValueMapFromFile(full), sheet)) {
        log(LOG_ERROR, kTag, "sprite sheet \"%s\" is damaged", plist.c_str());
        return;
    }
    std::string texturePath = textureFile;
    if (texturePath.empty()) {
        // For "ui/icons.plist", metadata naming "a.png" gives "ui/a.png" and no name gives
        // "ui/icons.png". A textureFile passed by the caller is used as it stands.
        texturePath = sheet.textureFile.empty() ? full.substr(0, full.find_last_of('.')) + ".png"
                                                : directoryOf(full) + sheet.textureFile;
    }
    Texture2D* texture = TextureCache::getInstance()->addImage(texturePath);
    if (!texture) {
        log(LOG_ERROR, kTag, "texture \"%s\" of sheet \"%s\" is missing", texturePath.c_str(), plist.c_str());
        return;
    }
    addFrames(sheet, texture, plist);
}

void SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, Texture2D* texture) {
    if (isSpriteFramesWithFileLoaded(plist)) return;
    SheetDef sheet;
    if (!texture || !parseSheet(FileUtils::getInstance()->getValueMapFromFile(plist), sheet)) {
        log(LOG_ERROR, kTag, "cannot load sprite sheet \"%s\"", plist.c_str());
        return;
    }
    addFrames(sheet, texture, plist);
}

void SpriteFrameCache::addFrames(const SheetDef& sheet, Texture2D* texture, const std::string& plist) {
    for (const auto& def : sheet.frames) {
        if (_frames.count(def.name)) continue; // the first sheet to define a name wins
        SpriteFrame* frame =
            SpriteFrame::createWithTexture(texture, def.rect, def.rotated, def.offset, def.originalSize);
        _frames[def.name] = frame;
        // Reached only for frames just added. Unlike frame names, an alias defined twice ends up
        // pointing at the later frame.
        for (const auto& alias : def.aliases) _aliases[alias] = def.name;
    }
    if (!plist.empty()) _loadedFiles.insert(plist);
}

bool SpriteFrameCache::isSpriteFramesWithFileLoaded(const std::string& plist) const {
    return _loadedFiles.count(plist) > 0;
}

// Replaces a frame already stored under the name, unlike addFrames, which keeps the first.
void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (frame) _frames[name] = frame;
}

// Frame names win over aliases, and an alias is followed one step only. The pointer returned
// carries no reference of its own, so a caller that keeps it must retain it or a purge may free
// the frame.
SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
    auto it = _frames.find(name);
    if (it == _frames.end()) {
        auto alias = _aliases.find(name);
        if (alias != _aliases.end()) it = _frames.find(alias->second);
    }
    if (it == _frames.end()) {
        log(LOG_WARN, kTag, "sprite frame \"%s\" not found", name.c_str());
        return nullptr;
    }
    return it->second.get();
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) { _frames.erase(name); }

void SpriteFrameCache::removeSpriteFrames() {
    _frames.clear();
    _aliases.clear();
    _loadedFiles.clear();
}

// Clearing the whole loaded set costs only repeated loads: addFrames skips the names still present
// and adds back those that went.
void SpriteFrameCache::removeUnusedSpriteFrames() {
    bool removed = false;
    for (auto it = _frames.begin(); it != _frames.end();) {
        // A count of 1 means the cache's own RefPtr is the last holder. erase returns the next
        // valid iterator, which is why the loop header doesn't advance.
        if (it->second->getReferenceCount() == 1) {
            it = _frames.erase(it);
            removed = true;
        } else {
            ++it;
        }
    }
    // A sheet with frames gone must be loadable again.
    if (removed) _loadedFiles.clear();
}

} // namespace engine
