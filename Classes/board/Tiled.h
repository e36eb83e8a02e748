#pragma once

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Vec2.h"
#include "GridAttribute.h"

// One board cell: its tile coordinate (column, row from the top), whether a
// cell sprite occupies it, and its GridAttribute (referenced).
class Tiled : public engine::Ref {
public:
    static Tiled* create(const engine::Vec2& position, GridAttribute* attribute);

    GridAttribute* getGridAttribute() const { return _attribute.get(); }

    virtual const engine::Vec2& getPosition() const { return _position; }
    virtual void setPosition(const engine::Vec2& position) { _position = position; }
    virtual bool getIsOccupancyed() const { return _isOccupancyed; }
    virtual void setIsOccupancyed(bool occupied) { _isOccupancyed = occupied; }

private:
    engine::RefPtr<GridAttribute> _attribute;
    engine::Vec2 _position;
    bool _isOccupancyed = false;
};
