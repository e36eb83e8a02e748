#include "engine/platform/FileUtils.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <unordered_map>

#include "engine/base/Log.h"
#include "engine/platform/Plist.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr const char* kTag = "FileUtils";

// State shared by every FileUtils instance, so a delegate resolves names
// exactly like the default it replaces.
struct SharedState {
    // Guards the fields below. It is not recursive, so a method holding it must not call another
    // that locks it, such as getSearchPaths.
    std::mutex mutex;
    std::vector<std::string> searchPaths;
    // Name as searched for, mapped to the path where it was found; valid only for the current
    // searchPaths.
    std::unordered_map<std::string, std::string> fullPathCache;
    // Requested name mapped to the name to try when the requested one is not found.
    std::unordered_map<std::string, std::string> standIns;
    std::string writablePath;
};

SharedState& state() {
    static SharedState s;
    return s;
}

FileUtils& defaultInstance() {
    static FileUtils instance;
    return instance;
}

std::atomic<FileUtils*> gDelegate{nullptr};

// An empty path stays empty; adding a slash would turn "no folder" into the root folder.
std::string withTrailingSlash(std::string path) {
    if (!path.empty() && path.back() != '/') path += '/';
    return path;
}

// A search path or the writable folder as it is kept: absolute and ending in
// '/', a relative one taken from the current directory now. The full paths
// made from it then name the same files when read back, wherever the process
// is later.
std::string folderPathOf(const std::string& path) {
    if (FileUtils::isAbsolutePath(path)) return withTrailingSlash(path);
    std::error_code ec;
    const fs::path cwd = fs::current_path(ec);
    // With no readable current directory the path is kept relative.
    if (ec) return withTrailingSlash(path);
    return withTrailingSlash(withTrailingSlash(cwd.string()) + path);
}

