/*
 * Makes autoreleased cell records that start empty and need no initialisation.
 */
#include "GridAttribute.h"

#include "engine/base/CreateAutoreleased.h"

GridAttribute* GridAttribute::create() { return engine::createAutoreleased<GridAttribute>(engine::noInit); }
