// Hit tests of the 3D model node: window points against a model moved,
// scaled and turned, seen by its own camera, the scene's default camera or
// none. The model's box is x -1.5..1.5, y 0..4, z -1..1; the window is
// 480 x 320 and the default camera sees the z = 0 plane at window points
// (nearer things look larger, farther ones smaller).
#include <gtest/gtest.h>

#include "Sprite3DFixture.h"
#include "engine/3d/Camera.h"

namespace {

struct Placement {
    engine::Vec2 position;
    float scaleX;
    float scaleY; // equal scales scale depth too
    float rotation;
};

const Placement kMoved{{100, 80}, 20, 20, 0};         // box x 70..130, y 80..160
const Placement kScaled{{240, 100}, 40, 10, 0};       // box x 180..300, y 100..140
const Placement kTurned{{240, 160}, 20, 20, 90};      // arm to the right: x 240..320, y 130..190
const Placement kRightOfCentre{{340, 80}, 20, 20, 0}; // box x 310..370, y 80..160

enum class Seen { OWN_CAMERA, SCENE_CAMERA };

struct HitCase {
    const char* name;
    const Placement* placement;
    Seen seen;
    float x, y;
    bool hits;
};

const HitCase kCases[] = {
    {"moved: centre", &kMoved, Seen::SCENE_CAMERA, 100, 120, true},
    {"moved: front face reaches past the box's left side", &kMoved, Seen::SCENE_CAMERA, 62, 100, true},
    {"moved: right of it", &kMoved, Seen::SCENE_CAMERA, 145, 120, false},
    {"moved: below it", &kMoved, Seen::SCENE_CAMERA, 100, 65, false},
    {"moved: above it", &kMoved, Seen::SCENE_CAMERA, 100, 168, false},
    {"scaled: inside the wide end", &kScaled, Seen::SCENE_CAMERA, 290, 120, true},
    {"scaled: inside the top", &kScaled, Seen::SCENE_CAMERA, 240, 135, true},
    {"scaled: past the wide end", &kScaled, Seen::SCENE_CAMERA, 310, 120, false},
    {"scaled: above the short top", &kScaled, Seen::SCENE_CAMERA, 240, 145, false},
    {"turned: along the arm", &kTurned, Seen::SCENE_CAMERA, 300, 160, true},
    {"turned: body side", &kTurned, Seen::SCENE_CAMERA, 250, 185, true},
    {"turned: behind the base", &kTurned, Seen::SCENE_CAMERA, 230, 160, false},
    {"turned: where the arm stood before", &kTurned, Seen::SCENE_CAMERA, 240, 220, false},
    {"own camera: where it shows the model", &kRightOfCentre, Seen::OWN_CAMERA, 140, 120, true},
    {"own camera: where the scene camera shows it", &kRightOfCentre, Seen::OWN_CAMERA, 340, 120, false},
    {"scene camera: where it shows the model", &kRightOfCentre, Seen::SCENE_CAMERA, 340, 120, true},
    {"scene camera: where the own camera shows it", &kRightOfCentre, Seen::SCENE_CAMERA, 140, 120, false},
};

void place(YKSprite3D* crane, const Placement& p) {
    crane->setPosition(p.position);
    if (p.scaleX == p.scaleY) {
        crane->setScale(p.scaleX);
    } else {
        crane->setScale(p.scaleX, p.scaleY);
    }
    crane->setRotation(p.rotation);
}

// Looks straight down -z like the default camera, 200 points further right.
engine::RefPtr<engine::Camera> shiftedCamera() {
    engine::RefPtr<engine::Camera> camera(engine::Camera::createDefault(engine::Size(480, 320)));
    engine::Vec3 eye = camera->getPosition3D();
    camera->setPosition3D(engine::Vec3(eye.x + 200, eye.y, eye.z));
    camera->lookAt(engine::Vec3(eye.x + 200, eye.y, 0));
    return camera;
}

using Sprite3DHitTest = Sprite3DTest;

TEST_F(Sprite3DHitTest, WindowPointsAgainstPlacedModels) {
    engine::RefPtr<engine::Camera> own = shiftedCamera();
    for (const HitCase& c : kCases) {
        SCOPED_TRACE(c.name);
        YKSprite3D* crane = addCrane(c.seen == Seen::OWN_CAMERA ? own.get() : nullptr);
        ASSERT_NE(crane, nullptr);
        place(crane, *c.placement);
        EXPECT_EQ(crane->containsTouchLocation(touchAt(c.x, c.y)), c.hits);
        crane->removeFromParent();
    }
}

TEST_F(Sprite3DHitTest, WithoutAnyCameraNothingHits) {
    engine::Director::getInstance()->reset(); // no running scene, no default camera
    ASSERT_EQ(engine::Director::getInstance()->getRunningScene(), nullptr);
    engine::RefPtr<YKSprite3D> crane(YKSprite3D::create(kCraneModel, nullptr));
    ASSERT_TRUE(crane);
    place(crane.get(), kMoved);
    EXPECT_FALSE(crane->containsTouchLocation(touchAt(100, 120)));
    // Its own camera needs no scene.
    engine::RefPtr<engine::Camera> own = shiftedCamera();
    place(crane.get(), kRightOfCentre);
    crane->setCamera3d(own.get());
    EXPECT_TRUE(crane->containsTouchLocation(touchAt(140, 120)));
}

TEST_F(Sprite3DHitTest, TouchesReachTheClickCallbackThroughTheRay) {
    YKSprite3D* crane = addCrane();
    ASSERT_NE(crane, nullptr);
    place(crane, kMoved);
    int clicks = 0;
    crane->setOnClick([&clicks](engine::Node*, YKTouchEvent*) { ++clicks; });
    down(1, 145, 120);
    up(1, 145, 120);
    EXPECT_EQ(clicks, 0);
    down(1, 100, 120);
    up(1, 100, 120);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Sprite3DHitTest, TurningAboutYShowsTheModelsDepth) {
    YKSprite3D* crane = addCrane();
    ASSERT_NE(crane, nullptr);
    place(crane, kMoved);
    crane->setScaleZ(60); // three times deeper than wide: z -60..60
    crane->setPitchYaw(0, 90);
    // Seen from the side its width on screen is its depth, about 120 points.
    EXPECT_TRUE(crane->containsTouchLocation(touchAt(45, 120)));
    EXPECT_TRUE(crane->containsTouchLocation(touchAt(155, 120)));
    crane->setPitchYaw(0, 0);
    EXPECT_FALSE(crane->containsTouchLocation(touchAt(155, 120)));
}

} // namespace
