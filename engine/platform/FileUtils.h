#pragma once

#include <string>
#include <vector>

#include "engine/base/Data.h"
#include "engine/base/Value.h"

namespace engine {

// Finds, reads and writes files. Every resource read (images, plists, maps,
// JSON, fonts, sounds) goes through getDataFromFile, so a replacement
// installed with setDelegate sees them all.
//
// All instances share one set of search paths, one cache and one writable
// path, guarded by one mutex: safe to use from worker threads. Replace the
// instance on the main thread only, before workers start reading.
class FileUtils {
public:
    // The delegate if one is set, otherwise the default instance.
    static FileUtils* getInstance();
    // Installs a replacement (not owned); null restores the default.
    static void setDelegate(FileUtils* delegate);

    FileUtils() = default;
    virtual ~FileUtils() = default;
    FileUtils(const FileUtils&) = delete;
    FileUtils& operator=(const FileUtils&) = delete;

    // Search paths are tried in order; each is kept absolute and ending in
    // '/', a relative one taken from the current directory when it is added.
    // With none set, relative names are looked up in the current directory.
    void addSearchPath(const std::string& path, bool front = false);
    void setSearchPaths(const std::vector<std::string>& paths);
    std::vector<std::string> getSearchPaths() const;

    // The full path of an existing file: absolute paths pass through, relative
    // ones are looked up along the search paths, and a relative name found
    // nowhere resolves to its stand-in when it has one. "" if there is no
    // such file.
    virtual std::string fullPathForFilename(const std::string& filename) const;
    // A relative name found nowhere reads as the stand-in (itself looked up
    // along the search paths), as long as the name stays missing; an empty
    // stand-in removes it.
    void setStandIn(const std::string& filename, const std::string& standIn);
    // Forgets the remembered results of fullPathForFilename.
    void purgeCachedEntries();

    bool isFileExist(const std::string& filename) const;
    bool isDirectoryExist(const std::string& dirPath) const;
    static bool isAbsolutePath(const std::string& path);

    // A folder for the game's own files, ending in '/', created if needed;
    // "" (and a log line) if it cannot be created.
    std::string getWritablePath() const;
    // A relative folder is taken from the current directory now; "" goes
    // back to the default folder.
    void setWritablePath(const std::string& path);

    // The file's bytes; empty Data (and a log line) if missing or unreadable.
    virtual Data getDataFromFile(const std::string& filename) const;
    std::string getStringFromFile(const std::string& filename) const;

    // Atomic writes: a temporary file beside the target, fsync, rename.
    // The target is either untouched or completely replaced.
    bool writeDataToFile(const Data& data, const std::string& fullPath) const;
    bool writeStringToFile(const std::string& text, const std::string& fullPath) const;
    bool writeBytesToFile(const void* bytes, size_t size, const std::string& fullPath) const;

    bool removeFile(const std::string& fullPath) const;
    bool renameFile(const std::string& oldFullPath, const std::string& newFullPath) const;
    // Creates the folder and any missing parents; true if it exists afterwards.
    bool createDirectory(const std::string& dirPath) const;
    // Size in bytes of a file found like fullPathForFilename, or -1.
    long getFileSize(const std::string& filename) const;

    // Property lists (XML). A missing or damaged file yields an empty
    // container and one log line.
    ValueMap getValueMapFromFile(const std::string& filename) const;
    ValueMap getValueMapFromData(const char* data, size_t size) const;
    ValueVector getValueVectorFromFile(const std::string& filename) const;
    ValueVector getValueVectorFromData(const char* data, size_t size) const;
    bool writeValueMapToFile(const ValueMap& map, const std::string& fullPath) const;
    bool writeValueVectorToFile(const ValueVector& vector, const std::string& fullPath) const;
    bool writeToFile(const ValueMap& map, const std::string& fullPath) const {
        return writeValueMapToFile(map, fullPath);
    }
};

} // namespace engine
