#include "GridAttribute.h"

#include <new>

GridAttribute* GridAttribute::create() {
    auto* attribute = new (std::nothrow) GridAttribute();
    if (attribute) {
        attribute->autorelease();
    }
    return attribute;
}
