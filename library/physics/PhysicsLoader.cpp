/*
 * Keeps named sets of fixture definitions read from shape files and creates Box2D fixtures from
 * them. addShapesWithFile has the parser fill a temporary file object and moves its bodies into
 * the map. The other calls look a body up by name and walk its linked list of definitions. Files
 * must be loaded before their names are used, and filter values written to a definition last until
 * it is replaced or forgotten.
 */
#include "PhysicsLoader.h"

#include <box2d/box2d.h>

#include "PhysicsShapeParser.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace {
constexpr const char* kTag = "PhysicsLoader";
}

PhysicsLoader* PhysicsLoader::getInstance() {
    static PhysicsLoader instance;
    return &instance;
}

bool PhysicsLoader::addShapesWithFile(const std::string& fileName) {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::string path = files->fullPathForFilename(fileName);
    if (path.empty()) {
        engine::log(engine::LOG_ERROR, kTag, "no shape file %s", fileName.c_str());
        return false;
    }
    PhysicsShapeFile file;
    std::string error;
    if (!physics_shapes::parse(files->getValueMapFromFile(path), file, error)) {
        engine::log(engine::LOG_ERROR, kTag, "%s: %s; nothing loaded", fileName.c_str(), error.c_str());
        return false;
    }
    _ptmRatio = file.ptmRatio;
    // Replacing an entry frees the old definitions. A body the parser left out for having no
    // fixtures does not replace an earlier one of that name.
    for (auto& [name, body] : file.bodies) _bodies[name] = std::move(body);
    return true;
}

BodyDef* PhysicsLoader::findBody(const std::string& name, const char* caller) const {
    auto it = _bodies.find(name);
    if (it == _bodies.end()) {
        engine::log(engine::LOG_ERROR, kTag, "%s: no body named %s", caller, name.c_str());
        return nullptr;
    }
    return it->second.get();
}

bool PhysicsLoader::createFixtures(b2Body* body, const BodyDef& def) {
    // Box2D does not allow fixtures to be created during a step, for example from a contact
    // callback.
    if (body == nullptr || body->GetWorld()->IsLocked()) {
        engine::log(engine::LOG_ERROR, kTag, "%s", body ? "cannot add fixtures while the world steps" : "no body");
        return false;
    }
    // CreateFixture clones the shape, so the same definitions can serve many bodies.
    for (const FixtureDef* f = def.fixtures.get(); f; f = f->next.get()) body->CreateFixture(&f->fixture);
    return true;
}

bool PhysicsLoader::addFixturesToBody(b2Body* body, const std::string& name, uint16_t categoryBits, uint16_t maskBits,
                                      int16_t groupIndex) {
    BodyDef* def = findBody(name, "addFixturesToBody");
    if (!def) return false;
    // The filters are stored before the body is checked, so they stay changed even when
    // createFixtures then refuses.
    for (FixtureDef* f = def->fixtures.get(); f; f = f->next.get()) {
        f->fixture.filter.categoryBits = categoryBits;
        f->fixture.filter.maskBits = maskBits;
        f->fixture.filter.groupIndex = groupIndex;
    }
    return createFixtures(body, *def);
}

bool PhysicsLoader::addFixturesToBodyWithFilter(b2Body* body, const std::string& name) {
    const BodyDef* def = findBody(name, "addFixturesToBodyWithFilter");
    return def && createFixtures(body, *def);
}

engine::Vec2 PhysicsLoader::getAnchorPointForShape(const std::string& name) const {
    const BodyDef* def = findBody(name, "getAnchorPointForShape");
    return def ? def->anchorPoint : engine::Vec2();
}

// The ratio is kept. Fixtures already created own their cloned shapes and are not affected.
void PhysicsLoader::reset() { _bodies.clear(); }
