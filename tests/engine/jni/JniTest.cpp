// Runs the real JVM (one per test binary, with -Xcheck:jni) against the
// stand-in Java side of the bridge.
#include "engine/jni/Jni.h"

#include <gtest/gtest.h>
#include <jvmti.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/MainThread.h"
#include "tests/support/JavaStandIn.h"
#include "tests/support/TempDir.h"

namespace {

namespace jni = engine::jni;

using java_side::kBridge;
using java_side::kHost;
using java_side::pump;
using java_side::recordedAt;
using java_side::recordedCount;
using java_side::setProperty;

// One record per call of testCallback; the fields copy its arguments plus the thread check made at
// that moment, so tests can inspect a reply after the Java call has ended.
struct Reply {
    int value;
    std::string text;
    int action;
    bool onMainThread;
};
// Appended by testCallback and emptied by SetUp. There is no lock, so a test may read it only
// while no callback can be running on another thread.
std::vector<Reply> g_replies;

void JNICALL testCallback(JNIEnv* env, jclass, jint value, jstring text, jint action) {
    g_replies.push_back({value, jni::jstringToString(env, text), action, engine::isMainThread()});
}

class JvmEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        // A fatal failure here makes googletest skip the tests, so none of them runs without a VM.
        ASSERT_TRUE(java_side::startJvm(reinterpret_cast<void*>(&testCallback), {"com/orvane/AppActivity"}));
    }
};
// Registration happens during static initialization, before the tests run. Googletest takes
// ownership of the environment, so nothing here deletes it.
const auto* const g_environment = ::testing::AddGlobalTestEnvironment(new JvmEnvironment);

// The three transports, called the way the bridge calls them.
void sendVoid(int action, const std::string& text) {
    jni::callStaticVoidMethod(kBridge, "cpp_actionvoid", "(ILjava/lang/String;)V", action, text);
}
// The order is action, value, text, matching the two leading ints of the signature; swapping the
// ints would still compile and still match the descriptor.
void sendWithCallback(int action, int value, const std::string& text) {
    jni::callStaticVoidMethod(kBridge, "cpp_actionvoid_callback", "(IILjava/lang/String;)V", action, value, text);
}
std::string query(int action, const std::string& text = "") {
    return jni::callStaticStringMethod(kBridge, "cpp_action_retstring", "(ILjava/lang/String;)Ljava/lang/String;",
                                       action, text);
}

// Live JNI local references of all threads, counted through JVMTI.
int countLocalRefs() {
    // A JVMTI environment is requested from the same VM through GetEnv. Failures return -1, which
    // the caller must rule out before comparing counts.
    jvmtiEnv* jvmti = nullptr;
    if (jni::getJavaVM()->GetEnv(reinterpret_cast<void**>(&jvmti), JVMTI_VERSION_1_2) != JNI_OK) return -1;
    jvmtiCapabilities caps{};
    // Heap walking functions such as FollowReferences need this capability and report an error
    // without it.
    caps.can_tag_objects = 1;
    if (jvmti->AddCapabilities(&caps) != JVMTI_ERROR_NONE) return -1;
    jvmtiHeapCallbacks callbacks{};
    // With a null start object the walk begins at the heap roots, which include JNI local
    // references. Returning 0 omits the visit flag, so nothing behind a root is followed; the
    // total travels through the user data pointer.
    callbacks.heap_reference_callback = [](jvmtiHeapReferenceKind kind, const jvmtiHeapReferenceInfo*, jlong, jlong,
                                           jlong, jlong*, jlong*, jint, void* count) -> jint {
        if (kind == JVMTI_HEAP_REFERENCE_JNI_LOCAL) ++*static_cast<int*>(count);
        return 0; // roots only
    };
    int count = 0;
    if (jvmti->FollowReferences(0, nullptr, nullptr, &callbacks, &count) != JVMTI_ERROR_NONE) return -1;
    return count;
}

// Counts the live threads the VM knows, attached native ones included, or gives -1 on failure.
int countJavaThreads() {
    jvmtiEnv* jvmti = nullptr;
    if (jni::getJavaVM()->GetEnv(reinterpret_cast<void**>(&jvmti), JVMTI_VERSION_1_2) != JNI_OK) return -1;
    jint count = 0;
    jthread* threads = nullptr;
    if (jvmti->GetAllThreads(&count, &threads) != JVMTI_ERROR_NONE) return -1;
    JNIEnv* env = jni::getEnv();
    // GetAllThreads creates one local reference per thread. They are dropped here because a native
    // thread has no returning Java frame that would free them; the array itself belongs to JVMTI
    // and needs Deallocate.
    for (jint i = 0; i < count; ++i) env->DeleteLocalRef(threads[i]);
    jvmti->Deallocate(reinterpret_cast<unsigned char*>(threads));
    return count;
}

