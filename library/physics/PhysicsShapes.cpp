#include "PhysicsShapes.h"

FixtureDef::~FixtureDef() {
    // Unlink the list one node at a time: a long list must not recurse.
    std::unique_ptr<FixtureDef> rest = std::move(next);
    while (rest) rest = std::move(rest->next);
}

void FixtureDef::setShape(std::unique_ptr<b2Shape> newShape) {
    _shape = std::move(newShape);
    fixture.shape = _shape.get();
}
