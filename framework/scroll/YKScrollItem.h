#pragma once

#include <string>
#include <vector>

#include "framework/base/YKBase.h"
#include "engine/base/Ref.h"
#include "engine/base/Vector.h"

// One item of a scroll layer: its framework node and its unscaled length
// along and across the layer's axis. It does not retain the node.
class YKScrollItem : public engine::Ref {
public:
    // Autoreleased; null for a null base.
    static YKScrollItem* create(YKBase* base, float width, float height);
    // One item per file: a sprite (premultiplied alpha) tagged with its index,
    // at (x, y) with the given scale, sized by its scaled content size. Files
    // that cannot be loaded are left out. The sprites are autoreleased: add
    // them (initWithItems does) before the autorelease pool is drained.
    static engine::Vector<YKScrollItem*> create(const std::vector<std::string>& files, float x, float y, float scale);

    YKBase* getContentBase() const { return _base; }
    engine::Node* getContentNode() const { return _base ? _base->nodeInstance() : nullptr; }
    float getWidth() const { return _width; }
    float getHeight() const { return _height; }

private:
    friend class engine::Creation;
    YKScrollItem(YKBase* base, float width, float height) : _base(base), _width(width), _height(height) {}

    YKBase* _base;
    float _width;
    float _height;
};
