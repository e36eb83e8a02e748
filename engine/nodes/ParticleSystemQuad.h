#pragma once

#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/nodes/ParticleConfig.h"
#include "engine/renderer/QuadCommand.h"
#include "engine/renderer/RenderTypes.h"
#include "engine/renderer/Texture2D.h"
#include "engine/scene/Node.h"

namespace engine {

// A particle emitter drawn as textured quads, set up from the usual particle
// plist (gravity or radius mode; the texture from "textureFileName" beside
// the plist, else from the embedded gzip + base64 "textureImageData").
// It runs while on stage; random values come from the engine generator.
class ParticleSystemQuad : public Node {
public:
    enum class PositionType { FREE, RELATIVE, GROUPED };

    // Null (one log line) for a missing or damaged file.
    static ParticleSystemQuad* create(const std::string& plistFile);

    virtual bool initWithFile(const std::string& plistFile);
    virtual bool initWithDictionary(const ValueMap& dict, const std::string& dirname);

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override;

    // Stops emitting; live particles finish their lives.
    void stopSystem();
    bool isActive() const { return _active; }
    int getParticleCount() const { return int(_particles.size()); }
    int getTotalParticles() const { return _config.maxParticles; }
    float getEmissionRate() const { return _config.emissionRate; }
    void setEmissionRate(float rate) { _config.emissionRate = rate; }
    float getDuration() const { return _config.duration; }
    void setDuration(float duration) { _config.duration = duration; }
    // Removes the emitter from its parent once it has stopped and every particle died.
    void setAutoRemoveOnFinish(bool remove) { _autoRemoveOnFinish = remove; }
    bool isAutoRemoveOnFinish() const { return _autoRemoveOnFinish; }
    void setPositionType(PositionType type) { _positionType = type; }
    PositionType getPositionType() const { return _positionType; }
    void setSourcePosition(const Vec2& position) { _config.sourcePosition = position; }
    const Vec2& getSourcePosition() const { return _config.sourcePosition; }
    void setGravity(const Vec2& gravity) { _config.gravity = gravity; }
    const Vec2& getGravity() const { return _config.gravity; }

    void setTexture(Texture2D* texture);
    Texture2D* getTexture() const { return _texture.get(); }
    void setBlendFunc(const BlendFunc& blend) { _config.blend = blend; }
    const BlendFunc& getBlendFunc() const { return _config.blend; }
    const ParticleConfig& getConfig() const { return _config; }

protected:
    friend class Creation;
    ParticleSystemQuad() = default;

private:
    struct Particle {
        Vec2 pos, startPos;
        Color4F color, deltaColor;
        float size = 0, deltaSize = 0;
        float rotation = 0, deltaRotation = 0;
        float timeToLive = 0;
        Vec2 dir;
        float radialAccel = 0, tangentialAccel = 0;
        float angle = 0, degreesPerSecond = 0, radius = 0, deltaRadius = 0;
    };

    void addParticle();
    Vec2 emitterOrigin() const;

    ParticleConfig _config;
    RefPtr<Texture2D> _texture;
    std::vector<Particle> _particles;
    std::vector<V3F_C4B_T2F_Quad> _quads;
    QuadCommand _quadCommand;
    PositionType _positionType = PositionType::FREE;
    bool _active = true;
    bool _autoRemoveOnFinish = false;
    float _elapsed = 0;
    float _emitCounter = 0;
};

} // namespace engine
