// Particle systems started on game nodes.
#include "PUtils.h"

#include "bridge/YKUtils.h"
#include "engine/base/Log.h"
#include "engine/nodes/ParticleSystemQuad.h"
#include "engine/scene/Node.h"

namespace {

// Every path that particlePath builds starts with this folder, so callers may pass a file with or
// without it.
constexpr const char* kParticleFolder = "particles/";

// "particles/" + file, with the first "particles/" of file taken out.
std::string particlePath(std::string file) {
    const std::string folder = kParticleFolder;
    const size_t at = file.find(folder);
    // Only the first match goes, wherever it stands: "particles/a.plist" and "a.plist" both end as
    // "particles/a.plist", and "fx/particles/a.plist" becomes "particles/fx/a.plist".
    if (at != std::string::npos) file.erase(at, folder.size());
    return folder + file;
}

} // namespace

// Which file playParticleForThreeFile plays next: -1 the first, 1 the second, 2 the third. All
// callers share this one value.
int PUtils::s_prePlayParticleIndex = -1;

engine::ParticleSystemQuad* PUtils::playParticle(const std::string& file, engine::Node* parent,
                                                 const engine::Vec2& position, int z, int tag) {
    if (!parent) return nullptr;
    const std::string path = particlePath(file);
    engine::ParticleSystemQuad* particle = engine::ParticleSystemQuad::create(path);
    if (!particle) {
        engine::log(engine::LOG_ERROR, "PUtils", "could not load the particles %s", path.c_str());
        return nullptr;
    }
    particle->setPosition(position);
    particle->setTag(tag);
    particle->setAutoRemoveOnFinish(true);
    particle->setPositionType(engine::ParticleSystemQuad::PositionType::RELATIVE);
    // The parent takes the particle in here. Since it is set to remove itself on finishing,
    // callers should not rely on the returned pointer after the effect ends.
    parent->addChild(particle, z);
    return particle;
}

engine::ParticleSystemQuad* PUtils::playParticelFromNodeCenter(const std::string& file, engine::Node* parent, int z,
                                                               int tag) {
    if (!parent) return nullptr;
    const engine::Size& size = parent->getContentSize();
    // Child positions count from the parent's own origin, so half the content size is its centre:
    // 200 by 100 gives (100, 50).
    return playParticle(file, parent, engine::Vec2(size.width / 2, size.height / 2), z, tag);
}

void PUtils::showParticelFromNodeCenter(bool show, const std::string& file, engine::Node* node, int z) {
    if (!node) return;
    // The file name doubles as the child's name, so an existing effect is shown or hidden again
    // instead of being created twice. Hiding one that was never created does nothing.
    engine::Node* child = node->getChildByName(file);
    if (show && !child) {
        child = YKUtils::playParticle(file, node, z, true, true, engine::Vec2(), 1.0f, 0.0f);
    }
    if (child) child->setVisible(show);
}

// Successive calls play file1, file2, file3, then file1 again. The index moves on before
// playParticle runs, so a null parent or a failed load still uses up a turn.
engine::ParticleSystemQuad* PUtils::playParticleForThreeFile(const std::string& file1, const std::string& file2,
                                                             const std::string& file3, engine::Node* parent,
                                                             const engine::Vec2& position, int z, int tag) {
    const std::string* file = &file3;
    if (s_prePlayParticleIndex == -1) {
        file = &file1;
        s_prePlayParticleIndex = 1;
    } else if (s_prePlayParticleIndex == 1) {
        file = &file2;
        s_prePlayParticleIndex = 2;
    } else {
        s_prePlayParticleIndex = -1;
    }
    return playParticle(*file, parent, position, z, tag);
}
