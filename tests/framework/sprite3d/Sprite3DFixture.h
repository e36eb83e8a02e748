#pragma once

#include <string>

#include "framework/nodes/YKSprite3D.h"
#include "engine/base/RefPtr.h"
#include "engine/events/Touch.h"
#include "engine/platform/FileUtils.h"
#include "tests/support/RunningSceneTest.h"

inline const char* const kCraneModel = "model3d/crane.gltf";
inline const char* const kCraneAltTexture = "model3d/crane_alt.png";

// A running 480 x 320 scene with the generated model's folder on the search path.
class Sprite3DTest : public RunningSceneTest {
protected:
    Sprite3DTest() : RunningSceneTest(480, 320) {}

    void SetUp() override {
        RunningSceneTest::SetUp();
        engine::FileUtils::getInstance()->setSearchPaths({std::string(YK_RESOURCES_DIR) + "/"});
    }

    // A model added to the scene.
    YKSprite3D* addCrane(engine::Camera* camera = nullptr) {
        YKSprite3D* crane = YKSprite3D::create(kCraneModel, camera);
        if (crane) scene->addChild(crane);
        return crane;
    }

    // A touch at a window point (world points: no design resolution is set).
    static engine::RefPtr<engine::Touch> touchAt(float x, float y) {
        engine::RefPtr<engine::Touch> touch(new engine::Touch());
        touch->release();
        touch->setTouchInfo(0, engine::Vec2(x, 320 - y), engine::Vec2(x, y));
        return touch;
    }

    void stepFrames(int frames, float dt) {
        for (int i = 0; i < frames; ++i) engine::Director::getInstance()->step(dt);
    }
};
