/*
 * Turns PNG and JPEG bytes into RGBA pixels through stb and encodes them back. Loads from a file
 * or from memory both end in decode, and saveToFile goes through encode. A process-wide flag
 * decides whether decoding scales colour by alpha, and each load reads it once before decoding.
 * The main thread holds a mutex for as long as the flag is off, so loads on other threads wait at
 * that point until it is on again.
 */
#include "engine/renderer/Image.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstring>
#include <mutex>
#include <utility>

#include "engine/base/Data.h"
#include "engine/base/Log.h"
#include "engine/base/MainThread.h"
#include "engine/platform/FileUtils.h"

// stb is compiled here with internal linkage, so no other copy can clash.
// Its decoders shift signed values on purpose; keep the sanitizer on our code.
#if defined(__clang__)
#pragma clang attribute push(__attribute__((no_sanitize("undefined"))), apply_to = function)
#endif
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb_image.h>
#include <stb_image_write.h>
#pragma GCC diagnostic pop
#if defined(__clang__)
#pragma clang attribute pop
#endif

namespace engine {
namespace {

constexpr const char* kTag = "Image";
// At the limit a picture takes 16384 * 16384 * 4 = 2^30 bytes, which still fits a signed 32-bit
// int.
constexpr int kMaxSide = 16384;

// Held by the main thread during the whole time the flag is off, across function calls, not just
// around the store.
std::mutex& premultiplyMutex() {
    static std::mutex m;
    return m;
}

std::atomic<bool>& premultiplyEnabled() {
    static std::atomic<bool> enabled{true};
    return enabled;
}

// "a/B.PNG" gives "png". A dot in a folder name counts too: "a.b/c" gives "b/c", which matches no
// format.
std::string lowerExtension(const std::string& path) {
    auto dot = path.find_last_of('.');
    if (dot == std::string::npos) return "";
    std::string ext = path.substr(dot + 1);
    // The unsigned char parameter matters: std::tolower is undefined for negative char values.
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return ext;
}

// Output callback for stb, which may call it several times for one picture; the pieces are
// appended in order to the vector passed as context.
void appendBytes(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<unsigned char>*>(context);
    auto* bytes = static_cast<unsigned char*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

} // namespace

// The base is built afresh, so the new object starts with its own reference count.
Image::Image(Image&& other) noexcept
    : Ref(),
      _pixels(std::move(other._pixels)),
      _width(other._width),
      _height(other._height),
      _premultiplied(other._premultiplied),
      _fileType(other._fileType),
      _filePath(std::move(other._filePath)) {
    // The pixels are gone from the source, so its size must drop to zero to match.
    other._width = other._height = 0;
}

Image& Image::operator=(Image&& other) noexcept {
    // Moving the vector onto itself would leave its content unspecified.
    if (this != &other) {
        _pixels = std::move(other._pixels);
        _width = std::exchange(other._width, 0);
        _height = std::exchange(other._height, 0);
        _premultiplied = other._premultiplied;
        _fileType = other._fileType;
        _filePath = std::move(other._filePath);
    }
    return *this;
}

// Looks only at the leading bytes, so a match does not mean the rest will decode. Null or short
// data gives UNKNOWN.
Image::Format Image::detectFormat(const unsigned char* data, size_t length) {
    static const unsigned char png[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (data && length >= sizeof(png) && std::memcmp(data, png, sizeof(png)) == 0) return Format::PNG;
    if (data && length >= 3 && data[0] == 0xff && data[1] == 0xd8 && data[2] == 0xff) return Format::JPG;
    return Format::UNKNOWN;
}

bool Image::initWithImageFile(const std::string& path) {
    FileUtils* files = FileUtils::getInstance();
    if (path.empty() || files->fullPathForFilename(path).empty()) {
        log(LOG_ERROR, kTag, "image file \"%s\" not found", path.c_str());
        return false;
    }
    Data data = files->getDataFromFile(path); // logs itself when unreadable
    if (data.isNull()) {
        // Separates an empty file from an unreadable one, which has already been logged.
        if (files->getFileSize(path) == 0) log(LOG_ERROR, kTag, "image file \"%s\" is empty", path.c_str());
        return false;
    }
    _filePath = path;
    // The main thread must not take the lock here: it may be holding it already, with the flag
    // off, and would block itself.
    bool premultiply = isMainThread() ? isPNGPremultipliedAlphaEnabled() : readPremultiplySwitchLocked();
    if (const char* error = decode(data.getBytes(), data.getSize(), premultiply)) {
        log(LOG_ERROR, kTag, "cannot decode image \"%s\": %s", path.c_str(), error);
        return false;
    }
    return true;
}

bool Image::initWithImageData(const unsigned char* data, size_t length) {
    // The main thread may hold the switch off; workers wait for it to be back on.
    bool premultiply = isMainThread() ? isPNGPremultipliedAlphaEnabled() : readPremultiplySwitchLocked();
    if (const char* error = decode(data, length, premultiply)) {
        log(LOG_ERROR, kTag, "cannot decode image: %s", error);
        return false;
    }
    return true;
}

// Members are written only after stb has succeeded, so a failure leaves the earlier pixels and
// size in place.
const char* Image::decode(const unsigned char* data, size_t length, bool premultiply) {
    Format format = detectFormat(data, length);
    // stb takes the length as an int, hence the upper bound.
    if (format == Format::UNKNOWN || length > size_t(INT32_MAX)) return "not a PNG or JPEG image";
    int width = 0, height = 0, channels = 0;
    // Reads just the header, so an oversized picture is refused before memory is allocated for its
    // pixels.
    if (!stbi_info_from_memory(data, int(length), &width, &height, &channels) || width <= 0 || height <= 0 ||
        width > kMaxSide || height > kMaxSide) {
        return "damaged or oversized image";
    }
    // The final 4 makes stb deliver RGBA whatever the source has; channels still reports the
    // source's own count.
    unsigned char* pixels = stbi_load_from_memory(data, int(length), &width, &height, &channels, 4);
    if (!pixels) return stbi_failure_reason();
    _pixels.assign(pixels, pixels + size_t(width) * size_t(height) * 4);
    stbi_image_free(pixels);
    _width = width;
    _height = height;
    _fileType = format;
    _premultiplied = premultiply;
    if (premultiply) {
        for (size_t i = 0; i < _pixels.size(); i += 4) {
            unsigned a = _pixels[i + 3];
            if (a == 255) continue;
            // Adding 127 rounds to the nearest value. Colour 201 at alpha 128 gives 25728 + 127 =
            // 25855, and 25855 / 255 = 101, where plain division would give 100.
            _pixels[i] = static_cast<unsigned char>((_pixels[i] * a + 127) / 255);
            _pixels[i + 1] = static_cast<unsigned char>((_pixels[i + 1] * a + 127) / 255);
            _pixels[i + 2] = static_cast<unsigned char>((_pixels[i + 2] * a + 127) / 255);
        }
    }
    return nullptr;
}

// Copies the pixels, so the caller keeps its buffer. Bytes beyond width * height * 4 are ignored,
// and premultiplied is recorded without changing any colour.
bool Image::initWithRawData(const unsigned char* data, size_t length, int width, int height, int bitsPerComponent,
                            bool premultiplied) {
    if (!data || bitsPerComponent != 8 || width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide ||
        length < size_t(width) * size_t(height) * 4) {
        log(LOG_ERROR, kTag, "initWithRawData: bad arguments");
        return false;
    }
    _pixels.assign(data, data + size_t(width) * size_t(height) * 4);
    _width = width;
    _height = height;
    _premultiplied = premultiplied;
    _fileType = Format::UNKNOWN;
    return true;
}

// Colour is written as stored, whether premultiplied or not.
std::vector<unsigned char> Image::encode(Format format, bool isToRGB) const {
    std::vector<unsigned char> out;
    if (_pixels.empty() || format == Format::UNKNOWN) return out;
    bool rgb = isToRGB || format == Format::JPG;
    const unsigned char* src = _pixels.data();
    std::vector<unsigned char> packed;
    // Packs four bytes per pixel into three: the pixel at byte 8 of the source lands at byte 6.
    if (rgb) {
        packed.resize(size_t(_width) * size_t(_height) * 3);
        for (size_t i = 0, j = 0; i < _pixels.size(); i += 4, j += 3) {
            packed[j] = _pixels[i];
            packed[j + 1] = _pixels[i + 1];
            packed[j + 2] = _pixels[i + 2];
        }
        src = packed.data();
    }
    int comps = rgb ? 3 : 4;
    // PNG takes the row length in bytes as its last argument, JPEG the quality.
    int ok = format == Format::PNG
                 ? stbi_write_png_to_func(appendBytes, &out, _width, _height, comps, src, _width * comps)
                 : stbi_write_jpg_to_func(appendBytes, &out, _width, _height, comps, src, 90);
    // Drops partial output, since callers take an empty vector as failure.
    if (!ok) out.clear();
    return out;
}

bool Image::saveToFile(const std::string& path, bool isToRGB) const {
    std::string ext = lowerExtension(path);
    Format format = ext == "png" ? Format::PNG : (ext == "jpg" || ext == "jpeg") ? Format::JPG : Format::UNKNOWN;
    if (format == Format::UNKNOWN) {
        log(LOG_ERROR, kTag, "saveToFile: unsupported extension in \"%s\"", path.c_str());
        return false;
    }
    std::vector<unsigned char> bytes = encode(format, isToRGB);
    if (bytes.empty()) {
        log(LOG_ERROR, kTag, "saveToFile: nothing to encode for \"%s\"", path.c_str());
        return false;
    }
    return FileUtils::getInstance()->writeBytesToFile(bytes.data(), bytes.size(), path);
}

// The mutex stays locked between the off call and the on call, and a std::mutex must be unlocked
// by the thread that locked it, hence the main-thread check.
void Image::setPNGPremultipliedAlphaEnabled(bool enabled) {
    if (!isMainThread()) {
        log(LOG_ERROR, kTag, "the premultiply switch belongs to the main thread");
        return;
    }
    auto& flag = premultiplyEnabled();
    // Without this, a second off call would lock a mutex its own thread holds, and a second on
    // call would unlock a free one.
    if (flag.load() == enabled) return;
    if (!enabled) {
        premultiplyMutex().lock();
        flag.store(false);
    } else {
        // Stored before unlocking, so a waiting worker finds the flag already on.
        flag.store(true);
        premultiplyMutex().unlock();
    }
}

bool Image::isPNGPremultipliedAlphaEnabled() { return premultiplyEnabled().load(); }

// Must not run on the main thread while the flag is off, as that thread holds the mutex.
bool Image::readPremultiplySwitchLocked() {
    std::lock_guard<std::mutex> lock(premultiplyMutex());
    return premultiplyEnabled().load();
}

// The old state is read before switching off. In nested scopes the inner one records false and
// restores nothing, so the flag stays off until the outer one ends.
PremultiplyOffScope::PremultiplyOffScope() : _wasEnabled(Image::isPNGPremultipliedAlphaEnabled()) {
    Image::setPNGPremultipliedAlphaEnabled(false);
}

PremultiplyOffScope::~PremultiplyOffScope() {
    if (_wasEnabled) Image::setPNGPremultipliedAlphaEnabled(true);
}

} // namespace engine
