#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

// A decoded picture in RGBA8888, row 0 on top. PNG and JPEG (through stb) are
// read and written. Decoding premultiplies the colour by alpha while the
// process-wide premultiply switch is on (the default).
class Image : public Ref {
public:
    enum class Format { PNG, JPG, UNKNOWN };

    Image() = default;
    // Moving takes the pixels (the reference count is not moved).
    Image(Image&& other) noexcept;
    Image& operator=(Image&& other) noexcept;

    // Reads the file through FileUtils::getDataFromFile.
    bool initWithImageFile(const std::string& path);
    // Decodes PNG or JPEG bytes.
    bool initWithImageData(const unsigned char* data, size_t length);
    // Takes width * height * 4 bytes of RGBA (bitsPerComponent must be 8).
    bool initWithRawData(const unsigned char* data, size_t length, int width, int height, int bitsPerComponent = 8,
                         bool premultiplied = false);

    const unsigned char* getData() const { return _pixels.data(); }
    unsigned char* getData() { return _pixels.data(); }
    size_t getDataLen() const { return _pixels.size(); }
    int getWidth() const { return _width; }
    int getHeight() const { return _height; }
    bool hasPremultipliedAlpha() const { return _premultiplied; }
    Format getFileType() const { return _fileType; }
    const std::string& getFilePath() const { return _filePath; }

    // PNG or JPEG by the extension (.png, .jpg, .jpeg; case ignored). With
    // isToRGB the alpha channel is dropped (JPEG always drops it). Written
    // through FileUtils::writeDataToFile, so the file appears atomically.
    bool saveToFile(const std::string& path, bool isToRGB = false) const;
    // The encoded bytes, empty on failure.
    std::vector<unsigned char> encode(Format format, bool isToRGB = false) const;

    // The process-wide premultiply switch. Switching it off takes a
    // non-recursive lock that switching it on releases, so the asynchronous
    // decoder (which reads the switch under that lock) never decodes inside an
    // off window. Main thread only; switching to the current state is a no-op.
    static void setPNGPremultipliedAlphaEnabled(bool enabled);
    static bool isPNGPremultipliedAlphaEnabled();
    // The switch as a worker must read it: waits while it is off.
    static bool readPremultiplySwitchLocked();

    static Format detectFormat(const unsigned char* data, size_t length);

private:
    // Null on success, else the reason.
    const char* decode(const unsigned char* data, size_t length, bool premultiply);

    std::vector<unsigned char> _pixels;
    int _width = 0;
    int _height = 0;
    bool _premultiplied = false;
    Format _fileType = Format::UNKNOWN;
    std::string _filePath;
};

// Switches premultiplication off for its lifetime (restoring the previous state).
class PremultiplyOffScope {
public:
    PremultiplyOffScope();
    ~PremultiplyOffScope();
    PremultiplyOffScope(const PremultiplyOffScope&) = delete;
    PremultiplyOffScope& operator=(const PremultiplyOffScope&) = delete;

private:
    bool _wasEnabled;
};

} // namespace engine
