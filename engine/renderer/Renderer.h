#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/renderer/CustomCommand.h"
#include "engine/renderer/GroupCommand.h"
#include "engine/renderer/QuadCommand.h"
#include "engine/renderer/RenderCommand.h"
#include "engine/renderer/RenderTypes.h"

namespace engine {

// The frame's command queue. Nodes add commands while they are visited;
// render() stable-sorts each queue by global z, batches consecutive quads
// that share texture, program and blend, and draws them when a GL context is
// current. Without a context it only records: the batches and vertices that a
// draw would have needed are still counted, and the executed commands are
// listed in getLastCommands(). render() may run at any time (not only inside
// the Director's draw), and always empties the queues. Main thread only.
class Renderer {
public:
    // One entry per command executed by the last render(), in execution order.
    struct RecordedCommand {
        RenderCommand::Type type;
        float globalZ;
        const Texture2D* texture; // quads only
        size_t quadCount;         // quads only
    };

    // Quads per batch; a longer run is split into several draw calls.
    static constexpr size_t MAX_QUADS_PER_BATCH = 65536 / 4;

    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Adds to the queue of the innermost pushed group (the main queue when none).
    void addCommand(RenderCommand* command);
    void addCommand(RenderCommand* command, int renderQueueId);

    // Render groups: a fresh queue per call, valid until the next render().
    int createRenderQueue();
    void pushGroup(int renderQueueId);
    void popGroup();
    int getCurrentRenderQueueId() const;
    // Changes whenever queue ids are recycled (after a render that emptied
    // every queue, or discardCommands), so a kept id can be checked.
    uint64_t getQueueEpoch() const { return _queueEpoch; }

    // Clears the colour of the bound framebuffer (with a context). Depth
    // and stencil are left alone: nothing 2D uses them.
    void clear();
    // For drawing with the depth test into the framebuffer clear() cleared:
    // clears its depth buffer the first time it is called after clear(), so
    // frames that draw nothing with depth never pay for it.
    void prepareDepthBuffer();
    void setClearColor(float r, float g, float b, float a);

    // Executes and empties the main queue.
    void render();
    // Executes and empties one queue (groups inside it included); used by
    // render textures in immediate mode.
    void renderQueue(int renderQueueId);
    // Drops every queued command without executing it.
    void discardCommands();

    // Statistics of the last render() (and of draws reported by custom
    // commands through addDrawnBatches during it).
    size_t getDrawnBatches() const { return _drawnBatches; }
    size_t getDrawnVertices() const { return _drawnVertices; }
    void addDrawnBatches(size_t batches) { _pendingBatches += batches; }
    void addDrawnVertices(size_t vertices) { _pendingVertices += vertices; }
    const std::vector<RecordedCommand>& getLastCommands() const { return _lastCommands; }

    // Renderer for the current frame's GL context; false in recording mode.
    bool isDrawing() const { return _drawing; }

private:
    void beginRender();
    void endRender();
    void visitQueue(int renderQueueId);
    void processQuad(QuadCommand* cmd);
    void flushBatch();
    void drawBatch();
    void setupBuffers();

    std::vector<std::vector<RenderCommand*>> _queues;
    std::vector<int> _groupStack;
    int _renderDepth = 0;
    uint64_t _queueEpoch = 0;
    bool _drawing = false;

    std::vector<QuadCommand*> _batch;
    size_t _batchQuads = 0;
    std::vector<V3F_C4B_T2F_Quad> _vertexData;
    uint32_t _vbo = 0;
    uint32_t _ibo = 0;

    float _clearColor[4] = {0.f, 0.f, 0.f, 1.f};
    bool _depthCleared = false;
    size_t _drawnBatches = 0;
    size_t _drawnVertices = 0;
    size_t _pendingBatches = 0;
    size_t _pendingVertices = 0;
    std::vector<RecordedCommand> _lastCommands;
    std::vector<RecordedCommand> _pendingCommands;
};

} // namespace engine
