// One JVM running the stand-in Java side for the whole binary, beside the
// engine's shared headless EGL view.
#include <gtest/gtest.h>

#include "bridge/YKBridgeCallback.h"
#include "tests/support/JavaStandIn.h"

namespace {

class JvmEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        ASSERT_TRUE(java_side::startJvm(reinterpret_cast<void*>(&Java_yk_utils_YKUtils_cppcallback)));
    }
};
const auto* const g_environment = ::testing::AddGlobalTestEnvironment(new JvmEnvironment);

} // namespace
