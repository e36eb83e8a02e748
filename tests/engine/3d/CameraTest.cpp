// The perspective camera: the default camera agrees with the 2D projection on
// the z = 0 plane, and unproject undoes project.
#include <gtest/gtest.h>

#include "engine/3d/Camera.h"
#include "engine/base/RefPtr.h"

using engine::Camera;
using engine::Size;
using engine::Vec3;

namespace {

const Size kWindow(480, 320);

TEST(CameraTest, DefaultCameraShowsTheZeroPlaneAtWindowPoints) {
    engine::RefPtr<Camera> camera(Camera::createDefault(kWindow));
    const Vec3 points[] = {{0, 0, 0}, {480, 320, 0}, {240, 160, 0}, {13, 300, 0}};
    for (const Vec3& p : points) {
        Vec3 w = camera->project(kWindow, p);
        EXPECT_NEAR(w.x, p.x, 1e-2);
        EXPECT_NEAR(w.y, p.y, 1e-2);
    }
    // Nearer the eye, things look farther from the centre.
    Vec3 raised = camera->project(kWindow, Vec3(400, 160, 50));
    EXPECT_GT(raised.x, 400.0f);
}

TEST(CameraTest, UnprojectGivesPointsOnTheSightLine) {
    engine::RefPtr<Camera> camera(Camera::createDefault(kWindow));
    const float depths[] = {0.0f, 0.5f, 1.0f};
    for (float depth : depths) {
        SCOPED_TRACE(depth);
        Vec3 world = camera->unproject(kWindow, Vec3(100, 50, depth));
        Vec3 back = camera->project(kWindow, world);
        EXPECT_NEAR(back.x, 100, 1e-2);
        EXPECT_NEAR(back.y, 50, 1e-2);
        EXPECT_NEAR(back.z, depth, 1e-3);
    }
    Vec3 nearPoint = camera->unproject(kWindow, Vec3(240, 160, 0));
    EXPECT_NEAR(nearPoint.x, 240, 1e-2);
    EXPECT_NEAR(nearPoint.z, camera->getPosition3D().z - camera->getNearPlane(), 1e-2);
}

TEST(CameraTest, PlacedCameraLooksWhereItIsTurned) {
    engine::RefPtr<Camera> camera(Camera::createPerspective(60, 1.5f, 1, 1000));
    ASSERT_TRUE(camera);
    camera->setPosition3D(Vec3(0, 0, 100));
    camera->lookAt(Vec3(100, 0, 100)); // looking along +x
    Vec3 ahead = camera->project(kWindow, Vec3(200, 0, 100));
    EXPECT_NEAR(ahead.x, 240, 1e-2);
    EXPECT_NEAR(ahead.y, 160, 1e-2);
    // +z is to the camera's right when it looks along +x with y up.
    EXPECT_GT(camera->project(kWindow, Vec3(200, 0, 120)).x, 240.0f);
}

TEST(CameraTest, NoCameraForAFrustumThatIsNone) {
    EXPECT_EQ(Camera::createPerspective(0, 1, 1, 10), nullptr);
    EXPECT_EQ(Camera::createPerspective(60, 0, 1, 10), nullptr);
    EXPECT_EQ(Camera::createPerspective(60, 1, 0, 10), nullptr);
    EXPECT_EQ(Camera::createPerspective(60, 1, 10, 10), nullptr);
}

} // namespace
