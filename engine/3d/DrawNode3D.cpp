/*
 * Collects coloured line segments in a vertex list and draws them as GL lines in one batch. draw()
 * picks the camera, stores the matrix and the renderer in the node and queues _command; when that
 * command runs, onDraw() uses those stored values and the vertex list as it then stands. Lines
 * stay from frame to frame until the list is cleared.
 */
#include "engine/3d/DrawNode3D.h"

#include <GLES2/gl2.h>

#include "engine/3d/Camera.h"
#include "engine/base/CreateAutoreleased.h"
#include "engine/director/Director.h"
#include "engine/renderer/GLProgram.h"
#include "engine/renderer/GLState.h"
#include "engine/renderer/ProgramCache.h"
#include "engine/renderer/Renderer.h"
#include "engine/scene/Scene.h"

namespace engine {

DrawNode3D* DrawNode3D::create() {
    return createAutoreleased<DrawNode3D>([](DrawNode3D& node) { return node.init(); });
}

bool DrawNode3D::init() {
    if (!Node::init()) return false;
    setGLProgram(ProgramCache::getInstance()->getGLProgram(ProgramCache::VERTEX_COLOR));
    _command.func = [this] { onDraw(); };
    return true;
}

void DrawNode3D::drawLine(const Vec3& from, const Vec3& to, const Color4F& color) {
    // Colours are stored premultiplied to suit the GL_ONE blend in onDraw(): (1, 0.5, 0, 0.5)
    // becomes (0.5, 0.25, 0, 0.5).
    const Color4B c(Color4F(color.r * color.a, color.g * color.a, color.b * color.a, color.a));
    _vertices.push_back({from.x, from.y, from.z, c});
    _vertices.push_back({to.x, to.y, to.z, c});
}

void DrawNode3D::drawCube(const Vec3* v, const Color4F& color) {
    if (!v) return;
    for (int i = 0; i < 4; ++i) {
        drawLine(v[i], v[(i + 1) % 4], color);         // front face
        drawLine(v[4 + i], v[4 + (i + 1) % 4], color); // back face
    }
    // The two faces run in opposite directions, so corner i is joined to corner 7 - i.
    drawLine(v[0], v[7], color);
    drawLine(v[1], v[6], color);
    drawLine(v[2], v[5], color);
    drawLine(v[3], v[4], color);
}

void DrawNode3D::setCamera(Camera* camera) { _camera = camera; }

void DrawNode3D::draw(Renderer* renderer, const Mat4& transform, uint32_t) {
    if (!renderer || _vertices.empty()) return;
    Camera* camera = _camera.get();
    if (!camera) {
        Scene* scene = Director::getInstance()->getRunningScene();
        camera = scene ? scene->getDefaultCamera() : nullptr;
    }
    // Without a camera there is no projection to draw with, so nothing is queued this time.
    if (!camera) return;
    _mvp = camera->getViewProjectionMatrix() * transform;
    _renderer = renderer;
    _command.init(getGlobalZOrder());
    renderer->addCommand(&_command);
}

void DrawNode3D::onDraw() {
    GLProgram* program = getGLProgram();
    if (!program || !program->use()) return;
    if (_renderer) {
        _renderer->addDrawnBatches(1);
        _renderer->addDrawnVertices(_vertices.size());
    }
    program->setUniformLocationWithMatrix4fv(program->getUniformLocation(GLProgram::UNIFORM_NAME_MVP), _mvp.m, 1);
    gl::blendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    _buffer.draw(_vertices, GL_LINES);
}

} // namespace engine
