/*
 * Turns a particle dictionary into a checked ParticleConfig. The small readers look up one key
 * each and fall back to a default, so parse can copy most fields straight across and reject only
 * values an emitter cannot run with. An embedded picture goes through decodeEmbeddedImage, which
 * undoes the base64 and, if present, the zlib or gzip layer. On failure parse leaves a partly
 * filled config, so callers must test its result first.
 */
#include "engine/nodes/ParticleConfig.h"

#include <zlib.h>

#include <cmath>

#include "engine/base/Base64.h"

namespace engine {
namespace {

constexpr int kMaxParticles = 100000;
// Bounds the inflated output, as a small packed string can expand enormously.
constexpr size_t kMaxImageBytes = size_t(32) << 20;

float number(const ValueMap& d, const char* key, float def = 0) {
    auto it = d.find(key);
    if (it == d.end()) return def;
    float v = it->second.asFloat();
    // NaN and infinity count as missing, so the range checks in parse meet finite numbers only.
    return std::isfinite(v) ? v : def;
}

// A GL enum from a number; anything out of range becomes `def`.
unsigned glEnum(const ValueMap& d, const char* key, unsigned def) {
    float v = number(d, key, float(def));
    return v >= 0 && v <= 65535 ? unsigned(v) : def;
}

std::string text(const ValueMap& d, const char* key) {
    auto it = d.find(key);
    return it == d.end() ? std::string() : it->second.asString();
}

// Joins the prefix and a channel name, as in "startColorRed"; a missing channel is 0, alpha
// included.
Color4F color(const ValueMap& d, const char* prefix) {
    std::string p(prefix);
    return Color4F(number(d, (p + "Red").c_str()), number(d, (p + "Green").c_str()), number(d, (p + "Blue").c_str()),
                   number(d, (p + "Alpha").c_str()));
}

} // namespace

std::vector<unsigned char> ParticleConfig::decodeEmbeddedImage(const std::string& encoded) {
    std::vector<unsigned char> packed;
    if (!base64Decode(encoded, packed) || packed.empty()) return {};
    // Gzip starts with 1f 8b. A zlib header has 8 in the low four bits and is a multiple of 31 as
    // a big-endian 16-bit number: 78 9c is 30876 = 31 * 996. A PNG starts with 89, whose low bits
    // are 9, so it passes through as plain.
    bool compressed = (packed.size() > 2 && packed[0] == 0x1f && packed[1] == 0x8b) ||
                      (packed.size() > 2 && (packed[0] & 0x0f) == 8 && ((packed[0] << 8) | packed[1]) % 31 == 0);
    if (!compressed) return packed;
    std::vector<unsigned char> out;
    z_stream zs{};
    // 15 is the largest window, and adding 32 lets zlib tell gzip from zlib headers itself.
    if (inflateInit2(&zs, 15 + 32) != Z_OK) return {};
    zs.next_in = packed.data();
    zs.avail_in = uInt(packed.size());
    unsigned char chunk[16384];
    int rc = Z_OK;
    while (rc == Z_OK) {
        zs.next_out = chunk;
        zs.avail_out = sizeof(chunk);
        rc = inflate(&zs, Z_NO_FLUSH);
        if (rc != Z_OK && rc != Z_STREAM_END) break;
        // The last chunk is usually part full, so only the bytes written are copied.
        out.insert(out.end(), chunk, chunk + (sizeof(chunk) - zs.avail_out));
        if (out.size() > kMaxImageBytes) {
            rc = Z_MEM_ERROR;
            break;
        }
        if (rc == Z_OK && zs.avail_in == 0) break; // truncated input
    }
    inflateEnd(&zs);
    // Output counts only if the stream reached its end; a partial picture is dropped.
    if (rc != Z_STREAM_END) return {};
    return out;
}

bool ParticleConfig::parse(const ValueMap& d, ParticleConfig& out, std::string& error) {
    // Starts from the defaults, so nothing from an earlier parse survives.
    out = ParticleConfig{};
    if (d.empty()) {
        error = "empty particle definition";
        return false;
    }
    float maxParticles = number(d, "maxParticles");
    // A missing key reads as 0 and fails here. The upper limit matters because the node reserves
    // room for this many particles up front.
    if (!(maxParticles >= 1) || maxParticles > kMaxParticles) {
        error = "bad maxParticles";
        return false;
    }
    out.maxParticles = int(maxParticles);
    out.angle = number(d, "angle");
    out.angleVar = number(d, "angleVariance");
    out.duration = number(d, "duration", -1);
    out.blend.src = glEnum(d, "blendFuncSource", 1);
    out.blend.dst = glEnum(d, "blendFuncDestination", 771);
    out.startColor = color(d, "startColor");
    out.startColorVar = color(d, "startColorVariance");
    out.endColor = color(d, "finishColor");
    out.endColorVar = color(d, "finishColorVariance");
    out.startSize = number(d, "startParticleSize");
    out.startSizeVar = number(d, "startParticleSizeVariance");
    out.endSize = number(d, "finishParticleSize", -1);
    out.endSizeVar = number(d, "finishParticleSizeVariance");
    out.sourcePosition = Vec2(number(d, "sourcePositionx"), number(d, "sourcePositiony"));
    out.posVar = Vec2(number(d, "sourcePositionVariancex"), number(d, "sourcePositionVariancey"));
    out.startSpin = number(d, "rotationStart");
    out.startSpinVar = number(d, "rotationStartVariance");
    out.endSpin = number(d, "rotationEnd");
    out.endSpinVar = number(d, "rotationEndVariance");
    float mode = number(d, "emitterType");
    // A missing emitterType reads as 0 and so means gravity mode.
    if (mode != 0 && mode != 1) {
        error = "unknown emitterType";
        return false;
    }
    out.mode = mode == 0 ? Mode::GRAVITY : Mode::RADIUS;
    if (out.mode == Mode::GRAVITY) {
        out.gravity = Vec2(number(d, "gravityx"), number(d, "gravityy"));
        out.speed = number(d, "speed");
        out.speedVar = number(d, "speedVariance");
        out.radialAccel = number(d, "radialAcceleration");
        out.radialAccelVar = number(d, "radialAccelVariance");
        out.tangentialAccel = number(d, "tangentialAcceleration");
        out.tangentialAccelVar = number(d, "tangentialAccelVariance");
        auto it = d.find("rotationIsDir");
        out.rotationIsDir = it != d.end() && it->second.asBool();
    } else {
        // Particles start at the maximum radius and move to the minimum over their lives.
        out.startRadius = number(d, "maxRadius");
        out.startRadiusVar = number(d, "maxRadiusVariance");
        out.endRadius = number(d, "minRadius");
        out.endRadiusVar = number(d, "minRadiusVariance");
        out.rotatePerSecond = number(d, "rotatePerSecond");
        out.rotatePerSecondVar = number(d, "rotatePerSecondVariance");
    }
    out.life = number(d, "particleLifespan");
    out.lifeVar = number(d, "particleLifespanVariance");
    if (out.life < 0 || out.lifeVar < 0) {
        error = "negative particle lifespan";
        return false;
    }
    // This rate keeps the emitter about full: 200 particles living 4 seconds need 50 a second. A
    // zero lifespan would divide by zero, so the count itself becomes the rate.
    out.emissionRate = out.life > 0 ? float(out.maxParticles) / out.life : float(out.maxParticles);
    out.textureFileName = text(d, "textureFileName");
    std::string embedded = text(d, "textureImageData");
    if (!embedded.empty()) {
        out.embeddedImage = decodeEmbeddedImage(embedded);
        // A damaged picture is fatal only without a file name, since the node can still load the
        // file.
        if (out.embeddedImage.empty() && out.textureFileName.empty()) {
            error = "damaged embedded texture";
            return false;
        }
    }
    return true;
}

} // namespace engine
