/*
 * Emits, moves and draws particles from a parsed ParticleConfig. The init methods read the plist
 * and find a texture; entering the stage then schedules update, which adds particles through
 * addParticle, ages and moves the live ones and drops the dead. draw turns what is left into one
 * quad each and queues them as a single command. Both addParticle and draw use emitterOrigin, so a
 * particle can be placed relative to where the emitter stood at its birth.
 */
#include "engine/nodes/ParticleSystemQuad.h"

#include <algorithm>
#include <cmath>

#include "engine/base/CreateAutoreleased.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/platform/FileUtils.h"
#include "engine/renderer/Image.h"
#include "engine/renderer/ProgramCache.h"
#include "engine/renderer/Renderer.h"
#include "engine/renderer/TextureCache.h"

namespace engine {
namespace {

constexpr const char* kTag = "Particles";
constexpr float kPi = 3.14159265358979f;

// Maps 0 to -1, 0.5 to 0 and 1 to 1, so a variance reaches equally far both ways: life 2 with
// variance 0.5 gives 1.5 to 2.5 seconds.
float randMinus1To1() { return random::random01() * 2.f - 1.f; }
float clamp01(float v) { return v < 0 ? 0 : v > 1 ? 1 : v; }
float radians(float degrees) { return degrees * kPi / 180.f; }

} // namespace

ParticleSystemQuad* ParticleSystemQuad::create(const std::string& plistFile) {
    return createAutoreleased<ParticleSystemQuad>([&](ParticleSystemQuad& p) { return p.initWithFile(plistFile); });
}

bool ParticleSystemQuad::initWithFile(const std::string& plistFile) {
    FileUtils* files = FileUtils::getInstance();
    std::string full = files->fullPathForFilename(plistFile);
    if (full.empty()) {
        log(LOG_ERROR, kTag, "particle file \"%s\" not found", plistFile.c_str());
        return false;
    }
    ValueMap dict = files->getValueMapFromFile(full);
    if (dict.empty()) return false; // the plist reader has logged why
    // Keeps the trailing slash: "fx/fire.plist" gives "fx/". Without a slash, npos + 1 wraps to 0
    // and the directory is empty.
    return initWithDictionary(dict, full.substr(0, full.find_last_of('/') + 1));
}

bool ParticleSystemQuad::initWithDictionary(const ValueMap& dict, const std::string& dirname) {
    if (!Node::init()) return false;
    std::string error;
    if (!ParticleConfig::parse(dict, _config, error)) {
        log(LOG_ERROR, kTag, "damaged particle definition: %s", error.c_str());
        return false;
    }
    FileUtils* files = FileUtils::getInstance();
    TextureCache* cache = TextureCache::getInstance();
    Texture2D* texture = nullptr;
    const std::string& name = _config.textureFileName;
    if (!name.empty()) {
        // A picture beside the plist wins over one of the same name on the general search path.
        std::string path =
            !dirname.empty() && !files->fullPathForFilename(dirname + name).empty() ? dirname + name : name;
        if (!files->fullPathForFilename(path).empty()) texture = cache->addImage(path);
    }
    // The embedded picture is a fallback, used only when the named file gave no texture.
    if (!texture && !_config.embeddedImage.empty()) {
        std::string key = name.empty() ? "particle-embedded:" + dirname : name;
        texture = cache->getTextureForKey(key);
        if (!texture) {
            RefPtr<Image> image(new Image());
            // The RefPtr holds its own reference, so the one from new is given up here.
            image->release();
            if (image->initWithImageData(_config.embeddedImage.data(), _config.embeddedImage.size()))
                texture = cache->addImage(image.get(), key);
        }
    }
    if (!texture) {
        log(LOG_ERROR, kTag, "particle texture \"%s\" cannot be loaded", name.c_str());
        return false;
    }
    // The packed picture is of no more use once the texture exists.
    _config.embeddedImage.clear();
    setTexture(texture);
    setGLProgram(ProgramCache::getInstance()->getGLProgram(ProgramCache::TEXTURE_COLOR_NO_MVP));
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    // update never goes beyond maxParticles, so adding particles does not reallocate.
    _particles.reserve(size_t(_config.maxParticles));
    return true;
}

void ParticleSystemQuad::setTexture(Texture2D* texture) { _texture = texture; }

void ParticleSystemQuad::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void ParticleSystemQuad::onExit() {
    // Live particles are kept while off stage and carry on from the same state when the node
    // enters again.
    unscheduleUpdate();
    Node::onExit();
}

void ParticleSystemQuad::stopSystem() {
    // update checks this flag before emitting, and automatic removal waits for it as well.
    _active = false;
    _elapsed = _config.duration;
    _emitCounter = 0;
}

// The reference point for particle positions: world space for FREE, the parent's space for
// RELATIVE. GROUPED particles move with the node and need none.
Vec2 ParticleSystemQuad::emitterOrigin() const {
    if (_positionType == PositionType::FREE) return convertToWorldSpace(Vec2::ZERO);
    if (_positionType == PositionType::RELATIVE) return getPosition();
    return Vec2::ZERO;
}

void ParticleSystemQuad::addParticle() {
    const ParticleConfig& c = _config;
    Particle p;
    p.timeToLive = std::max(0.f, c.life + c.lifeVar * randMinus1To1());
    p.pos = Vec2(c.sourcePosition.x + c.posVar.x * randMinus1To1(), c.sourcePosition.y + c.posVar.y * randMinus1To1());
    Color4F start(clamp01(c.startColor.r + c.startColorVar.r * randMinus1To1()),
                  clamp01(c.startColor.g + c.startColorVar.g * randMinus1To1()),
                  clamp01(c.startColor.b + c.startColorVar.b * randMinus1To1()),
                  clamp01(c.startColor.a + c.startColorVar.a * randMinus1To1()));
    Color4F end(clamp01(c.endColor.r + c.endColorVar.r * randMinus1To1()),
                clamp01(c.endColor.g + c.endColorVar.g * randMinus1To1()),
                clamp01(c.endColor.b + c.endColorVar.b * randMinus1To1()),
                clamp01(c.endColor.a + c.endColorVar.a * randMinus1To1()));
    p.color = start;
    // Divisor for the per-second changes below; 1 stands in for a zero life to avoid dividing by
    // zero. Such a particle is dropped later in the same update.
    float ttl = p.timeToLive > 0 ? p.timeToLive : 1.f;
    p.deltaColor =
        Color4F((end.r - start.r) / ttl, (end.g - start.g) / ttl, (end.b - start.b) / ttl, (end.a - start.a) / ttl);
    p.size = std::max(0.f, c.startSize + c.startSizeVar * randMinus1To1());
    // A negative end size leaves deltaSize at 0, so the size stays constant.
    if (c.endSize >= 0) {
        float endSize = std::max(0.f, c.endSize + c.endSizeVar * randMinus1To1());
        p.deltaSize = (endSize - p.size) / ttl;
    }
    float startSpin = c.startSpin + c.startSpinVar * randMinus1To1();
    float endSpin = c.endSpin + c.endSpinVar * randMinus1To1();
    p.rotation = startSpin;
    p.deltaRotation = (endSpin - startSpin) / ttl;
    p.startPos = emitterOrigin();
    float a = radians(c.angle + c.angleVar * randMinus1To1());
    if (c.mode == ParticleConfig::Mode::GRAVITY) {
        float speed = c.speed + c.speedVar * randMinus1To1();
        p.dir = Vec2(std::cos(a), std::sin(a)) * speed;
        p.radialAccel = c.radialAccel + c.radialAccelVar * randMinus1To1();
        p.tangentialAccel = c.tangentialAccel + c.tangentialAccelVar * randMinus1To1();
        // Negated because draw negates the rotation again: a particle flying straight up has angle
        // 90, gets rotation -90 and is drawn turned by +90 degrees, along its path.
        if (c.rotationIsDir) p.rotation = -p.dir.getAngle() * 180.f / kPi;
    } else {
        p.radius = c.startRadius + c.startRadiusVar * randMinus1To1();
        float endRadius = c.endRadius + c.endRadiusVar * randMinus1To1();
        p.deltaRadius = (endRadius - p.radius) / ttl;
        p.angle = a;
        // Holds radians per second despite its name, as update adds it to an angle in radians.
        p.degreesPerSecond = radians(c.rotatePerSecond + c.rotatePerSecondVar * randMinus1To1());
    }
    _particles.push_back(p);
}

void ParticleSystemQuad::update(float dt) {
    if (_active && _config.emissionRate > 0) {
        // Seconds per particle. At 50 a second this is 0.02, so a step of 0.05 emits two particles
        // and carries 0.01 over to the next update.
        float rate = 1.0f / _config.emissionRate;
        // No time is saved up while the emitter is full, which would otherwise come out as a burst
        // once particles die.
        if (int(_particles.size()) < _config.maxParticles) _emitCounter += dt;
        while (int(_particles.size()) < _config.maxParticles && _emitCounter > rate) {
            addParticle();
            _emitCounter -= rate;
        }
        _elapsed += dt;
        // A negative duration never ends. The check follows emission, so the final step still
        // emits.
        if (_config.duration >= 0 && _config.duration < _elapsed) stopSystem();
    }
    for (size_t i = 0; i < _particles.size();) {
        Particle& p = _particles[i];
        p.timeToLive -= dt;
        if (p.timeToLive <= 0) {
            // The last particle fills the gap, which avoids shifting the rest but changes their
            // order. The index stays put so that the moved particle is updated too.
            p = _particles.back();
            _particles.pop_back();
            continue;
        }
        if (_config.mode == ParticleConfig::Mode::GRAVITY) {
            // Radial means away from the origin of particle space; at the origin itself there is
            // no direction, so only gravity acts.
            Vec2 radial = p.pos.isZero() ? Vec2::ZERO : p.pos.getNormalized();
            Vec2 tangential(-radial.y, radial.x);
            Vec2 accel = radial * p.radialAccel + tangential * p.tangentialAccel + _config.gravity;
            // Velocity changes first, and the move then uses the new velocity.
            p.dir += accel * dt;
            p.pos += p.dir * dt;
        } else {
            p.angle += p.degreesPerSecond * dt;
            p.radius += p.deltaRadius * dt;
            // Position follows from angle and radius alone, replacing whatever it was before.
            p.pos = Vec2(-std::cos(p.angle) * p.radius, -std::sin(p.angle) * p.radius);
        }
        p.color.r += p.deltaColor.r * dt;
        p.color.g += p.deltaColor.g * dt;
        p.color.b += p.deltaColor.b * dt;
        p.color.a += p.deltaColor.a * dt;
        p.size = std::max(0.f, p.size + p.deltaSize * dt);
        p.rotation += p.deltaRotation * dt;
        ++i;
    }
    // Must stay last, since removal may give up the final reference to this node.
    if (!_active && _particles.empty() && _autoRemoveOnFinish && getParent()) {
        unscheduleUpdate();
        removeFromParentAndCleanup(true);
    }
}

void ParticleSystemQuad::draw(Renderer* renderer, const Mat4& transform, uint32_t) {
    if (!renderer || !_texture || _particles.empty()) return;
    bool premultiplied = _texture->hasPremultipliedAlpha();
    Vec2 origin = emitterOrigin();
    _quads.resize(_particles.size());
    for (size_t i = 0; i < _particles.size(); ++i) {
        const Particle& p = _particles[i];
        Vec2 pos = p.pos;
        // Takes back the emitter's movement since birth: if it has moved 30 to the right, the
        // particle is drawn 30 further left in node space and so appears to stay where it was.
        if (_positionType != PositionType::GROUPED) pos = p.pos - (origin - p.startPos);
        float h = p.size / 2;
        float r = -radians(p.rotation), cr = std::cos(r), sr = std::sin(r);
        auto corner = [&](float x, float y) { return Vec3F{pos.x + x * cr - y * sr, pos.y + x * sr + y * cr, 0}; };
        V3F_C4B_T2F_Quad& q = _quads[i];
        q.bl.vertices = corner(-h, -h);
        q.br.vertices = corner(h, -h);
        q.tl.vertices = corner(-h, h);
        q.tr.vertices = corner(h, h);
        // Texture v runs downwards, so the bottom corners take 1.
        q.bl.texCoords = {0, 1};
        q.br.texCoords = {1, 1};
        q.tl.texCoords = {0, 0};
        q.tr.texCoords = {1, 0};
        float a = clamp01(p.color.a);
        // With premultiplied textures the colour must be scaled by alpha too, or fading particles
        // would stay too bright.
        float k = premultiplied ? a : 1.f;
        Color4B color(Color4F(clamp01(p.color.r) * k, clamp01(p.color.g) * k, clamp01(p.color.b) * k, a));
        q.bl.colors = q.br.colors = q.tl.colors = q.tr.colors = color;
    }
    // The quads and the command are members, so the memory handed to the renderer outlives this
    // call.
    _quadCommand.init(getGlobalZOrder(), _texture.get(), getProgramState(), _config.blend, _quads.data(), _quads.size(),
                      transform);
    renderer->addCommand(&_quadCommand);
}

} // namespace engine
