#pragma once

#include <string>
#include <vector>

#include "engine/base/BlendFunc.h"
#include "engine/base/Color.h"
#include "engine/base/Value.h"
#include "engine/base/Vec2.h"

namespace engine {

// The settings of a particle emitter as the usual particle plist holds them,
// read without GL (so a fuzzer and the node share it).
struct ParticleConfig {
    enum class Mode { GRAVITY = 0, RADIUS = 1 };

    int maxParticles = 0;
    float duration = -1; // seconds; -1 runs for ever
    float life = 0, lifeVar = 0;
    float angle = 0, angleVar = 0;
    Vec2 sourcePosition, posVar;
    float startSize = 0, startSizeVar = 0, endSize = -1, endSizeVar = 0; // endSize -1: keep the start size
    float startSpin = 0, startSpinVar = 0, endSpin = 0, endSpinVar = 0;
    Color4F startColor, startColorVar, endColor, endColorVar;
    BlendFunc blend = BlendFunc::ALPHA_PREMULTIPLIED;
    Mode mode = Mode::GRAVITY;
    // Gravity mode.
    Vec2 gravity;
    float speed = 0, speedVar = 0;
    float radialAccel = 0, radialAccelVar = 0;
    float tangentialAccel = 0, tangentialAccelVar = 0;
    bool rotationIsDir = false;
    // Radius mode.
    float startRadius = 0, startRadiusVar = 0, endRadius = 0, endRadiusVar = 0;
    float rotatePerSecond = 0, rotatePerSecondVar = 0;
    float emissionRate = 0; // particles per second
    std::string textureFileName;
    std::vector<unsigned char> embeddedImage; // PNG bytes from "textureImageData", empty when absent

    // False (with `error`) when the dictionary cannot drive an emitter.
    static bool parse(const ValueMap& dict, ParticleConfig& out, std::string& error);
    // Base64 of a gzip'ed (or zlib'ed, or plain) picture to its bytes; empty on failure.
    static std::vector<unsigned char> decodeEmbeddedImage(const std::string& base64);
};

} // namespace engine