class JniBridge : public ::testing::Test {
protected:
    // State from the previous test is dropped before the first pump, so kStart becomes time zero
    // for delays. AdsRepliesFollowTheirDelays also calls this directly to restart between its
    // cases.
    void SetUp() override {
        java_side::reset();
        g_replies.clear();
        pump(kStart); // the stand-in's clock starts here
    }
    // A Java exception still pending here would disturb the JNI calls of the next test, so it is
    // reported against the test that left it.
    void TearDown() override {
        JNIEnv* env = jni::getEnv();
        ASSERT_NE(env, nullptr);
        EXPECT_FALSE(env->ExceptionCheck());
    }

    // Base time in milliseconds; tests pump at kStart plus an offset, so only the offset matters
    // when reading them.
    static constexpr long kStart = 1'000'000;
};

// A record reads kind, action, value, text. A request without a value shows 0, and the two strings
// of logFacebookEvent are joined by a comma.
TEST_F(JniBridge, OneWayRequestsAreRecordedAndAnswerNothing) {
    sendVoid(12, "5,-2,-1,0,0,unit,0,0");
    jni::callStaticVoidMethod("com/orvane/AppActivity", "logFacebookEvent", "(Ljava/lang/String;Ljava/lang/String;)V",
                              "levelEnd", "score=3");
    ASSERT_EQ(recordedCount(), 2);
    EXPECT_EQ(recordedAt(0), "void 12 0 5,-2,-1,0,0,unit,0,0");
    EXPECT_EQ(recordedAt(1), "facebook 0 0 levelEnd,score=3");
    EXPECT_EQ(pump(kStart + 10'000), 0);
    EXPECT_TRUE(g_replies.empty());
}

// An action without an entry answers with an empty string until a "ret.<action>" property is set.
// The last query is the fourth request, hence record index 3.
TEST_F(JniBridge, QueriesAnswerFromThePropertiesTable) {
    EXPECT_EQ(query(33), "Desktop");
    EXPECT_EQ(query(64), "Y");
    EXPECT_EQ(query(4242), "");
    setProperty("ret.4242", "set by the test");
    EXPECT_EQ(query(4242, "arg"), "set by the test");
    EXPECT_EQ(recordedAt(3), "retstring 4242 0 arg");
}

// The default delay is 100 ms and the bound is inclusive: a pump at 99 delivers nothing, one at
// 100 delivers the reply. The return value of pump is the number of replies delivered.
TEST_F(JniBridge, CallbackRequestIsAnsweredOnlyByThePumpAfterItsDelay) {
    sendWithCallback(3, 7, "Title|Really?");
    EXPECT_TRUE(g_replies.empty()); // never inside the request
    EXPECT_EQ(pump(kStart + 99), 0);
    EXPECT_TRUE(g_replies.empty());
    EXPECT_EQ(pump(kStart + 100), 1);
    ASSERT_EQ(g_replies.size(), 1u);
    EXPECT_EQ(g_replies[0].value, 7);
    EXPECT_EQ(g_replies[0].text, "1");
    EXPECT_EQ(g_replies[0].action, 3);
    EXPECT_TRUE(g_replies[0].onMainThread);
    EXPECT_EQ(recordedAt(0), "callback 3 7 Title|Really?");
}

TEST_F(JniBridge, SettingsFileAndLogFile) {
    TempDir dir;
    ASSERT_FALSE(dir.path().empty());
    // The file replaces the "Desktop" answer of action 33 and shortens the callback delay from 100
    // to 40 ms, which the pump below relies on.
    const std::string settings = dir.write("java.properties", "ret.33=Phone\ndelay.callback=40\n");
    const std::string logFile = dir.path() + "java.log";
    const char* const setter = "(Ljava/lang/String;)Z";
    EXPECT_TRUE(jni::callStaticBooleanMethod(kHost, "loadProperties", setter, settings));
    // A failed load returns false and keeps the settings already loaded, as the later "Phone"
    // answer shows.
    EXPECT_FALSE(jni::callStaticBooleanMethod(kHost, "loadProperties", setter, dir.path() + "missing"));
    ASSERT_TRUE(jni::callStaticBooleanMethod(kHost, "setLogFile", setter, logFile));
    EXPECT_EQ(query(33), "Phone");
    sendWithCallback(950, 2, "ping");
    pump(kStart + 40);
    java_side::reset(); // closes the log
    // The empty query argument and the empty reply text each leave a space before the line break.
    // The host calls that load the settings and set the log do not appear.
    EXPECT_EQ(readWholeFile(logFile), "request retstring 33 0 \nrequest callback 950 2 ping\nreply 950 2 \n");
}

// Does by hand what callStaticStringMethod does in one call. On success the caller owns the class
// reference in info, so it is deleted along with the argument and the result.
TEST_F(JniBridge, RawMethodInfoCallsLikeTheBridge) {
    jni::MethodInfo info;
    ASSERT_TRUE(
        jni::getStaticMethodInfo(info, kBridge, "cpp_action_retstring", "(ILjava/lang/String;)Ljava/lang/String;"));
    jstring arg = jni::stringToJstring(info.env, "x");
    auto result = static_cast<jstring>(info.env->CallStaticObjectMethod(info.classID, info.methodID, 107, arg));
    // The exception check comes before the result is used, since a result is meaningless while an
    // exception is pending.
    EXPECT_FALSE(jni::checkException(info.env, "test"));
    EXPECT_EQ(jni::jstringToString(info.env, result), "Desktop");
    info.env->DeleteLocalRef(result);
    info.env->DeleteLocalRef(arg);
    info.env->DeleteLocalRef(info.classID);
}

struct AdsCase {
    const char* name;
    int request;
    bool fail;
    std::vector<std::pair<long, int>> replies; // (ms after the request, reply action)
};

TEST_F(JniBridge, AdsRepliesFollowTheirDelays) {
    const AdsCase cases[] = {
        {"interstitial", 31, false, {{200, 119}, {1500, 120}}},
        {"full-screen ad", 42, false, {{200, 119}, {1500, 120}}},
        {"failing interstitial", 31, true, {{200, 121}}},
        {"rewarded video", 51, false, {{200, 54}, {1400, 53}, {1500, 55}}},
        {"failing rewarded video", 51, true, {}},
    };
    for (const AdsCase& c : cases) {
        // Each case needs fresh records, properties and clock; otherwise "ads.fail" from a failing
        // case would carry over into the next one.
        SetUp();
        if (c.fail) setProperty("ads.fail", "1");
        sendVoid(c.request, "1");
        std::vector<std::pair<long, int>> seen;
        // The 50 ms step divides every expected delay, so a reply is seen at exactly its own time.
        // Running on to 3000 also catches surplus replies after the last expected one at 1500.
        for (long t = 0; t <= 3000; t += 50) {
            size_t before = g_replies.size();
            pump(kStart + t);
            for (size_t i = before; i < g_replies.size(); ++i) seen.emplace_back(t, g_replies[i].action);
        }
        EXPECT_EQ(seen, c.replies) << c.name;
        EXPECT_EQ(query(118), c.fail ? "0" : "1") << c.name;
    }
}

// A failed lookup leaves a Java error pending, and further JNI lookups are not allowed until it is
// cleared. The second lookup therefore depends on the first having cleaned up.
TEST_F(JniBridge, MissingMethodOrClassIsLoggedAndLeavesNoPendingException) {
    engine::LogCapture capture;
    jni::MethodInfo info;
    EXPECT_FALSE(jni::getStaticMethodInfo(info, kBridge, "cpp_missing", "(I)V"));
    EXPECT_EQ(info.env, nullptr);
    EXPECT_TRUE(capture.contains("NoSuchMethodError"));
    EXPECT_FALSE(jni::getStaticMethodInfo(info, "yk/utils/Missing", "f", "()V"));
    EXPECT_TRUE(capture.contains("NoClassDefFoundError"));
    // The method name exists, but JNI matches name and descriptor together, so the missing string
    // parameter makes the lookup fail and the answer is empty.
    EXPECT_EQ(jni::callStaticStringMethod(kBridge, "cpp_action_retstring", "(I)Ljava/lang/String;", 33), "");
    EXPECT_FALSE(jni::getEnv()->ExceptionCheck());
}

TEST_F(JniBridge, ExceptionThrownByJavaIsLoggedAndCleared) {
    engine::LogCapture capture;
    // parseInt throws, so there is no Java result and the call gives 0 instead.
    EXPECT_EQ(jni::callStaticIntMethod("java/lang/Integer", "parseInt", "(Ljava/lang/String;)I", "not a number"), 0);
    EXPECT_TRUE(capture.contains("NumberFormatException"));
    EXPECT_FALSE(jni::getEnv()->ExceptionCheck());
}

// JNI's own UTF functions use modified UTF-8, which writes such a character as two three-byte
// surrogates. Standard four-byte text therefore needs a conversion through UTF-16 in both
// directions.
TEST_F(JniBridge, FourByteCharactersSurviveEveryDirection) {
    const std::string text =
        "a\xF0\x9F\x98\x80\xE4\xB8\xAD"
        "b"; // a, U+1F600, U+4E2D, b
    JNIEnv* env = jni::getEnv();
    jni::LocalRef<jstring> java(env, jni::stringToJstring(env, text));
    EXPECT_EQ(env->GetStringLength(java.get()), 5); // the emoji is a surrogate pair
    EXPECT_EQ(jni::jstringToString(env, java.get()), text);
    EXPECT_EQ(jni::jstringToString(env, nullptr), "");

    setProperty("ret.900", text);
    EXPECT_EQ(query(900, text), text);
    EXPECT_EQ(recordedAt(0), "retstring 900 0 " + text);

    setProperty("reply.950", text);
    sendWithCallback(950, 1, text);
    pump(kStart + 1000);
    ASSERT_EQ(g_replies.size(), 1u);
    EXPECT_EQ(g_replies[0].text, text);
}

TEST_F(JniBridge, LocalRefsStayFlatOverManyCalls) {
    int before = countLocalRefs();
    ASSERT_GE(before, 0);
    { // the count sees references that are still held
        JNIEnv* env = jni::getEnv();
        jni::LocalRef<jstring> a(env, jni::stringToJstring(env, "a"));
        jni::LocalRef<jstring> b(env, jni::stringToJstring(env, "b"));
        // Two held references must raise the count by exactly two; this proves the counter works
        // before the loop relies on it.
        ASSERT_EQ(countLocalRefs(), before + 2);
    }
    // A single reference leaked per round would add 10,000, far beyond the tolerance of two
    // checked at the end.
    for (int i = 0; i < 10'000; ++i) {
        sendVoid(14, "");
        sendWithCallback(950, i, "x");
        query(33);
    }
    pump(kStart + 1000);
    EXPECT_EQ(g_replies.size(), 10'000u);
    EXPECT_LE(countLocalRefs(), before + 2);
}

// A JNIEnv belongs to one thread, so the worker must get a different one. The thread count is
// compared after join, when the worker has ended and must have been detached.
TEST_F(JniBridge, OtherThreadsAttachAndDetach) {
    int threadsBefore = countJavaThreads();
    std::string answer;
    JNIEnv* workerEnv = nullptr;
    std::thread worker([&] {
        workerEnv = jni::getEnv();
        answer = query(33);
    });
    worker.join();
    EXPECT_NE(workerEnv, nullptr);
    EXPECT_NE(workerEnv, jni::getEnv());
    EXPECT_EQ(answer, "Desktop");
    EXPECT_EQ(countJavaThreads(), threadsBefore);
}

TEST_F(JniBridge, WithoutVmEverythingAnswersEmpty) {
    JavaVM* vm = jni::getJavaVM();
    // The checks up to the restore are EXPECT, not ASSERT: an early return would leave the VM
    // unset, and TearDown and the following tests need it.
    jni::setJavaVM(nullptr);
    jni::MethodInfo info;
    EXPECT_EQ(jni::getEnv(), nullptr);
    EXPECT_FALSE(jni::getStaticMethodInfo(info, kBridge, "cpp_actionvoid", "(ILjava/lang/String;)V"));
    EXPECT_EQ(query(33), "");
    sendVoid(12, "dropped");
    EXPECT_FALSE(jni::cacheClasses({kBridge}));
    jni::setJavaVM(vm);
    EXPECT_EQ(recordedCount(), 0);
}

// The process already holds the VM started by JvmEnvironment, so a second creation must return
// false and log the reason.
TEST_F(JniBridge, SecondVmIsRefused) {
    engine::LogCapture capture;
    EXPECT_FALSE(jni::createJavaVM(YK_HOST_JAR));
    EXPECT_TRUE(capture.contains("already"));
}

} // namespace