bool isRegularFile(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool isDirectory(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Tries XDG_DATA_HOME, then HOME, then the current directory; a variable that is set but empty
// counts as unset.
std::string defaultWritablePath() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return withTrailingSlash(xdg) + "blockgame/";
    if (const char* home = std::getenv("HOME"); home && *home)
        return withTrailingSlash(home) + ".local/share/blockgame/";
    std::error_code ec;
    std::string cwd = fs::current_path(ec).string();
    return withTrailingSlash(ec ? "." : cwd) + "writable/";
}

// write may accept fewer bytes than asked, so the loop moves on by the count returned: 100 bytes
// with 60 accepted leaves 40 for the next pass. A call interrupted by a signal is retried.
bool writeAll(int fd, const unsigned char* bytes, size_t size) {
    while (size > 0) {
        ssize_t n = ::write(fd, bytes, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

// Makes a rename inside dir durable.
void syncDirectory(const std::string& dir) {
    // A bare file name has an empty parent path, which here means the current directory.
    int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

FileUtils* FileUtils::getInstance() {
    // Pairs with the release store in setDelegate, so a thread that sees the pointer also sees the
    // object as it was set up before the store.
    FileUtils* delegate = gDelegate.load(std::memory_order_acquire);
    return delegate ? delegate : &defaultInstance();
}

// Just the pointer is stored, so the delegate must stay alive while installed; null brings back
// the default instance.
void FileUtils::setDelegate(FileUtils* delegate) { gDelegate.store(delegate, std::memory_order_release); }

void FileUtils::addSearchPath(const std::string& path, bool front) {
    std::string normalized = folderPathOf(path);
    SharedState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    auto it = std::find(s.searchPaths.begin(), s.searchPaths.end(), normalized);
    if (it != s.searchPaths.end()) {
        // A known path added at the back keeps its place, and since the order is unchanged the
        // cache can stay. Added at the front it moves: with A, B in the list, adding B in front
        // gives B, A.
        if (!front) return;
        s.searchPaths.erase(it);
    }
    if (front) s.searchPaths.insert(s.searchPaths.begin(), normalized);
    else s.searchPaths.push_back(normalized);
    // A cached hit may now be shadowed by a file in the new folder, so names must be searched
    // again.
    s.fullPathCache.clear();
}

void FileUtils::setSearchPaths(const std::vector<std::string>& paths) {
    std::vector<std::string> normalized;
    for (const auto& p : paths) {
        std::string n = folderPathOf(p);
        // A repeated path keeps its first position, which is the one that decides the search
        // order.
        if (std::find(normalized.begin(), normalized.end(), n) == normalized.end()) normalized.push_back(n);
    }
    SharedState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.searchPaths = std::move(normalized);
    s.fullPathCache.clear();
}

std::vector<std::string> FileUtils::getSearchPaths() const {
    SharedState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.searchPaths;
}

namespace {

// Along the search paths, remembering a hit; the caller holds the lock.
std::string findAlongSearchPaths(SharedState& s, const std::string& filename) {
    // A remembered path is returned without checking the disk, so a file that has since moved or
    // gone keeps its old path until the cache is cleared.
    if (auto it = s.fullPathCache.find(filename); it != s.fullPathCache.end()) return it->second;
    // With no search paths, one empty prefix leaves the name relative to the current directory.
    static const std::vector<std::string> kCurrentDirectory{""};
    const auto& paths = s.searchPaths.empty() ? kCurrentDirectory : s.searchPaths;
    for (const auto& dir : paths) {
        std::string candidate = dir + filename;
        if (isRegularFile(candidate)) {
            s.fullPathCache.emplace(filename, candidate);
            return candidate;
        }
    }
    // Misses are not remembered: the file may appear later (downloads, saves).
    return "";
}

} // namespace

std::string FileUtils::fullPathForFilename(const std::string& filename) const {
    if (filename.empty()) return "";
    if (isAbsolutePath(filename)) return isRegularFile(filename) ? filename : "";
    SharedState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    std::string found = findAlongSearchPaths(s, filename);
    if (found.empty()) {
        if (auto it = s.standIns.find(filename); it != s.standIns.end()) found = findAlongSearchPaths(s, it->second);
    }
    return found;
}

void FileUtils::setStandIn(const std::string& filename, const std::string& standIn) {
    SharedState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (standIn.empty()) {
        s.standIns.erase(filename);
    } else {
        s.standIns[filename] = standIn;
    }
}

void FileUtils::purgeCachedEntries() {
    SharedState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.fullPathCache.clear();
}

bool FileUtils::isFileExist(const std::string& filename) const { return !fullPathForFilename(filename).empty(); }

bool FileUtils::isDirectoryExist(const std::string& dirPath) const {
    if (dirPath.empty()) return false;
    if (isAbsolutePath(dirPath)) return isDirectory(dirPath);
    // Works on a copy of the list, so the lock is not held during the disk checks.
    std::vector<std::string> paths = getSearchPaths();
    if (paths.empty()) paths.push_back("");
    for (const auto& dir : paths)
        if (isDirectory(dir + dirPath)) return true;
    return false;
}

bool FileUtils::isAbsolutePath(const std::string& path) { return !path.empty() && path[0] == '/'; }

std::string FileUtils::getWritablePath() const {
    std::string path;
    {
        SharedState& s = state();
        std::lock_guard<std::mutex> lock(s.mutex);
        // The default is worked out on first need and then kept, so later changes to the
        // environment have no effect until setWritablePath is given an empty path.
        if (s.writablePath.empty()) s.writablePath = defaultWritablePath();
        path = s.writablePath;
    }
    std::error_code ec;
    fs::create_directories(path, ec);
    // The folder itself decides success rather than ec, so one that already exists passes and a
    // plain file in its place fails.
    if (!isDirectory(path)) {
        log(LOG_ERROR, kTag, "cannot create the writable folder %s: %s", path.c_str(),
            ec ? ec.message().c_str() : "not a folder");
        return "";
    }
    return path;
}

void FileUtils::setWritablePath(const std::string& path) {
    SharedState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    // Nothing is created here; getWritablePath makes the folder when asked. An empty path makes
    // the next call work out the default again.
    s.writablePath = path.empty() ? "" : folderPathOf(path);
}

// Returns an empty Data for a missing, unreadable or empty file alike; the first two are logged,
// the last is not.
Data FileUtils::getDataFromFile(const std::string& filename) const {
    Data data;
    std::string path = fullPathForFilename(filename);
    if (path.empty()) {
        log(LOG_WARN, kTag, "file not found: %s", filename.c_str());
        return data;
    }
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat st;
    // Type and size come from the open descriptor, so they describe the very file being read even
    // if the path is replaced meanwhile.
    if (fd < 0 || ::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        log(LOG_WARN, kTag, "cannot read %s: %s", path.c_str(), std::strerror(errno));
        if (fd >= 0) ::close(fd);
        return data;
    }
    size_t capacity = st.st_size > 0 ? static_cast<size_t>(st.st_size) : 0;
    if (capacity == 0) {
        ::close(fd);
        return data;
    }
    auto* buffer = static_cast<unsigned char*>(std::malloc(capacity));
    size_t filled = 0;
    bool failed = buffer == nullptr;
    // Reads at most the size seen at opening. If that was 100 bytes and the file has since shrunk
    // to 80, read returns 0 after 80, and this counts as success with 80 bytes.
    while (!failed && filled < capacity) {
        ssize_t n = ::read(fd, buffer + filled, capacity - filled);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) failed = true;
        if (n <= 0) break;
        filled += static_cast<size_t>(n);
    }
    ::close(fd);
    if (failed) {
        log(LOG_WARN, kTag, "cannot read %s", path.c_str());
        std::free(buffer);
        return data;
    }
    // Uses the count actually read, not the capacity. The buffer is freed above on failure but not
    // after this call.
    data.fastSet(buffer, filled);
    return data;
}

std::string FileUtils::getStringFromFile(const std::string& filename) const {
    return getDataFromFile(filename).toString();
}

bool FileUtils::writeDataToFile(const Data& data, const std::string& fullPath) const {
    return writeBytesToFile(data.getBytes(), data.getSize(), fullPath);
}

bool FileUtils::writeStringToFile(const std::string& text, const std::string& fullPath) const {
    return writeBytesToFile(text.data(), text.size(), fullPath);
}

// Writes a temporary file, syncs it and renames it over the target, so a failure before the rename
// leaves the old contents in place. The target's folder must already exist.
bool FileUtils::writeBytesToFile(const void* bytes, size_t size, const std::string& fullPath) const {
    if (fullPath.empty() || fullPath.back() == '/') {
        log(LOG_ERROR, kTag, "cannot write to \"%s\": not a file path", fullPath.c_str());
        return false;
    }
    std::string dir = fs::path(fullPath).parent_path().string();
    // Kept beside the target because rename cannot cross file systems. mkstemp replaces the X
    // characters in place with a unique suffix.
    std::string temp = fullPath + ".tmp-XXXXXX";
    // mkstemp gives access to the owner alone, which the fchmod below widens to let others read.
    int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        log(LOG_ERROR, kTag, "cannot write %s: %s", fullPath.c_str(), std::strerror(errno));
        return false;
    }
    ::fchmod(fd, 0644);
    // The sync must come before the rename; otherwise a crash could leave the new name pointing at
    // incomplete data.
    bool ok = writeAll(fd, static_cast<const unsigned char*>(bytes), size) && ::fsync(fd) == 0;
    // Saved now because close and unlink may overwrite errno before the failure is logged.
    int savedErrno = errno;
    // close stands first in the expression so that the descriptor is released even when writing
    // failed.
    ok = (::close(fd) == 0) && ok;
    if (ok && ::rename(temp.c_str(), fullPath.c_str()) == 0) {
        syncDirectory(dir);
        return true;
    }
    // ok still being true means that the rename was the step that failed, so its errno is the one
    // to report.
    if (ok) savedErrno = errno;
    ::unlink(temp.c_str());
    log(LOG_ERROR, kTag, "cannot write %s: %s", fullPath.c_str(), std::strerror(savedErrno));
    return false;
}

bool FileUtils::removeFile(const std::string& fullPath) const {
    if (::unlink(fullPath.c_str()) == 0) return true;
    log(LOG_WARN, kTag, "cannot remove %s: %s", fullPath.c_str(), std::strerror(errno));
    return false;
}

bool FileUtils::renameFile(const std::string& oldFullPath, const std::string& newFullPath) const {
    if (::rename(oldFullPath.c_str(), newFullPath.c_str()) == 0) {
        // Syncs the folder that holds the new name, as writeBytesToFile does after its rename.
        syncDirectory(fs::path(newFullPath).parent_path().string());
        return true;
    }
    log(LOG_WARN, kTag, "cannot rename %s to %s: %s", oldFullPath.c_str(), newFullPath.c_str(), std::strerror(errno));
    return false;
}

bool FileUtils::createDirectory(const std::string& dirPath) const {
    if (dirPath.empty()) return false;
    std::error_code ec;
    fs::create_directories(dirPath, ec);
    // A folder that already existed counts as success.
    if (isDirectory(dirPath)) return true;
    log(LOG_ERROR, kTag, "cannot create folder %s: %s", dirPath.c_str(),
        ec ? ec.message().c_str() : "a file is in the way");
    return false;
}

long FileUtils::getFileSize(const std::string& filename) const {
    std::string path = fullPathForFilename(filename);
    struct stat st;
    // -1 tells a missing file from an empty one, whose size is 0.
    if (path.empty() || ::stat(path.c_str(), &st) != 0) return -1;
    return static_cast<long>(st.st_size);
}

ValueMap FileUtils::getValueMapFromFile(const std::string& filename) const {
    Data data = getDataFromFile(filename);
    // A missing file was already reported by getDataFromFile.
    if (data.isNull() && !isFileExist(filename)) return {};
    return plist::parseMap(reinterpret_cast<const char*>(data.getBytes()), data.getSize(), filename);
}

ValueMap FileUtils::getValueMapFromData(const char* data, size_t size) const {
    return plist::parseMap(data, size, "data");
}

ValueVector FileUtils::getValueVectorFromFile(const std::string& filename) const {
    Data data = getDataFromFile(filename);
    if (data.isNull() && !isFileExist(filename)) return {};
    return plist::parseVector(reinterpret_cast<const char*>(data.getBytes()), data.getSize(), filename);
}

ValueVector FileUtils::getValueVectorFromData(const char* data, size_t size) const {
    return plist::parseVector(data, size, "data");
}

bool FileUtils::writeValueMapToFile(const ValueMap& map, const std::string& fullPath) const {
    const std::string text = plist::serialize(Value(map));
    // An empty serialization counts as failure and stops before the write, so an existing file
    // keeps its contents.
    return !text.empty() && writeStringToFile(text, fullPath);
}

bool FileUtils::writeValueVectorToFile(const ValueVector& vector, const std::string& fullPath) const {
    const std::string text = plist::serialize(Value(vector));
    return !text.empty() && writeStringToFile(text, fullPath);
}

} // namespace engine
