#pragma once

#include "engine/base/Mat4.h"
#include "engine/base/Ref.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"
#include "engine/base/Vec3.h"

namespace engine {

// A perspective camera for the 3D nodes: an eye, a point looked at, an up
// direction and a frustum. Window points are the Director's window points,
// origin bottom-left, as touches report them; window depth runs from 0 at
// the near plane to 1 at the far plane.
class Camera : public Ref {
public:
    // Vertical field of view in degrees. Looks from the origin down -z until
    // placed. Null for a frustum that is no frustum (non-positive sizes,
    // far not beyond near).
    static Camera* createPerspective(float fieldOfView, float aspectRatio, float nearPlane, float farPlane);
    // The camera a 2D scene of this window size is seen with: 60 degrees,
    // looking down -z at the window's centre from where the z = 0 plane
    // shows one window point per unit, as the 2D projection does.
    static Camera* createDefault(const Size& windowSize);

    bool initPerspective(float fieldOfView, float aspectRatio, float nearPlane, float farPlane);
    void initDefault(const Size& windowSize);

    void setPosition3D(const Vec3& eye);
    const Vec3& getPosition3D() const { return _eye; }
    void lookAt(const Vec3& target, const Vec3& up = Vec3(0, 1, 0));

    float getFieldOfView() const { return _fieldOfView; }
    float getAspectRatio() const { return _aspectRatio; }
    float getNearPlane() const { return _nearPlane; }
    float getFarPlane() const { return _farPlane; }

    const Mat4& getProjectionMatrix() const { return _projection; }
    const Mat4& getViewMatrix() const { return _view; }
    Mat4 getViewProjectionMatrix() const { return _projection * _view; }

    // World point to window point (x, y) and depth (z).
    Vec3 project(const Size& windowSize, const Vec3& world) const;
    // Window point and depth back to the world point.
    Vec3 unproject(const Size& windowSize, const Vec3& window) const;
    void unproject(const Size& windowSize, const Vec3* src, Vec3* dst) const { *dst = unproject(windowSize, *src); }

protected:
    friend class Creation;
    Camera() = default;

private:
    void updateView();

    float _fieldOfView = 60.0f;
    float _aspectRatio = 1.0f;
    float _nearPlane = 1.0f;
    float _farPlane = 1000.0f;
    Vec3 _eye;
    Vec3 _target{0, 0, -1};
    Vec3 _up{0, 1, 0};
    Mat4 _projection;
    Mat4 _view;
};

} // namespace engine
