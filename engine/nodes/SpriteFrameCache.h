#pragma once

#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/base/Rect.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Value.h"
#include "engine/nodes/SpriteFrame.h"

namespace engine {

class Texture2D;

// Sprite frames by name, from the usual XML sprite-sheet plists (formats
// 0-3: "frame"/"textureRect" as "{{x,y},{w,h}}", "offset", "rotated",
// "sourceSize"; "metadata"/"textureFileName" names the texture, else the
// plist's name with .png). Main thread only.
class SpriteFrameCache {
public:
    // One frame as read from a sheet, before any texture exists.
    struct FrameDef {
        std::string name;
        Rect rect;
        bool rotated = false;
        Vec2 offset;
        Size originalSize;
        std::vector<std::string> aliases;
    };
    struct SheetDef {
        std::vector<FrameDef> frames;
        std::string textureFile; // as written in the metadata ("" when absent)
    };

    // Parses a sheet without touching GL or the cache; false for a damaged one.
    static bool parseSheet(const ValueMap& dict, SheetDef& out);

    static SpriteFrameCache* getInstance();
    static void destroyInstance();

    // The texture is the one the metadata names (relative to the plist), else
    // the plist's name with .png. Logs once and adds nothing on failure.
    void addSpriteFramesWithFile(const std::string& plist);
    void addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile);
    void addSpriteFramesWithFile(const std::string& plist, Texture2D* texture);
    bool isSpriteFramesWithFileLoaded(const std::string& plist) const;

    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    // Null (and a log line) when unknown. Aliases resolve too.
    SpriteFrame* getSpriteFrameByName(const std::string& name) const;

    void removeSpriteFrameByName(const std::string& name);
    void removeSpriteFrames();
    // Frees the frames nobody else holds.
    void removeUnusedSpriteFrames();
    size_t getSpriteFrameCount() const { return _frames.size(); }

private:
    SpriteFrameCache() = default;
    void addFrames(const SheetDef& sheet, Texture2D* texture, const std::string& plist);

    std::unordered_map<std::string, RefPtr<SpriteFrame>> _frames;
    std::unordered_map<std::string, std::string> _aliases;
    std::unordered_set<std::string> _loadedFiles;
};

} // namespace engine
