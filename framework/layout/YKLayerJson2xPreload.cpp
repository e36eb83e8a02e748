// The preload walk over 2.x layout files: the pictures, skeletons and
// nested layouts a file refers to. Runs on the preloader's workers.
#include "YKLayerJson2x.h"
#include "YKLayerJsonPreload.h"
#include "bridge/YKUtils.h"

namespace json = engine::json;

// Gathers file names into the result and loads no picture itself. It touches only its arguments,
// so workers can walk different files at the same time.
void YKLayerJson2x::parseJsonPreloadRoot(PreloadJsonResourceInfo* result, const json::Item* root) {
    const json::Item* content = json::getItem(json::getItem(root, "Content"), "Content");
    if (const json::Item* objectData = json::getItem(content, "ObjectData")) {
        parseJsonPreloadNode(objectData, result, false);
    }
    // The timelines lie beside the node tree, not inside it, and are searched even when there is
    // no ObjectData.
    parseJsonPreloadNodeAnimations(json::getItem(json::getItem(content, "Animation"), "Timelines"), result);
}

void YKLayerJson2x::parseJsonPreloadNodeAnimations(const json::Item* timelines, PreloadJsonResourceInfo* result) {
    if (!timelines) return;
    for (const json::Item* timeline = timelines->child; timeline; timeline = timeline->next) {
        // Only tracks that swap the picture name files; tracks for other properties are passed
        // over.
        if (std::string(json::getString(timeline, "Property", "")) != "FileData") continue;
        const json::Item* frames = json::getItem(timeline, "Frames");
        for (const json::Item* frame = frames ? frames->child : nullptr; frame; frame = frame->next) {
            // A frame without a texture hands null to addImage, which ignores it. A picture used
            // by several frames is kept once, as the images form a set.
            result->addImage(parseJsonFilePath(json::getItem(frame, "TextureFile")));
        }
    }
}

void YKLayerJson2x::parseJsonPreloadNodeFilePath(const json::Item* entry, const char* key,
                                                 PreloadJsonResourceInfo* result, bool skipPictures) {
    // The flag holds back only the pictures named through this helper. Skeletons, bitmap fonts and
    // nested layouts are gathered regardless.
    if (skipPictures) return;
    result->addImage(parseJsonFilePath(json::getItem(entry, key)));
}

void YKLayerJson2x::parseJsonPreloadNode(const json::Item* entry, PreloadJsonResourceInfo* result, bool skipPictures) {
    const int kind = getJsonNodeType(entry);
    // The reader builds no sprite or skeleton for entries with these flags, so their files are not
    // needed. The return also leaves out everything below the entry.
    if ((kind == JSON_NODE_SPRITE || kind == JSON_NODE_SKELETON) &&
        (json::getBool(entry, "EditorOnly", false) || json::getBool(entry, "LayoutOnly", false))) {
        return;
    }
    auto pathOf = [entry](const char* key) {
        const char* path = parseJsonFilePath(json::getItem(entry, key));
        return std::string(path ? path : "");
    };
    switch (kind) {
    case JSON_NODE_LAYER:
    case JSON_NODE_SPRITE:
    case JSON_NODE_IMAGEVIEW: parseJsonPreloadNodeFilePath(entry, "FileData", result, skipPictures); break;
    case JSON_NODE_BUTTON:
        for (const char* key : {"NormalFileData", "PressedFileData", "DisabledFileData"}) {
            parseJsonPreloadNodeFilePath(entry, key, result, skipPictures);
        }
        break;
    case JSON_NODE_SKELETON: {
        const std::string file = pathOf("JsonFile");
        if (file.empty()) break;
        const std::string atlas = YKUtils::replace(file, ".json", ".atlas");
        // The atlas pages join the pictures, so they are loaded in the picture phase, before the
        // skeleton that needs them is built.
        YKLayerJsonPreload::parseAtlasFile(atlas, result);
        result->addSkeleton(file, atlas);
        break;
    }
    case JSON_NODE_BMFONT: {
        const std::string font = pathOf("LabelBMFontFile_CNB");
        // The font file is not opened. Its picture is taken to have the same name: "num.fnt" asks
        // for "num.png", and addImage drops it if there is no such file.
        if (!font.empty()) result->addImage(YKUtils::replace(font, ".fnt", ".png"));
        break;
    }
    case JSON_NODE_LAYERJSON: {
        const std::string file = pathOf("FileData");
        // Only noted here. The nested file is read later as a request of its own, which the main
        // thread submits.
        if (!file.empty()) result->nestedLayouts.insert(file);
        break;
    }
    default: break;
    }
    // Children are walked for every kind that gets this far, including those the switch has no
    // case for.
    const json::Item* children = json::getItem(entry, "Children");
    for (const json::Item* child = children ? children->child : nullptr; child; child = child->next) {
        parseJsonPreloadNode(child, result, skipPictures);
    }
}
