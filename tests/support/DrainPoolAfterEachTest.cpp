// Built into every test executable: drains the autorelease pool after every
// test, as a frame would, so that objects made by create() go once nothing
// else holds them, and a test leaves none of its objects to the next one.
#include <gtest/gtest.h>

#include "engine/base/AutoreleasePool.h"

namespace {

class DrainPool : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override { engine::AutoreleasePool::getInstance()->clear(); }
};

const bool kRegistered = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new DrainPool);
    return true;
}();

} // namespace
