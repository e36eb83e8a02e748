/*
 * Collects command pointers in numbered queues and executes them in order of global z. Quads
 * gather in a pending batch that is drawn when the next quad command can't join it, when it is
 * full, before a custom or group command, and at the end of the queue being rendered. Group
 * commands visit their own queue recursively at their place in the parent. Counts and records
 * build up in the pending fields and are published when the outermost render ends, so renders may
 * nest. Without a context the same path runs but drawBatch() stops after counting.
 */
#include "engine/renderer/Renderer.h"

#include <GLES2/gl2.h>

#include <algorithm>

#include "engine/base/Mat4.h"
#include "engine/renderer/GLProgram.h"
#include "engine/renderer/GLState.h"
#include "engine/renderer/ProgramState.h"
#include "engine/renderer/Texture2D.h"

namespace engine {

// Queue 0 is the main queue and always exists: wherever the list shrinks, it shrinks to one.
Renderer::Renderer() { _queues.emplace_back(); }

Renderer::~Renderer() {
    // Buffer names can only be deleted with a context current.
    if (gl::isContextCurrent()) {
        if (_vbo) glDeleteBuffers(1, &_vbo);
        if (_ibo) glDeleteBuffers(1, &_ibo);
    }
}

void Renderer::addCommand(RenderCommand* command) { addCommand(command, getCurrentRenderQueueId()); }

void Renderer::addCommand(RenderCommand* command, int renderQueueId) {
    // A null command or unknown queue id is dropped silently.
    if (!command || renderQueueId < 0 || renderQueueId >= int(_queues.size())) return;
    _queues[renderQueueId].push_back(command);
}

int Renderer::createRenderQueue() {
    _queues.emplace_back();
    return int(_queues.size()) - 1;
}

void Renderer::pushGroup(int renderQueueId) {
    if (renderQueueId >= 0 && renderQueueId < int(_queues.size())) _groupStack.push_back(renderQueueId);
}

void Renderer::popGroup() {
    if (!_groupStack.empty()) _groupStack.pop_back();
}

int Renderer::getCurrentRenderQueueId() const { return _groupStack.empty() ? 0 : _groupStack.back(); }

void Renderer::setClearColor(float r, float g, float b, float a) {
    _clearColor[0] = r;
    _clearColor[1] = g;
    _clearColor[2] = b;
    _clearColor[3] = a;
}

void Renderer::clear() {
    if (!gl::isContextCurrent()) return;
    glClearColor(_clearColor[0], _clearColor[1], _clearColor[2], _clearColor[3]);
    glClear(GL_COLOR_BUFFER_BIT);
    _depthCleared = false;
}

void Renderer::prepareDepthBuffer() {
    if (_depthCleared || !gl::isContextCurrent()) return;
    // glClear obeys the depth mask, so writing is switched on for the clear. It is left off
    // afterwards, and code that wants to write depth must enable it.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glDepthMask(GL_FALSE);
    _depthCleared = true;
}

void Renderer::render() { renderQueue(0); }

void Renderer::renderQueue(int renderQueueId) {
    if (renderQueueId < 0 || renderQueueId >= int(_queues.size())) return;
    beginRender();
    visitQueue(renderQueueId);
    flushBatch();
    endRender();
}

void Renderer::discardCommands() {
    for (auto& q : _queues) q.clear();
    _queues.resize(1);
    _groupStack.clear();
    ++_queueEpoch;
}

void Renderer::beginRender() {
    // Only the outermost render resets the counts and records; one started from a custom command
    // adds to them.
    if (_renderDepth++ > 0) return;
    _drawing = gl::isContextCurrent();
    _pendingBatches = 0;
    _pendingVertices = 0;
    _pendingCommands.clear();
    // Code outside the renderer may have changed GL bindings since the last render, so the cached
    // state can't be relied on.
    if (_drawing) gl::invalidateStateCache();
}

void Renderer::endRender() {
    // A nested render must not publish or shrink the queues, because the outer one may still have
    // groups to visit.
    if (--_renderDepth > 0) return;
    _drawnBatches = _pendingBatches;
    _drawnVertices = _pendingVertices;
    _lastCommands.swap(_pendingCommands);
    // Group queues live for one frame; the main queue is reused.
    bool groupsPushed = !_groupStack.empty();
    // Ids are recycled only when no group is pushed and every queue is empty. The next
    // createRenderQueue() then returns 1 again, and the new epoch tells that 1 from the earlier
    // one.
    if (!groupsPushed) {
        bool allEmpty = true;
        for (size_t i = 1; i < _queues.size(); ++i) allEmpty = allEmpty && _queues[i].empty();
        if (allEmpty && _queues[0].empty() && _queues.size() > 1) {
            _queues.resize(1);
            ++_queueEpoch;
        }
    }
}

void Renderer::visitQueue(int renderQueueId) {
    // Take the queue: commands may add to other queues while executing.
    std::vector<RenderCommand*> queue;
    // Iterating a local vector also keeps the loop valid if a command creates a queue and _queues
    // reallocates.
    queue.swap(_queues[renderQueueId]);
    // Stable, so commands of equal z keep the order they were added: z values 1, 0, 1 run as
    // second, first, third.
    std::stable_sort(queue.begin(), queue.end(), [](const RenderCommand* a, const RenderCommand* b) {
        return a->getGlobalOrder() < b->getGlobalOrder();
    });
    for (RenderCommand* cmd : queue) {
        switch (cmd->getType()) {
        case RenderCommand::Type::QUAD: processQuad(static_cast<QuadCommand*>(cmd)); break;
        case RenderCommand::Type::CUSTOM:
            // Quads queued earlier must reach the framebuffer before the custom drawing. It also
            // leaves the batch empty, so a render started inside execute() can't mix its quads
            // with these.
            flushBatch();
            _pendingCommands.push_back({cmd->getType(), cmd->getGlobalOrder(), nullptr, 0});
            static_cast<CustomCommand*>(cmd)->execute();
            // The custom code may have made GL calls of its own.
            if (_drawing) gl::invalidateStateCache();
            break;
        case RenderCommand::Type::GROUP: {
            flushBatch();
            _pendingCommands.push_back({cmd->getType(), cmd->getGlobalOrder(), nullptr, 0});
            int id = static_cast<GroupCommand*>(cmd)->getRenderQueueId();
            // Id 0 is refused, so a group can't visit the main queue, nor can it visit the queue
            // it is in.
            if (id > 0 && id < int(_queues.size()) && id != renderQueueId) visitQueue(id);
            break;
        }
        }
    }
    // Keep the capacity for the next frame.
    queue.clear();
    // If commands were added to this queue meanwhile, they stay for a later render and only the
    // spare capacity is lost.
    if (_queues[renderQueueId].empty()) _queues[renderQueueId].swap(queue);
}

void Renderer::processQuad(QuadCommand* cmd) {
    _pendingCommands.push_back({cmd->getType(), cmd->getGlobalOrder(), cmd->getTexture(), cmd->getQuadCount()});
    // An empty command is recorded but neither joins nor breaks the batch.
    if (cmd->getQuadCount() == 0) return;
    // Checking against the last command is enough, since each one was compared with its
    // predecessor when it joined. The size test flushes early: 10000 quads followed by 7000 would
    // make 17000, over 16384, so the first 10000 are drawn alone.
    if (!_batch.empty() &&
        (!_batch.back()->batchesWith(*cmd) || _batchQuads + cmd->getQuadCount() > MAX_QUADS_PER_BATCH)) {
        flushBatch();
    }
    _batch.push_back(cmd);
    _batchQuads += cmd->getQuadCount();
    if (_batchQuads >= MAX_QUADS_PER_BATCH) flushBatch();
}

void Renderer::flushBatch() {
    if (_batch.empty()) return;
    drawBatch();
    _batch.clear();
    _batchQuads = 0;
}

void Renderer::setupBuffers() {
    glGenBuffers(1, &_vbo);
    glGenBuffers(1, &_ibo);
    std::vector<uint16_t> indices(MAX_QUADS_PER_BATCH * 6);
    for (size_t i = 0; i < MAX_QUADS_PER_BATCH; ++i) {
        // The largest base is 16383 * 4 = 65532 and its last corner 65535, the highest value a
        // 16-bit index holds. A larger MAX_QUADS_PER_BATCH would wrap around.
        auto base = uint16_t(i * 4);
        uint16_t* out = &indices[i * 6];
        out[0] = base;     // tl
        out[1] = base + 1; // bl
        out[2] = base + 2; // tr
        out[3] = base + 2; // tr
        out[4] = base + 1; // bl
        out[5] = base + 3; // br
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(uint16_t)), indices.data(),
                 GL_STATIC_DRAW);
}

