#pragma once

#include <string>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "framework/skeleton/YKSkeletonAnimation.h"
#include "framework/skeleton/YKSkeletonDataCache.h"
#include "tests/support/RunningSceneTest.h"

// A running 480x320 scene, the resources on the search path, an empty
// skeleton data cache, and a hero skeleton node made through the cache and
// placed at (200, 100) in the scene.
class SkeletonNodeTest : public RunningSceneTest {
protected:
    SkeletonNodeTest() : RunningSceneTest(480, 320) {}

    void SetUp() override {
        RunningSceneTest::SetUp();
        engine::FileUtils::getInstance()->setSearchPaths({std::string(YK_RESOURCES_DIR) + "/"});
        YKSkeletonDataCache::getInstance()->removeAllSkeletonData();
        hero = YKSkeletonAnimation::createWithFile("skeleton/hero", 1.0f);
        ASSERT_NE(hero, nullptr);
        hero->setPosition(200, 100);
        scene->addChild(hero);
    }

    void TearDown() override {
        hero = nullptr;
        RunningSceneTest::TearDown();
        YKSkeletonDataCache::getInstance()->removeAllSkeletonData();
    }

    // Steps the node's per-frame hook directly.
    void steps(int count, float dt) {
        for (int i = 0; i < count; ++i) hero->update(dt);
    }

    YKSkeletonAnimation* hero = nullptr;
};
