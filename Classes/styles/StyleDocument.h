#pragma once

#include <string>

#include "RapidJsonDocument.h"

// A style or tint file: a layout document of the UI editor whose entries are
// the elements of "Content" > "Content" > "ObjectData" > "Children".
class StyleDocument {
public:
    // Parses `text` (the whole file).
    explicit StyleDocument(const std::string& text);

    // Whether the text parsed and holds the "Children" array.
    bool isValid() const { return _children != nullptr; }
    // The first entry, in array order, whose "Name" equals `name` exactly; null when none.
    const rapidjson::Value* findEntry(const std::string& name) const;

    // The whole text of a style file found along the search paths; "" when it
    // is missing. A missing or damaged file gets one log line under `tag`.
    static std::string loadText(const char* fileName, const char* tag);

private:
    rapidjson::Document _document;
    const rapidjson::Value* _children = nullptr;
};
