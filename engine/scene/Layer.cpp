/*
 * Creates a node sized to the window once, at init; its middle anchor does not shift its position,
 * because positioning ignores the anchor.
 */
#include "engine/scene/Layer.h"

#include "engine/base/CreateAutoreleased.h"
#include "engine/director/Director.h"

namespace engine {

Layer* Layer::create() {
    return createAutoreleased<Layer>([](Layer& layer) { return layer.init(); });
}

bool Layer::init() {
    if (!Node::init()) return false;
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

} // namespace engine
