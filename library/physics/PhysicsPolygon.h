#pragma once

#include <box2d/box2d.h>

// Sets a Box2D polygon from points in metres, but only when Box2D can take
// them: 3 to b2_maxPolygonVertices points whose convex hull, after Box2D's
// merging of near points, has at least three corners, edges of non-zero
// length and a positive area. Box2D aborts on such input instead of
// reporting it, so the same steps are checked here first (same operations,
// same order). False leaves `shape` unchanged.
bool setPolygonIfValid(const b2Vec2* points, int count, b2PolygonShape& shape);
