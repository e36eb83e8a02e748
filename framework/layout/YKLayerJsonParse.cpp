// The layout layer's static parsing helpers and the guard against layouts
// that nest themselves.
#include "YKLayerJson.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

// Reads layout files into JSON trees, tells the two formats apart and keeps a layout from being
// loaded inside itself. Reading goes in two steps: the name is resolved to a full path and loaded
// as text, and the text is then parsed. An unresolved name gives an empty text, and an empty text
// gives a null tree. The nesting guard is a separate part, a stack of open files that each scope
// object pushes to and pops from.
std::string YKLayerJson::readJsonFileData(const std::string& file) {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::string path = files->fullPathForFilename(file);
    if (path.empty()) return "";
    return files->getDataFromFile(path).toString();
}

engine::json::Tree YKLayerJson::readJsonFromFile(const std::string& file) {
    const std::string text = readJsonFileData(file);
    if (text.empty()) return nullptr;
    return engine::json::parse(text);
}

engine::json::Item* YKLayerJson::Json_getItemAt(const engine::json::Item* item, int index) {
    if (!item) return nullptr;
    engine::json::Item* child = item->child;
    // Stops at the end of the list, so index 3 of three children gives null.
    for (int i = 0; child && i < index; ++i) child = child->next;
    return child;
}

bool YKLayerJson::Json_getBool(const engine::json::Item* item, const char* key, bool def) {
    return engine::json::getBool(item, key ? key : "", def);
}

bool YKLayerJson::isJson1x(const engine::json::Item* root) {
    return engine::json::getItem(root, "widgetTree") != nullptr;
}

namespace {

// The layout files being read on the main thread, outermost first.
std::vector<std::string>& filesBeingRead() {
    static std::vector<std::string> files;
    return files;
}

} // namespace

YKLayerJson::LoadingFileScope::LoadingFileScope(const std::string& file) {
    // The full path is the key, so two spellings of one file count as the same. The given name
    // serves only if it cannot be resolved.
    const std::string path = engine::FileUtils::getInstance()->fullPathForFilename(file);
    _key = path.empty() ? file : path;
    std::vector<std::string>& files = filesBeingRead();
    if (std::find(files.begin(), files.end(), _key) != files.end()) {
        engine::log(engine::LOG_ERROR, "YKLayerJson", "%s: the layout contains itself; the inner copy is skipped",
                    file.c_str());
        // Returns without a push, and the destructor then must not pop, or it would remove the
        // outer layout's entry.
        return;
    }
    files.push_back(_key);
    _ok = true;
}

YKLayerJson::LoadingFileScope::~LoadingFileScope() {
    // Removes the last entry, not its own key, so scopes must end in the reverse order of their
    // start, as local objects do.
    if (_ok) filesBeingRead().pop_back();
}
