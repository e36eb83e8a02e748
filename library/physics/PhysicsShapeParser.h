#pragma once

#include <string>

#include "PhysicsShapes.h"
#include "engine/base/Value.h"

namespace physics_shapes {

// Reads a shape-editor plist (already parsed) into `out`, converting points
// to metres with its "metadata"/"ptm_ratio". Bodies without fixtures are
// left out; fixture types other than "POLYGON" and "CIRCLE" add nothing.
// A missing or mistyped entry, a ratio that is not positive, a number that is
// not finite or out of range, or a polygon Box2D cannot take makes the whole
// file unusable: false, `error` says why and `out` is unchanged.
bool parse(const engine::ValueMap& root, PhysicsShapeFile& out, std::string& error);

} // namespace physics_shapes
