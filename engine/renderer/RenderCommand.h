#pragma once

namespace engine {

// Something the renderer executes during render(). Commands are owned by
// whoever queues them (usually a node) and must outlive the next render().
class RenderCommand {
public:
    enum class Type { QUAD, CUSTOM, GROUP };

    virtual ~RenderCommand() = default;

    Type getType() const { return _type; }
    float getGlobalOrder() const { return _globalOrder; }

protected:
    explicit RenderCommand(Type type) : _type(type) {}

    Type _type;
    float _globalOrder = 0.f;
};

} // namespace engine
