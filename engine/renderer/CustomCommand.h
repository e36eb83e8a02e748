#pragma once

#include <functional>

#include "engine/renderer/RenderCommand.h"

namespace engine {

// Runs a function at its place in the sorted queue. The renderer flushes the
// pending quad batch before it and forgets its cached program, texture and
// blend function after it (the blend equation is left as the function set it).
class CustomCommand : public RenderCommand {
public:
    CustomCommand() : RenderCommand(Type::CUSTOM) {}
    CustomCommand(float globalZ, std::function<void()> fn) : RenderCommand(Type::CUSTOM), func(std::move(fn)) {
        _globalOrder = globalZ;
    }

    void init(float globalZ) { _globalOrder = globalZ; }
    void execute() const {
        if (func) func();
    }

    std::function<void()> func;
};

} // namespace engine
