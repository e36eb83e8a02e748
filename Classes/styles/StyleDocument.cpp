/*
 * Parses a layout text once and keeps a pointer to its array of entries, which lookups by name
 * then scan from the front. The pointer refers into the parsed document held beside it, and stays
 * null when parsing fails or a level of the path is missing. Loading a file returns its text, not
 * the parsed form, so a caller builds its own document from it.
 */
#include "StyleDocument.h"

#include "RapidJsonUtils.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

StyleDocument::StyleDocument(const std::string& text) {
    // Iterative parsing: deeply nested damage cannot exhaust the call stack.
    _document.Parse<rapidjson::kParseIterativeFlag>(text.c_str(), text.size());
    if (_document.HasParseError()) {
        return;
    }
    const rapidjson::Value* node = RapidJsonUtils::findObject(_document, "Content");
    node = node != nullptr ? RapidJsonUtils::findObject(*node, "Content") : nullptr;
    node = node != nullptr ? RapidJsonUtils::findObject(*node, "ObjectData") : nullptr;
    if (node == nullptr) {
        return;
    }
    // Looked up directly because findObject would turn an array into null.
    auto children = node->FindMember("Children");
    if (children != node->MemberEnd() && children->value.IsArray()) {
        _children = &children->value;
    }
}

const rapidjson::Value* StyleDocument::findEntry(const std::string& name) const {
    if (_children == nullptr) {
        return nullptr;
    }
    for (const rapidjson::Value& entry : _children->GetArray()) {
        if (!entry.IsObject()) {
            continue;
        }
        auto member = entry.FindMember("Name");
        // Comparing with the stored length makes the match exact even when a name contains a null
        // character.
        if (member != entry.MemberEnd() && member->value.IsString() &&
            name.compare(0, std::string::npos, member->value.GetString(), member->value.GetStringLength()) == 0) {
            return &entry;
        }
    }
    return nullptr;
}

std::string StyleDocument::loadText(const char* fileName, const char* tag) {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    std::string fullPath = files->fullPathForFilename(fileName);
    if (fullPath.empty()) {
        engine::log(engine::LOG_WARN, tag, "%s is missing", fileName);
        return {};
    }
    std::string text = files->getStringFromFile(fullPath);
    // This temporary document serves only the check; damaged text is still returned, and lookups
    // in a document built from it give null.
    if (!StyleDocument(text).isValid()) {
        engine::log(engine::LOG_ERROR, tag, "%s is damaged; no entry can be found in it", fileName);
    }
    return text;
}
