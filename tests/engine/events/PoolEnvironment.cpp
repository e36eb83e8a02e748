#include <gtest/gtest.h>

#include "engine/base/AutoreleasePool.h"

namespace {

// Drains the autorelease pool after every test, as a frame would, so that
// objects made by create() go once nothing else holds them.
class DrainPool : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override { engine::AutoreleasePool::getInstance()->clear(); }
};

const bool kRegistered = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new DrainPool);
    return true;
}();

} // namespace
