// Feeds arbitrary bytes through the physics shape loader: plist parsing, the
// entries and their types, point texts and the polygon checks; whatever it
// accepts is then handed to Box2D (fixtures on a dynamic body, one step),
// which aborts on shapes it cannot take.
#include <cstddef>
#include <cstdint>
#include <string>

#include <box2d/box2d.h>

#include "library/physics/PhysicsShapeParser.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::LogCapture quiet;
    const engine::ValueMap root =
        engine::FileUtils::getInstance()->getValueMapFromData(reinterpret_cast<const char*>(data), size);
    PhysicsShapeFile file;
    std::string error;
    if (!physics_shapes::parse(root, file, error)) return 0;

    b2World world(b2Vec2(0, -10));
    for (const auto& entry : file.bodies) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        b2Body* body = world.CreateBody(&def);
        for (const FixtureDef* f = entry.second->fixtures.get(); f; f = f->next.get()) body->CreateFixture(&f->fixture);
    }
    world.Step(1.0f / 60.0f, 4, 2);
    return 0;
}
