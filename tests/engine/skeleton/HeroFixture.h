/*
 * Loads the hero files before each test and builds a posed skeleton from them in stages: atlas,
 * attachment loader, skeleton data, skeleton. Each stage is handed a pointer or reference to the
 * one before, and a failed stage stops the set-up with the reader's reason. Tests then look up
 * bones or pose the skeleton at a chosen time.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/platform/FileUtils.h"
#include "engine/skeleton/Atlas.h"
#include "engine/skeleton/AttachmentLoader.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonJson.h"

// The generated "hero" skeleton (tools/gen_skeleton_assets.py), read through
// the runtime from the resources folder.
class HeroTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::FileUtils::getInstance()->setSearchPaths({std::string(YK_RESOURCES_DIR) + "/"});
        std::string error;
        atlas = engine::skeleton::Atlas::createFromFile("skeleton/hero.atlas", &error);
        ASSERT_TRUE(atlas) << error;
        loader = std::make_unique<engine::skeleton::AtlasAttachmentLoader>(atlas.get());
        engine::skeleton::SkeletonJson reader(loader.get());
        data = reader.readSkeletonDataFile("skeleton/hero.json");
        ASSERT_TRUE(data) << reader.getError();
        skeleton = std::make_unique<engine::skeleton::Skeleton>(*data);
        skeleton->updateWorldTransform();
    }

    engine::skeleton::Bone& bone(const char* name) {
        engine::skeleton::Bone* b = skeleton->findBone(name);
        EXPECT_NE(b, nullptr) << name;
        return *b;
    }

    // Poses the skeleton with one animation at an entry time.
    void pose(const char* animation, float time, bool loop = false) {
        // Starting from the setup pose keeps bones that this animation does not key from holding
        // values of an earlier pose.
        skeleton->setBonesToSetupPose();
        data->findAnimation(animation)->apply(*skeleton, time, loop);
        skeleton->updateWorldTransform();
    }

    // Members are destroyed in reverse order, so the skeleton goes before its data and the loader
    // before its atlas.
    std::unique_ptr<engine::skeleton::Atlas> atlas;
    std::unique_ptr<engine::skeleton::AtlasAttachmentLoader> loader;
    std::unique_ptr<engine::skeleton::SkeletonData> data;
    std::unique_ptr<engine::skeleton::Skeleton> skeleton;
};
