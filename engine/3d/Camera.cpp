/*
 * Builds a perspective projection and a view matrix and carries points between world and window
 * through their product. The projection changes in initPerspective, while each change of eye,
 * target or up goes through updateView. Projecting runs from world to clip space, divides by w to
 * reach -1 to 1, and scales to the window; unprojecting takes the same steps backwards through the
 * inverse.
 */
#include "engine/3d/Camera.h"

#include <cmath>

#include "engine/base/CreateAutoreleased.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

constexpr const char* kTag = "Camera";
constexpr float kDefaultFieldOfView = 60.0f;
constexpr float kPi = 3.14159265358979f;

Mat4 perspective(float fovDegrees, float aspect, float zNear, float zFar) {
    // Dividing by 360 halves the angle and converts it to radians: 60 degrees gives 1 / tan(30
    // degrees), about 1.73. The last row makes w the distance in front of the eye, and depth maps
    // to -1 at the near plane and 1 at the far plane.
    const float f = 1.0f / std::tan(fovDegrees * kPi / 360.0f);
    return Mat4(f / aspect, 0, 0, 0, 0, f, 0, 0, 0, 0, (zFar + zNear) / (zNear - zFar),
                2 * zFar * zNear / (zNear - zFar), 0, 0, -1, 0);
}

Mat4 lookAtMatrix(const Vec3& eye, const Vec3& target, const Vec3& up) {
    // The camera looks down its own -z, so its third axis points from the target back to the eye.
    // The dot products in the last column move the eye to the origin.
    Vec3 back = (eye - target).getNormalized();
    Vec3 right = up.cross(back).getNormalized();
    Vec3 trueUp = back.cross(right);
    return Mat4(right.x, right.y, right.z, -right.dot(eye), trueUp.x, trueUp.y, trueUp.z, -trueUp.dot(eye), back.x,
                back.y, back.z, -back.dot(eye), 0, 0, 0, 1);
}

} // namespace

Camera* Camera::createPerspective(float fieldOfView, float aspectRatio, float nearPlane, float farPlane) {
    return createAutoreleased<Camera>(
        [&](Camera& camera) { return camera.initPerspective(fieldOfView, aspectRatio, nearPlane, farPlane); });
}

Camera* Camera::createDefault(const Size& windowSize) {
    return createAutoreleased<Camera>([&](Camera& camera) {
        camera.initDefault(windowSize);
        return true;
    });
}

bool Camera::initPerspective(float fieldOfView, float aspectRatio, float nearPlane, float farPlane) {
    // The comparisons are negated so that NaN fails them too. A refusal leaves the earlier frustum
    // untouched.
    if (!(fieldOfView > 0.0f && fieldOfView < 180.0f) || !(aspectRatio > 0.0f) || !(nearPlane > 0.0f) ||
        !(farPlane > nearPlane)) {
        log(LOG_ERROR, kTag, "no perspective for fov %g, aspect %g, planes %g..%g", fieldOfView, aspectRatio, nearPlane,
            farPlane);
        return false;
    }
    _fieldOfView = fieldOfView;
    _aspectRatio = aspectRatio;
    _nearPlane = nearPlane;
    _farPlane = farPlane;
    _projection = perspective(fieldOfView, aspectRatio, nearPlane, farPlane);
    updateView();
    return true;
}

void Camera::initDefault(const Size& windowSize) {
    // A missing size counts as 1, which keeps the aspect ratio finite and positive.
    const float w = windowSize.width > 0.0f ? windowSize.width : 1.0f;
    const float h = windowSize.height > 0.0f ? windowSize.height : 1.0f;
    // At this distance the view's height at z = 0 is the window height.
    const float eyeZ = h / 2.0f / std::tan(kDefaultFieldOfView * kPi / 360.0f);
    // A window 480 high puts the eye at 240 / 0.577, about 416, and the far plane at about 1663.
    initPerspective(kDefaultFieldOfView, w / h, 1.0f, eyeZ * 4.0f);
    // Stored directly, because lookAt rebuilds the view right after.
    _eye = Vec3(w / 2.0f, h / 2.0f, eyeZ);
    lookAt(Vec3(w / 2.0f, h / 2.0f, 0.0f));
}

// The target stays, so moving the eye also turns the camera towards the same point.
void Camera::setPosition3D(const Vec3& eye) {
    _eye = eye;
    updateView();
}

void Camera::lookAt(const Vec3& target, const Vec3& up) {
    _target = target;
    _up = up;
    updateView();
}

void Camera::updateView() {
    // A target on the eye, or an up along the line of sight, keeps the last view.
    Vec3 sight = _target - _eye;
    // The cross product's length is both lengths times the sine of the angle between them, so the
    // limit is on the angle, whatever the scale. The new eye, target and up stay stored and count
    // at the next update.
    if (sight.length() <= 0.0f || sight.cross(_up).length() <= 1e-6f * sight.length() * _up.length()) return;
    _view = lookAtMatrix(_eye, _target, _up);
}

Vec3 Camera::project(const Size& windowSize, const Vec3& world) const {
    Vec4 clip = getViewProjectionMatrix() * Vec4(world.x, world.y, world.z, 1.0f);
    // A point level with the eye has no projection, and the division would fail.
    if (clip.w == 0.0f) return Vec3();
    const float x = clip.x / clip.w, y = clip.y / clip.w, z = clip.z / clip.w;
    // In a window 640 wide, x = 0.5 lands at 480, and unproject turns 480 back into 0.5.
    return Vec3((x + 1.0f) * 0.5f * windowSize.width, (y + 1.0f) * 0.5f * windowSize.height, (z + 1.0f) * 0.5f);
}

Vec3 Camera::unproject(const Size& windowSize, const Vec3& window) const {
    if (windowSize.width <= 0.0f || windowSize.height <= 0.0f) return Vec3();
    Vec4 ndc(window.x / windowSize.width * 2.0f - 1.0f, window.y / windowSize.height * 2.0f - 1.0f,
             window.z * 2.0f - 1.0f, 1.0f);
    Vec4 p = getViewProjectionMatrix().getInversed() * ndc;
    if (p.w == 0.0f) return Vec3();
    // Dividing by w undoes the perspective division made when projecting.
    return Vec3(p.x / p.w, p.y / p.w, p.z / p.w);
}

} // namespace engine
