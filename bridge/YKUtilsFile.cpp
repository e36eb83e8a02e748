#include "YKUtils.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>

#include "YKUtilsDetail.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace {

constexpr int kActionFolderFiles = 28;
constexpr int kActionTemporaryFolder = 40;
const char kPrivateStoragePrefix[] = "/data/data/";

bool isDirectory(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// base + sub (ending in '/'), creating each missing folder of sub; "" on failure.
std::string folderUnder(const std::string& base, const char* sub) {
    if (base.empty()) {
        return "";
    }
    if (sub == nullptr || *sub == '\0') {
        return base;
    }
    std::string relative = sub;
    if (relative.back() != '/') {
        relative += '/';
    }
    for (size_t slash = relative.find('/'); slash != std::string::npos; slash = relative.find('/', slash + 1)) {
        const std::string folder = base + relative.substr(0, slash + 1);
        if (::mkdir(folder.c_str(), 0755) != 0 && !(errno == EEXIST && isDirectory(folder))) {
            engine::log(engine::LOG_ERROR, "YKUtils", "%s: %s", "cannot create folder", folder.c_str());
            return "";
        }
    }
    return base + relative;
}

} // namespace

namespace yk_detail {

void listFolderFiles(const std::string& folder, const std::string& suffix, std::vector<std::string>& out) {
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) {
        return;
    }
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name.empty() || name[0] == '.' || !YKUtils::endWith(name, suffix)) {
            continue;
        }
        const std::string path = folder + "/" + name;
        if (!isDirectory(path)) {
            out.push_back(path);
        }
    }
    ::closedir(dir);
}

} // namespace yk_detail

bool YKUtils::fileExists(const std::string& path) { return engine::FileUtils::getInstance()->isFileExist(path); }

std::string YKUtils::getWritableFolderPath(const char* sub) {
    return folderUnder(engine::FileUtils::getInstance()->getWritablePath(), sub);
}

std::string YKUtils::getCachesFolderPath(const char* sub) { return getWritableFolderPath(sub); }

std::string YKUtils::getTemporaryFolderPath() { return callaction_retstr(kActionTemporaryFolder, ""); }

int YKUtils::deleteFile(const std::string& path) { return std::remove(path.c_str()); }

bool YKUtils::copyFile(const std::string& src, const std::string& dst) {
    std::ifstream in(src, std::ios::binary);
    if (!in || isDirectory(src)) {
        engine::log(engine::LOG_ERROR, "YKUtils", "%s: %s", "copyFile cannot read", src.c_str());
        return false;
    }
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        engine::log(engine::LOG_ERROR, "YKUtils", "%s: %s", "copyFile cannot read", src.c_str());
        return false;
    }
    // Read whole, then replaced atomically: a failed write leaves dst as it
    // was, and copying a file onto itself keeps its bytes.
    return engine::FileUtils::getInstance()->writeBytesToFile(bytes.data(), bytes.size(), dst);
}

void YKUtils::getFolderFiles(const std::string& folder, std::vector<std::string>& out, const std::string& suffix,
                             int sortMode) {
    if (startWith(folder, kPrivateStoragePrefix)) {
        yk_detail::listFolderFiles(folder, suffix, out);
    } else if (folder.find('|') != std::string::npos || suffix.find('|') != std::string::npos) {
        // The Java side splits the request at '|': such a folder would be
        // asked for as another one.
        engine::log(engine::LOG_ERROR, "YKUtils", "%s: %s", "getFolderFiles cannot ask for", folder.c_str());
    } else {
        // The answer lists names, each followed by '|'.
        const std::string answer = callaction_retstr(kActionFolderFiles, (folder + "|" + suffix).c_str());
        size_t begin = 0;
        for (size_t bar = answer.find('|'); bar != std::string::npos; bar = answer.find('|', begin)) {
            if (bar > begin) {
                out.push_back(folder + "/" + answer.substr(begin, bar - begin));
            }
            begin = bar + 1;
        }
    }
    if (sortMode == 1) {
        std::sort(out.begin(), out.end());
    } else if (sortMode == 2) {
        std::reverse(out.begin(), out.end());
    }
}
