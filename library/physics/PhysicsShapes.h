#pragma once

#include <map>
#include <memory>
#include <string>

#include <box2d/box2d.h>

#include "engine/base/Vec2.h"

// One fixture of a loaded body: a Box2D fixture definition whose shape this
// object owns, and the file's callback value. Fixtures of a body form a list
// through `next`; destroying one destroys the rest of its list.
struct FixtureDef {
    FixtureDef() = default;
    ~FixtureDef();
    FixtureDef(const FixtureDef&) = delete;
    FixtureDef& operator=(const FixtureDef&) = delete;

    // Takes the shape and points the fixture definition at it.
    void setShape(std::unique_ptr<b2Shape> newShape);

    std::unique_ptr<FixtureDef> next;
    b2FixtureDef fixture;
    int callbackData = 0;

private:
    std::unique_ptr<b2Shape> _shape;
};

// A body of a shape file: its fixtures in file order (null when none) and the
// normalised anchor point of the body's image.
struct BodyDef {
    std::unique_ptr<FixtureDef> fixtures;
    engine::Vec2 anchorPoint;
};

// The contents of one shape file.
struct PhysicsShapeFile {
    float ptmRatio = 0.0f;
    std::map<std::string, std::unique_ptr<BodyDef>> bodies;
};