void Renderer::drawBatch() {
    // Split a batch that exceeds the buffer into several draw calls.
    size_t quads = 0;
    for (auto* cmd : _batch) quads += cmd->getQuadCount();
    // Rounds up: 20000 quads count as (20000 + 16383) / 16384 = 2 draw calls. Only a single
    // command larger than the limit gets here with more than one.
    _pendingBatches += (quads + MAX_QUADS_PER_BATCH - 1) / MAX_QUADS_PER_BATCH;
    _pendingVertices += quads * 6;
    if (!_drawing) return;

    QuadCommand* first = _batch.front();
    ProgramState* state = first->getProgramState();
    GLProgram* program = state ? state->getGLProgram() : nullptr;
    if (!program || !program->use()) return;
    // Buffers are made at the first real draw, when a context is known to be current.
    if (!_vbo) setupBuffers();

    // Identity, because QuadCommand::init() has already transformed the vertices. The first
    // command's state serves the whole batch, as commands that share one have no own uniforms.
    state->apply(Mat4::IDENTITY);
    Texture2D* texture = first->getTexture();
    gl::bindTexture2D(texture ? texture->getName() : 0);
    gl::blendFunc(first->getBlend().src, first->getBlend().dst);

    _vertexData.clear();
    for (auto* cmd : _batch) {
        const auto& q = cmd->getQuads();
        _vertexData.insert(_vertexData.end(), q.begin(), q.end());
    }

    glBindBuffer(GL_ARRAY_BUFFER, _vbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _ibo);
    constexpr GLsizei stride = sizeof(V3F_C4B_T2F);
    glEnableVertexAttribArray(GLProgram::VERTEX_ATTRIB_POSITION);
    glEnableVertexAttribArray(GLProgram::VERTEX_ATTRIB_COLOR);
    glEnableVertexAttribArray(GLProgram::VERTEX_ATTRIB_TEX_COORD);
    for (size_t start = 0; start < _vertexData.size(); start += MAX_QUADS_PER_BATCH) {
        size_t count = std::min(MAX_QUADS_PER_BATCH, _vertexData.size() - start);
        // Each chunk is uploaded to the start of the buffer, so the same indices, counting from
        // vertex 0, fit every chunk. For 20000 quads the second pass uploads the last 3616.
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(count * sizeof(V3F_C4B_T2F_Quad)), &_vertexData[start],
                     GL_STREAM_DRAW);
        glVertexAttribPointer(GLProgram::VERTEX_ATTRIB_POSITION, 3, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsetof(V3F_C4B_T2F, vertices)));
        glVertexAttribPointer(GLProgram::VERTEX_ATTRIB_COLOR, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                              reinterpret_cast<void*>(offsetof(V3F_C4B_T2F, colors)));
        glVertexAttribPointer(GLProgram::VERTEX_ATTRIB_TEX_COORD, 2, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsetof(V3F_C4B_T2F, texCoords)));
        // With an index buffer bound the last argument is a byte offset, so null means its
        // beginning.
        glDrawElements(GL_TRIANGLES, GLsizei(count * 6), GL_UNSIGNED_SHORT, nullptr);
    }
    // While a buffer is bound, GL reads attribute and index pointers as offsets into it; unbinding
    // lets later code pass client memory.
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
}

} // namespace engine
