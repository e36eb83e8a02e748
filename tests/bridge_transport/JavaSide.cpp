#include "JavaSide.h"

#include <gtest/gtest.h>

#include "YKBridgeCallback.h"
#include "engine/base/MainThread.h"
#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/jni/Jni.h"

namespace jni = engine::jni;

namespace {

const char* const kBridge = "yk/utils/YKUtils";
const char* const kHost = "yk/utils/HostBridge";

// One JVM for the whole binary, with the bridge's own native callback bound.
class JvmEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        engine::markMainThread();
        ASSERT_TRUE(jni::createJavaVM(YK_HOST_JAR, {"-Xcheck:jni"}));
        ASSERT_TRUE(jni::cacheClasses({kBridge, kHost, "com/orvane/AppActivity"}));
        JNINativeMethod natives[] = {
            {const_cast<char*>("cppcallback"), const_cast<char*>("(ILjava/lang/String;I)V"),
             reinterpret_cast<void*>(&Java_yk_utils_YKUtils_cppcallback)},
        };
        ASSERT_TRUE(jni::registerNatives(kBridge, natives, 1));
        engine::GLView* view = engine::GLView::createHeadless(engine::Size(960, 640));
        // Design 320 x 480 on a 960 x 640 frame: scale 3, viewport origin (0, -400).
        view->setDesignResolutionSize(320, 480, engine::ResolutionPolicy::NO_BORDER);
        engine::Director::getInstance()->setOpenGLView(view);
    }
};
const auto* const g_environment = ::testing::AddGlobalTestEnvironment(new JvmEnvironment);

} // namespace

namespace java_side {

void reset() {
    jni::callStaticVoidMethod(kHost, "reset", "()V");
}

std::vector<std::string> recorded() {
    std::vector<std::string> lines;
    const int n = jni::callStaticIntMethod(kHost, "recordedCount", "()I");
    for (int i = 0; i < n; ++i) {
        lines.push_back(jni::callStaticStringMethod(kHost, "recordedAt", "(I)Ljava/lang/String;", i));
    }
    return lines;
}

void setProperty(const std::string& key, const std::string& value) {
    jni::callStaticVoidMethod(kHost, "setProperty", "(Ljava/lang/String;Ljava/lang/String;)V", key, value);
}

int pump(long nowMs) {
    return jni::callStaticIntMethod(kHost, "hostPump", "(J)I", nowMs);
}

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
    _clock.advance(dt * 1000.0);
    java_side::pump(static_cast<long>(_clock.wallMs()));
    engine::Director::getInstance()->step(dt);
}
