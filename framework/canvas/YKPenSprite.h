#pragma once

#include <string>

#include "engine/nodes/Sprite.h"

// A pen's brush. With queued rendering it draws like any sprite; otherwise
// it draws its quad into the open render target at once, so one brush can
// stamp many times within a pass.
class YKPenSprite : public engine::Sprite {
public:
    static YKPenSprite* create(const std::string& file);
    static YKPenSprite* createWithTexture(engine::Texture2D* texture);

    void draw(engine::Renderer* renderer, const engine::Mat4& transform, uint32_t flags) override;

private:
    friend class engine::Creation;
    YKPenSprite() = default;
    void useImmediateProgram();
    void drawNow(const engine::Mat4& transform);
};
