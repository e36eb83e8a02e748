/*
 * Builds an autoreleased cell from a position and the attribute pointer it is given.
 */
#include "Tiled.h"

#include "engine/base/CreateAutoreleased.h"

Tiled* Tiled::create(const engine::Vec2& position, GridAttribute* attribute) {
    return engine::createAutoreleased<Tiled>([&](Tiled& tiled) {
        tiled._position = position;
        tiled._attribute = attribute;
        return true;
    });
}
