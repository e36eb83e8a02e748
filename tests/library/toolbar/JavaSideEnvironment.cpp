#include <gtest/gtest.h>

#include "bridge/YKBridgeCallback.h"
#include "tests/support/JavaStandIn.h"

namespace {

// One JVM for the binary: the menu key's request is read back from the
// stand-in Java side's record.
class JavaSideEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        ASSERT_TRUE(java_side::startJvm(reinterpret_cast<void*>(&Java_yk_utils_YKUtils_cppcallback)));
    }
};
const auto* const g_environment = ::testing::AddGlobalTestEnvironment(new JavaSideEnvironment);

} // namespace
