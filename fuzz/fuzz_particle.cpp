// Feeds arbitrary bytes to the particle plist reader, including the embedded
// gzip + base64 picture and its PNG decode, without GL.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/base/Log.h"
#include "engine/nodes/ParticleConfig.h"
#include "engine/platform/FileUtils.h"
#include "engine/renderer/Image.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::LogCapture quiet;
    engine::ValueMap dict =
        engine::FileUtils::getInstance()->getValueMapFromData(reinterpret_cast<const char*>(data), size);
    engine::ParticleConfig config;
    std::string error;
    if (!engine::ParticleConfig::parse(dict, config, error)) {
        // A refusal must come with a reason; the config is not looked at after one.
        if (error.empty()) std::abort();
        return 0;
    }
    if (config.maxParticles <= 0 || config.life < 0) std::abort();
    if (!config.embeddedImage.empty()) {
        engine::Image image;
        // A picture that does not decode is accepted here. One that does must hold four bytes per
        // pixel, so 8 by 4 pixels need 128 bytes. The sides are widened to size_t before
        // multiplying, so the product is not computed in int.
        if (image.initWithImageData(config.embeddedImage.data(), config.embeddedImage.size()) &&
            image.getDataLen() != size_t(image.getWidth()) * size_t(image.getHeight()) * 4) {
            std::abort();
        }
    }
    return 0;
}
