// The preload walk over 1.x layout files: sprite-sheet images, pictures and
// skeletons. Runs on the preloader's workers.
#include "YKLayerJson1x.h"
#include "YKLayerJsonPreload.h"
#include "bridge/YKUtils.h"

namespace json = engine::json;

// Fills only the result and creates no nodes, as it runs off the main thread.
void YKLayerJson1x::parseJsonPreloadRoot(PreloadJsonResourceInfo* result, const json::Item* root) {
    const json::Item* sheets = json::getItem(root, "textures");
    const json::Item* images = json::getItem(root, "texturesPng");
    // Sheets count only when both lists are non-empty and equally long. Three "textures" with two
    // "texturesPng" are treated as no sheets, and the widgets' pictures are then collected one by
    // one.
    const bool spriteSheets = sheets && images && sheets->type == json::Type::Array &&
                              images->type == json::Type::Array && sheets->size > 0 && sheets->size == images->size;
    if (spriteSheets) {
        const std::string folder = YKUtils::getFilePath(result->request->jsonFile);
        for (const json::Item* image = images->child; image; image = image->next) {
            // Image names are relative to the folder of the layout file; entries that are not
            // strings are passed over.
            if (image->type == json::Type::String) result->addImage(folder + image->valueString);
        }
    }
    // With sheets the pictures named by widgets are frames inside the images just added, so the
    // walk is told to skip them.
    parseJsonPreloadNode(json::getItem(root, "widgetTree"), result, spriteSheets);
}

void YKLayerJson1x::parseJsonPreloadNode(const json::Item* widget, PreloadJsonResourceInfo* result, bool skipPictures) {
    if (!widget) return;
    const json::Item* options = json::getItem(widget, "options");
    const int kind = getJsonNodeType(widget);
    if (!skipPictures) {
        switch (kind) {
        case JSON_NODE_BMFONT:
            if (const char* font = getJsonOptionsPath(options, "fileNameData")) {
                // The font's picture is expected beside it under the same name: "a.fnt" asks for
                // "a.png".
                result->addImage(YKUtils::replace(font, ".fnt", ".png"));
            }
            break;
        case JSON_NODE_SPRITE: result->addImage(getJsonOptionsPath(options, "fileNameData")); break;
        case JSON_NODE_BUTTON:
            for (const char* key : {"normalData", "pressedData", "disabledData"}) {
                result->addImage(getJsonOptionsPath(options, key));
            }
            break;
        default: break;
        }
    }
    // Skeletons bring their own atlas, so they are collected even when pictures are skipped.
    if (kind == JSON_NODE_SKELETON) {
        const json::Tree custom = json::parse(json::getString(options, "customProperty", ""));
        // The same condition as in readSkeletonOptions, so a skeleton the reader would not make is
        // not preloaded.
        if (json::getItem(custom.get(), "JsonFile") && json::getItem(custom.get(), "AtlasFile")) {
            const std::string atlas = json::getString(custom.get(), "AtlasFile", "");
            YKLayerJsonPreload::parseAtlasFile(atlas, result);
            result->addSkeleton(json::getString(custom.get(), "JsonFile", ""), atlas);
        }
    }
    // Children are walked whatever the kind of their parent, including kinds that add nothing
    // themselves.
    const json::Item* children = json::getItem(widget, "children");
    for (const json::Item* child = children ? children->child : nullptr; child; child = child->next) {
        parseJsonPreloadNode(child, result, skipPictures);
    }
}
