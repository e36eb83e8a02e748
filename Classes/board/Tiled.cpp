#include "Tiled.h"

#include <new>

Tiled* Tiled::create(const engine::Vec2& position, GridAttribute* attribute) {
    auto* tiled = new (std::nothrow) Tiled();
    if (!tiled) {
        return nullptr;
    }
    tiled->_position = position;
    tiled->_attribute = attribute;
    tiled->autorelease();
    return tiled;
}
