#include "YKUtils.h"

#include <algorithm>

#include "YKImageAlpha.h"
#include "YKScreenShotStore.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/renderer/Image.h"

// Saving the kept screenshot to a file, the temporary folder or the album.

namespace {

constexpr int kActionAlbumFolder = 5;
constexpr int kActionAlbumAddPicture = 17;
constexpr int kActionAlbumSaved = 34;

// A folder named by the Java side, ending in '/'; "" when it is empty or
// holds a ".." part, which would lead the file out of it.
std::string safeFolder(std::string folder, const char* what) {
    bool climbs = false;
    size_t begin = 0;
    while (begin <= folder.size()) {
        const size_t slash = std::min(folder.find('/', begin), folder.size());
        climbs = climbs || folder.compare(begin, slash - begin, "..") == 0;
        begin = slash + 1;
    }
    if (folder.empty() || climbs) {
        engine::log(engine::LOG_ERROR, "YKUtils", "%s: %s", what, folder.empty() ? "no folder" : folder.c_str());
        return "";
    }
    if (folder.back() != '/') {
        folder += '/';
    }
    return folder;
}

bool saveImage(const engine::Image& image, const std::string& path, bool asRGB) {
    if (!image.saveToFile(path, asRGB)) {
        engine::log(engine::LOG_ERROR, "YKUtils", "%s: %s", "cannot save the screenshot to", path.c_str());
        return false;
    }
    return true;
}

bool saveKeptImage(const engine::Image& kept, const std::string& path, bool asRGB, bool unblendAlpha) {
    if (!unblendAlpha) {
        return saveImage(kept, path, asRGB);
    }
    // A copy: the kept image stays premultiplied for later saves.
    engine::Image straight;
    if (!straight.initWithRawData(kept.getData(), kept.getDataLen(), kept.getWidth(), kept.getHeight())) {
        return false;
    }
    yk_bridge::unpremultiplyAlpha(straight);
    return saveImage(straight, path, asRGB);
}

bool saveKeptFile(const std::string& file, const std::string& path, bool asRGB) {
    if (asRGB && YKUtils::endWith(file, ".png")) {
        engine::Image image;
        return image.initWithImageFile(file) && saveImage(image, path, true);
    }
    return YKUtils::copyFile(engine::FileUtils::getInstance()->fullPathForFilename(file), path);
}

} // namespace

bool YKUtils::saveLastScreenShot(const std::string& path, bool asRGB, bool unblendAlpha) {
    if (const engine::Image* kept = yk_screenshot::keptImage()) {
        return saveKeptImage(*kept, path, asRGB, unblendAlpha);
    }
    if (!yk_screenshot::keptPath().empty()) {
        return saveKeptFile(yk_screenshot::keptPath(), path, asRGB);
    }
    engine::log(engine::LOG_ERROR, "YKUtils", "%s: %s", "saveLastScreenShot", "no screenshot");
    return false;
}

std::string YKUtils::saveLastScreenShot(bool jpg, bool unblendAlpha) {
    const std::string folder = safeFolder(getTemporaryFolderPath(), "no temporary folder");
    if (folder.empty()) {
        return "";
    }
    const std::string path = folder + "screenshot" + (jpg ? ".jpg" : ".png");
    return saveLastScreenShot(path, jpg, unblendAlpha) ? path : "";
}

bool YKUtils::saveLastScreenShotToSystemAlbum(const char* albumName, bool jpg, bool unblendAlpha) {
    std::string path = safeFolder(callaction_retstr(kActionAlbumFolder, albumName), "no album folder");
    if (path.empty()) {
        return false;
    }
    if (albumName != nullptr) {
        std::string name = albumName;
        name.erase(std::remove(name.begin(), name.end(), '/'), name.end());
        path += name;
    }
    path += getSystemYMDHMS() + (jpg ? ".jpg" : ".png");
    if (!saveLastScreenShot(path, jpg, unblendAlpha)) {
        return false;
    }
    callaction_void(kActionAlbumAddPicture, path.c_str());
    callaction_void(kActionAlbumSaved, "");
    return true;
}
