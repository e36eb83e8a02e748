#pragma once

#include <string>

#include "engine/base/Value.h"

namespace engine {

// The game's persistent settings: typed values under string keys, kept in
// memory and written to "KeyValueStore.plist" in the writable folder by flush().
// Loaded on first use. Main thread only.
class KeyValueStore {
public:
    static constexpr const char* kFileName = "KeyValueStore.plist";

    static KeyValueStore* getInstance();

    bool getBoolForKey(const std::string& key, bool defaultValue = false);
    int getIntegerForKey(const std::string& key, int defaultValue = 0);
    float getFloatForKey(const std::string& key, float defaultValue = 0.0f);
    double getDoubleForKey(const std::string& key, double defaultValue = 0.0);
    std::string getStringForKey(const std::string& key, const std::string& defaultValue = "");

    void setBoolForKey(const std::string& key, bool value);
    void setIntegerForKey(const std::string& key, int value);
    void setFloatForKey(const std::string& key, float value);
    void setDoubleForKey(const std::string& key, double value);
    void setStringForKey(const std::string& key, const std::string& value);
    void deleteValueForKey(const std::string& key);
    bool isKeyExist(const std::string& key);

    // Writes the store durably (temporary file, fsync, rename), so a crash
    // leaves either the previous or the new file. False (and a log line) on failure.
    bool flush();

    // Keeps the file in folder (created if needed) instead of the writable
    // path, and reloads. "" goes back to the writable path.
    void setFolder(const std::string& folder);
    // Forgets unflushed changes; the file is read again on the next access,
    // as after a restart.
    void reload();
    // Where the store lives; "" if the writable folder is unavailable.
    std::string getFilePath() const;

private:
    KeyValueStore() = default;
    void ensureLoaded();
    void load();
    const Value* find(const std::string& key);
    void set(const std::string& key, Value value);

    std::string _folder;
    ValueMap _values;
    bool _loaded = false;
    bool _dirty = false;
};

} // namespace engine
