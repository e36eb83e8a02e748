// The cached answer to "is a GL context current here": per thread, and never
// inherited by a forked child.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <thread>

#include "tests/support/RenderTestSupport.h"
#include "engine/renderer/GLState.h"

using namespace engine;

TEST(GLContextCurrent, OnlyTheThreadThatMadeItCurrentSeesIt) {
    REQUIRE_GL();
    EXPECT_TRUE(gl::isContextCurrent());
    bool otherThread = true;
    std::thread([&] { otherThread = gl::isContextCurrent(); }).join();
    EXPECT_FALSE(otherThread);
    EXPECT_TRUE(gl::isContextCurrent());
}

TEST(GLContextCurrent, AForkedChildHasNoCurrentContext) {
    REQUIRE_GL();
    ASSERT_TRUE(gl::isContextCurrent()); // the parent's answer is cached now
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) _exit(gl::isContextCurrent() ? 1 : 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the child believed the parent's context was current";
    EXPECT_TRUE(gl::isContextCurrent());
}
