#pragma once

#include "framework/nodes/YKSprite.h"
#include "engine/renderer/CustomCommand.h"

// A framework sprite that switches the GL blend equation around the drawing
// of itself and its children: add (the default, left untouched), subtract
// or reverse subtract.
class YKSpriteBlendEquation : public YKSprite {
public:
    enum Mode { MODE_ADD = 0, MODE_SUBTRACT = 1, MODE_REVERSE_SUBTRACT = 2 };

    // From the file with premultiplied alpha; autoreleased, null on failure.
    static YKSpriteBlendEquation* create(const char* file);

    void setBlendGlFuncAdd() { _mode = MODE_ADD; }
    void setBlendGlFuncSubtract() { _mode = MODE_SUBTRACT; }
    void setBlendGlFuncReverseSutract() { _mode = MODE_REVERSE_SUBTRACT; }
    int getBlendMode() const { return _mode; }

    void visit(engine::Renderer* renderer, const engine::Mat4& parentTransform, uint32_t parentFlags) override;
    using engine::Node::visit;

    // Run by the renderer before and after the subtree's commands.
    virtual void onBeforeVisitScissor();
    virtual void onAfterVisitScissor();

protected:
    friend class engine::Creation;
    YKSpriteBlendEquation() = default;

private:
    int _mode = MODE_ADD;
    engine::CustomCommand _beforeVisitCommand;
    engine::CustomCommand _afterVisitCommand;
};
