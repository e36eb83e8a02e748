/*
 * Simulates a process launch for tests and records what the game sends out. An environment starts
 * the JVM and installs the audio backend once for the binary; the fixture then resets the shared
 * state around each test. Time moves only through run() or direct clock changes, with run()
 * keeping the game's and the Java side's clocks in step. Requests are read through a cursor into
 * the Java side's record and plays from the backend's list, and both kinds of reading consume what
 * they return.
 */
#include "LifecycleFixture.h"

#include <algorithm>
#include <sstream>

#include "Classes/app/Common.h"
#include "Classes/config/ConfigLanguageSetting.h"
#include "Classes/app/GameScale.h"
#include "library/toolbar/KTToolbar.h"
#include "Classes/analytics/QuillwickHelper.h"
#include "bridge/YKBridgeCallback.h"
#include "bridge/YKUtils.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/network/HttpClient.h"
#include "tests/support/JavaStandIn.h"

namespace {

// One JVM with the stand-in Java side and a recording audio backend for the binary.
class LifecycleEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        ASSERT_TRUE(java_side::startJvm(reinterpret_cast<void*>(&Java_yk_utils_YKUtils_cppcallback)));
        engine::AudioEngine::end();
        auto backend = std::make_unique<engine::RecordingAudioBackend>();
        // The plain pointer is taken before the move; the audio engine owns the backend
        // afterwards.
        LifecycleFixture::audio = backend.get();
        engine::AudioEngine::setBackend(std::move(backend));
    }
};
// Registered during static initialisation, so it is in place before the tests run. gtest owns and
// deletes the object.
const auto* const g_environment = ::testing::AddGlobalTestEnvironment(new LifecycleEnvironment);

int actionOf(const std::string& line) {
    std::istringstream in(line);
    std::string transport;
    // Stays -1 for an empty line; "void 49 0 " gives 49.
    int action = -1;
    in >> transport >> action;
    return action;
}

} // namespace

void LifecycleFixture::SetUp() {
    // Clears what an earlier test may have left before the new files and the Java side are set up.
    newProcess();
    files = std::make_unique<GameFilesScope>();
    java_side::reset();
    QuillwickHelper::overrideService("http://tracking.invalid", "0123456789abcdef");
    QuillwickHelper::s_loginTime = 0;
    engine::network::HttpClient::getInstance()->setTransport(tracking);
    // The cursor starts at the current count, so anything recorded earlier is skipped.
    requestsTaken = java_side::recordedCount();
}

void LifecycleFixture::TearDown() {
    newProcess();
    view = nullptr;
    engine::network::HttpClient::destroyInstance();
    QuillwickHelper::overrideService("", "");
    ConfigLanguageSetting::release();
    files.reset();
    // The scales are globals set at launch; restoring 1 keeps one test's screen from affecting the
    // next.
    TO_SCALE_WIDTH = 1.0f;
    TO_SCALE_HEIGHT = 1.0f;
}

void LifecycleFixture::newProcess() {
    auto* director = engine::Director::getInstance();
    director->reset();
    // A test that ended in the background leaves the engine stopped.
    director->startAnimation();
    director->getEventDispatcher()->removeAllEventListeners();
    engine::AutoreleasePool::getInstance()->clear();
    YKUtils::resetBridgeState();
    YKUtils::resetSoundState();
    // The controller forgets its keys with the sound layer's registrations.
    Common::sound.clearAllExcept(std::vector<std::string>{});
    KTToolbar::setBackKeyEnabled(true);
}

void LifecycleFixture::makeView(float width, float height) {
    view = engine::GLView::createHeadless(engine::Size(width, height));
    engine::Director::getInstance()->setOpenGLView(view);
}

void LifecycleFixture::run(float seconds) {
    // Adding 0.5 rounds to the nearest frame, so a quotient just below 38 for 1.9 s is not cut to
    // 37.
    const int frames = static_cast<int>(seconds / 0.05f + 0.5f);
    for (int i = 0; i < frames; ++i) {
        // Both clocks move before the Java side is pumped and the director steps, so both work at
        // the same new time.
        clock.advance(50);
        javaMs += 50;
        java_side::pump(javaMs);
        engine::Director::getInstance()->step(0.05f);
    }
}

Lines LifecycleFixture::takePlays() {
    Lines plays;
    for (const auto& op : audio->ops()) {
        // A path without a slash is kept whole, since npos + 1 wraps to 0.
        if (op.op == "play") plays.push_back(op.path.substr(op.path.rfind('/') + 1));
    }
    audio->clearOps();
    return plays;
}

Lines LifecycleFixture::takeRequests(const std::vector<int>& actions) {
    Lines picked;
    // Takes all pending requests and drops those not listed, so actions to be checked together
    // must be named in one call.
    for (const std::string& line : takeAllRequests()) {
        if (std::find(actions.begin(), actions.end(), actionOf(line)) != actions.end()) picked.push_back(line);
    }
    return picked;
}

Lines LifecycleFixture::takeAllRequests() {
    Lines lines;
    const int n = java_side::recordedCount();
    for (; requestsTaken < n; ++requestsTaken) lines.push_back(java_side::recordedAt(requestsTaken));
    return lines;
}
