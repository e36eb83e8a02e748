/*
 * Sets up the process-wide state the game relies on, such as settings, files, bridge, sound and
 * tracking, and resets it around each test. A global environment starts the JVM and installs the
 * audio recorder before the first test; the fixture renews the rest. Audio operations and bridge
 * requests are read from running logs, so the fixture keeps the positions from which soundOps and
 * takeRequests start.
 */
#include "tests/support/game/GameWorldTest.h"

#include "Classes/analytics/QuillwickHelper.h"
#include "Classes/app/Common.h"
#include "Classes/config/CommonTemplate.h"
#include "Classes/config/FontsTemplate.h"
#include "Classes/config/ItemTemplate.h"
#include "Classes/config/LevelHighTemplate.h"
#include "Classes/config/LevelTemplate.h"
#include "Classes/config/SoundTemplate.h"
#include "bridge/YKBridgeCallback.h"
#include "bridge/YKUtils.h"
#include "engine/audio/AudioEngine.h"
#include "engine/network/HttpClient.h"
#include "framework/base/YKBase.h"
#include "library/toolbar/KTToolbar.h"
#include "tests/support/EmptyTable.h"
#include "tests/support/JavaStandIn.h"

namespace {

// The sound layer keeps what it registered with the audio engine for the
// process's life, so one backend serves the whole binary.
engine::RecordingAudioBackend* g_audio = nullptr;

class GameWorldEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        ASSERT_TRUE(java_side::startJvm(reinterpret_cast<void*>(&Java_yk_utils_YKUtils_cppcallback)));
        engine::AudioEngine::end();
        auto backend = std::make_unique<engine::RecordingAudioBackend>();
        // Taken before the move, since the engine owns the backend afterwards; g_audio does not
        // keep it alive.
        g_audio = backend.get();
        engine::AudioEngine::setBackend(std::move(backend));
    }
    void TearDown() override {
        emptyTable<CommonTemplate>();
        emptyTable<SoundTemplate>();
        emptyTable<FontsTemplate>();
        emptyTable<ItemTemplate>();
        emptyTable<LevelTemplate>();
        emptyTable<LevelHighTemplate>();
    }
};
// Initialised before main runs the tests, which is early enough to register. GoogleTest owns the
// environment and deletes it.
const auto* const g_environment = ::testing::AddGlobalTestEnvironment(new GameWorldEnvironment);

} // namespace

void GameWorldTest::SetUp() {
    ClockedSceneTest::SetUp();
    YKBase::globalMovingTouchId = -1;
    settings = std::make_unique<GameSettingsScope>("en_US.UTF-8");
    // A failure leaves SetUp at once. GoogleTest then skips the test body but still runs TearDown,
    // so that must cope with files being null.
    ASSERT_TRUE(settings->ready());
    files = std::make_unique<GameFilesScope>();
    java_side::reset();
    YKUtils::start();
    YKUtils::resetSoundState();
    KTToolbar::setBackKeyEnabled(true);
    Common::sound.clearAllExcept(std::vector<std::string>{});
    // Read after the sounds are cleared, so operations caused by the clearing are not counted for
    // the test.
    opsAtStart = g_audio->ops().size();
    QuillwickHelper::overrideService("http://tracking.invalid", "0123456789abcdef");
    engine::network::HttpClient::getInstance()->setTransport(tracking);
    requestsTaken = java_side::recordedCount();
}

void GameWorldTest::TearDown() {
    ClockedSceneTest::TearDown();
    engine::Director::getInstance()->startAnimation();
    // The next test's getInstance() then starts from a new client, which gets that test's own
    // capture as transport.
    engine::network::HttpClient::destroyInstance();
    QuillwickHelper::overrideService("", "");
    YKUtils::resetSoundState();
    files.reset();
    settings.reset();
    YKBase::globalMovingTouchId = -1;
}

void GameWorldTest::afterClockMoved(int64_t frameMs) {
    if (!framesPumpJavaSide) return;
    // A running total, not a step: frames of 16 and 17 ms pump at 16 and then 33.
    javaMs += static_cast<long>(frameMs);
    java_side::pump(javaMs);
}

engine::RecordingAudioBackend* GameWorldTest::audio() { return g_audio; }

int GameWorldTest::soundOps(const std::string& op, const std::string& file) const {
    int n = 0;
    const auto& ops = g_audio->ops();
    for (size_t i = opsAtStart; i < ops.size(); ++i) {
        const std::string& path = ops[i].path;
        // Matches the end of the path: for "sfx/New.mp3" and "New.mp3" the comparison starts at 11
        // - 7 = 4. The size check comes first so that the subtraction cannot wrap. "BrandNew.mp3"
        // matches as well.
        n += ops[i].op == op && path.size() >= file.size() &&
             path.compare(path.size() - file.size(), file.size(), file) == 0;
    }
    return n;
}

std::vector<std::string> GameWorldTest::takeRequests() {
    std::vector<std::string> requests;
    const int n = java_side::recordedCount();
    // Lines of other kinds are passed over for good, as the position moves past them too.
    for (; requestsTaken < n; ++requestsTaken) {
        const std::string line = java_side::recordedAt(requestsTaken);
        if (line.rfind("void ", 0) == 0) requests.push_back(line);
    }
    return requests;
}
