/*
 * Keeps typed settings in a map in memory and moves them to and from one plist file. Lookups go
 * through find and changes through set or deleteValueForKey; each of these loads the file first,
 * so the first access of either kind does the disk read. A change only marks the store dirty, and
 * flush then hands the whole map to FileUtils. Changing the folder or reloading empties the map
 * and clears both flags, so the next access starts from the file.
 */
#include "engine/platform/KeyValueStore.h"

#include <dirent.h>

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Plist.h"

namespace engine {

namespace {

constexpr const char* kTag = "KeyValueStore";

std::string withTrailingSlash(std::string path) {
    // An empty path stays empty; turned into "/" it would no longer mean "use the writable path"
    // in getFilePath.
    if (!path.empty() && path.back() != '/') path += '/';
    return path;
}

// Removes temporary files left by a flush that was interrupted.
void removeStaleTemporaries(const std::string& folder, const std::string& fileName) {
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return;
    // For the store this is "KeyValueStore.plist.tmp-", so neither the plist itself nor a copy set
    // aside as ".corrupt-" matches.
    const std::string prefix = fileName + ".tmp-";
    while (dirent* entry = ::readdir(dir)) {
        std::string name = entry->d_name;
        if (name.compare(0, prefix.size(), prefix) == 0) ::unlink((folder + name).c_str());
    }
    ::closedir(dir);
}

} // namespace

KeyValueStore* KeyValueStore::getInstance() {
    static KeyValueStore store;
    return &store;
}

std::string KeyValueStore::getFilePath() const {
    std::string folder = _folder.empty() ? FileUtils::getInstance()->getWritablePath() : _folder;
    // Both sources of folder end in '/', so the name can be appended directly.
    return folder.empty() ? "" : folder + kFileName;
}

void KeyValueStore::setFolder(const std::string& folder) {
    _folder = withTrailingSlash(folder);
    if (!_folder.empty()) FileUtils::getInstance()->createDirectory(_folder);
    reload();
}

void KeyValueStore::reload() {
    _values.clear();
    _dirty = false;
    _loaded = false;
}

void KeyValueStore::ensureLoaded() {
    if (_loaded) return;
    // Set before loading, so a missing or damaged file is not tried again on each access; only
    // reload clears it.
    _loaded = true;
    load();
}

void KeyValueStore::load() {
    std::string path = getFilePath();
    if (path.empty()) {
        log(LOG_ERROR, kTag, "no writable folder; the store starts empty");
        return;
    }
    FileUtils* files = FileUtils::getInstance();
    // Cuts the file name off again: "/data/KeyValueStore.plist" has 25 characters, the name 19,
    // which leaves "/data/".
    std::string folder = path.substr(0, path.size() - std::string(kFileName).size());
    // Comes before the existence check because an interrupted first flush leaves a temporary file
    // and no store.
    removeStaleTemporaries(folder, kFileName);
    if (!files->isFileExist(path)) return;

    Data data = files->getDataFromFile(path);
    std::string error;
    Value root = plist::parseRoot(reinterpret_cast<const char*>(data.getBytes()), data.getSize(), "dict", &error);
    if (root.getType() == Value::Type::MAP) {
        _values = std::move(root.asValueMap());
        return;
    }
    // Keep the damaged file for inspection and start afresh.
    std::string aside = path + ".corrupt-" + std::to_string(clock::wallMs());
    // Moving the file away keeps the next flush from replacing it, and the time in the name keeps
    // copies set aside earlier.
    bool moved = files->renameFile(path, aside);
    log(LOG_ERROR, kTag, "%s is damaged (%s); %s, the store starts empty", path.c_str(), error.c_str(),
        moved ? ("set aside as " + aside).c_str() : "could not set it aside");
}

// The pointer leads into _values, so use it before the entry is deleted or the store reloaded.
const Value* KeyValueStore::find(const std::string& key) {
    ensureLoaded();
    auto it = _values.find(key);
    return it == _values.end() ? nullptr : &it->second;
}

void KeyValueStore::set(const std::string& key, Value value) {
    ensureLoaded();
    auto it = _values.find(key);
    // Storing an equal value leaves the store clean, which spares the next flush a write.
    if (it != _values.end() && it->second == value) return;
    _values[key] = std::move(value);
    _dirty = true;
}

bool KeyValueStore::getBoolForKey(const std::string& key, bool defaultValue) {
    const Value* v = find(key);
    // The default stands in only for a missing key; a value stored as another kind goes through
    // Value's conversion.
    return v ? v->asBool() : defaultValue;
}

int KeyValueStore::getIntegerForKey(const std::string& key, int defaultValue) {
    const Value* v = find(key);
    return v ? v->asInt() : defaultValue;
}

float KeyValueStore::getFloatForKey(const std::string& key, float defaultValue) {
    const Value* v = find(key);
    return v ? v->asFloat() : defaultValue;
}

double KeyValueStore::getDoubleForKey(const std::string& key, double defaultValue) {
    const Value* v = find(key);
    return v ? v->asDouble() : defaultValue;
}

std::string KeyValueStore::getStringForKey(const std::string& key, const std::string& defaultValue) {
    const Value* v = find(key);
    return v ? v->asString() : defaultValue;
}

void KeyValueStore::setBoolForKey(const std::string& key, bool value) { set(key, Value(value)); }
void KeyValueStore::setIntegerForKey(const std::string& key, int value) { set(key, Value(value)); }
void KeyValueStore::setFloatForKey(const std::string& key, float value) { set(key, Value(value)); }
void KeyValueStore::setDoubleForKey(const std::string& key, double value) { set(key, Value(value)); }
void KeyValueStore::setStringForKey(const std::string& key, const std::string& value) { set(key, Value(value)); }

void KeyValueStore::deleteValueForKey(const std::string& key) {
    ensureLoaded();
    if (_values.erase(key) > 0) _dirty = true;
}

bool KeyValueStore::isKeyExist(const std::string& key) { return find(key) != nullptr; }

bool KeyValueStore::flush() {
    ensureLoaded();
    // A clean store counts as flushed, even when no file exists yet.
    if (!_dirty) return true;
    std::string path = getFilePath();
    if (path.empty()) {
        log(LOG_ERROR, kTag, "no writable folder; cannot flush");
        return false;
    }
    // On failure _dirty stays set, so a later flush tries again.
    if (!FileUtils::getInstance()->writeValueMapToFile(_values, path)) return false;
    _dirty = false;
    return true;
}

} // namespace engine
