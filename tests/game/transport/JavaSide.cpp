/*
 * Starts one JVM and a headless GL view before the tests run, and holds the two means by which
 * tests drive the bridge. reply looks up the static cppcallback on the Java class and calls it, so
 * value, text and action cross JNI into native code. FrameLoop::frame moves the clock, delivers
 * the Java replies that are due, then steps the Director.
 */
#include "JavaSide.h"

#include <gtest/gtest.h>

#include "bridge/YKBridgeCallback.h"
#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/jni/Jni.h"

namespace jni = engine::jni;

namespace {

// One JVM for the whole binary, with the bridge's own native callback bound.
class JvmEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        ASSERT_TRUE(java_side::startJvm(reinterpret_cast<void*>(&Java_yk_utils_YKUtils_cppcallback),
                                        {"com/orvane/AppActivity"}));
        engine::GLView* view = engine::GLView::createHeadless(engine::Size(960, 640));
        // Design 320 x 480 on a 960 x 640 frame: scale 3, viewport origin (0, -400).
        view->setDesignResolutionSize(320, 480, engine::ResolutionPolicy::NO_BORDER);
        engine::Director::getInstance()->setOpenGLView(view);
    }
};
const auto* const g_environment = ::testing::AddGlobalTestEnvironment(new JvmEnvironment);

} // namespace

namespace java_side {

void reply(int value, const char* text, int action) {
    jni::MethodInfo info;
    ASSERT_TRUE(jni::getStaticMethodInfo(info, kBridge, "cppcallback", "(ILjava/lang/String;I)V"));
    jni::LocalRef<jclass> cls(info.env, info.classID);
    jni::LocalRef<jstring> jtext(info.env, text ? jni::stringToJstring(info.env, text) : nullptr);
    info.env->CallStaticVoidMethod(cls.get(), info.methodID, value, jtext.get(), action);
    EXPECT_FALSE(jni::checkException(info.env, "cppcallback"));
}

} // namespace java_side

void FrameLoop::frame(float dt) {
    // dt is in seconds and the clock in milliseconds: 0.0625 advances it by 62.5, and the cast
    // below drops any fraction.
    _clock.advance(dt * 1000.0);
    java_side::pump(static_cast<long>(_clock.wallMs()));
    engine::Director::getInstance()->step(dt);
}
