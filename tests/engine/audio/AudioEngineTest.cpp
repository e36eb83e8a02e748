/*
 * Drives the static AudioEngine over two backends: a recording one, whose log, effective volumes
 * and hand-called finish() show what reaches a backend, and the null one, where Director steps end
 * the tracks. Engine state outlives a test, so the fixture ends the engine before it installs a
 * fresh backend and once more afterwards. Tests start tracks by path, keep the ids they get, and
 * compare the engine's answers with what the backend holds for the same id.
 */
#include "engine/audio/AudioEngine.h"

#include <gtest/gtest.h>

#include "AudioTestFiles.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"

namespace {

using engine::AudioEngine;
using engine::RecordingAudioBackend;

// Advances the shared Director by one frame of 1/60 second. Preload answers and the ends of
// null-backend tracks arrive only through such a step.
void tick() { engine::Director::getInstance()->step(1.0f / 60); }

class AudioEngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto backend = std::make_unique<RecordingAudioBackend>();
        // The engine takes ownership below, so the plain pointer has to be fetched before the
        // move, which leaves backend null.
        _backend = backend.get();
        // Drops the tracks of earlier tests and starts the ids again at 1.
        AudioEngine::end();
        AudioEngine::setBackend(std::move(backend));
        // One byte will do: the recording backend needs a file that exists, not one that decodes.
        _click = _files.write("click.wav", "x");
        _pop = _files.write("pop.wav", "x");
        _music = _files.write("music.mp3", "x");
    }
    void TearDown() override { AudioEngine::end(); }

    // Destroyed with the fixture, after TearDown has ended the engine, so the files exist as long
    // as tracks may use them.
    AudioTestFiles _files;
    // Observes the backend the engine owns; never deleted here.
    RecordingAudioBackend* _backend = nullptr;
    std::string _click, _pop, _music;
};

// Only tracks that start use up an id: the two failed plays take none, so the next track gets 2.
// After end() the count begins at 1 again.
TEST_F(AudioEngineTest, IdsStartAtOneAndMissingFilesGiveMinusOne) {
    engine::LogCapture capture;
    EXPECT_EQ(AudioEngine::play2d(_click), 1);
    EXPECT_EQ(AudioEngine::play2d(_files.missing("none.wav")), AudioEngine::INVALID_AUDIO_ID);
    EXPECT_EQ(AudioEngine::play2d(""), AudioEngine::INVALID_AUDIO_ID);
    EXPECT_TRUE(capture.contains("none.wav"));
    AudioEngine::setAllVolumeValue(0);
    EXPECT_EQ(AudioEngine::play2d(_music, true), 2); // silent, but a track all the same
    EXPECT_EQ(_backend->effectiveVolume(2), 0.0f);
    AudioEngine::end();
    EXPECT_EQ(AudioEngine::play2d(_click), 1);
}

TEST_F(AudioEngineTest, StatesFollowTheTrack) {
    int id = AudioEngine::play2d(_click, false, 0.5f);
    EXPECT_EQ(AudioEngine::getState(id), AudioEngine::PLAYING);
    AudioEngine::pause(id);
    EXPECT_EQ(AudioEngine::getState(id), AudioEngine::PAUSED);
    EXPECT_TRUE(_backend->isPaused(id));
    AudioEngine::resume(id);
    EXPECT_EQ(AudioEngine::getState(id), AudioEngine::PLAYING);
    // A stopped track is forgotten, so its id then reads like 999, which was never given out:
    // state ERROR and volume 0.
    AudioEngine::stop(id);
    EXPECT_EQ(AudioEngine::getState(id), AudioEngine::ERROR);
    EXPECT_EQ(AudioEngine::getState(999), AudioEngine::ERROR);
    EXPECT_EQ(AudioEngine::getState(-1), AudioEngine::ERROR);
    EXPECT_EQ(AudioEngine::getVolume(id), 0.0f); // gone
}

TEST_F(AudioEngineTest, FinishedTrackCallsBackOnceAndReadsMinusOne) {
    int ended = AudioEngine::play2d(_click);
    int stopped = AudioEngine::play2d(_pop);
    std::vector<std::pair<int, std::string>> calls;
    // One recorder serves both tracks, so the stored id and path tell which of them reported its
    // end.
    auto record = [&](int id, const std::string& path) { calls.emplace_back(id, path); };
    AudioEngine::setFinishCallback(ended, record);
    AudioEngine::setFinishCallback(stopped, record);
    AudioEngine::stop(stopped); // stopping is not finishing
    _backend->finish(ended);
    // The track is already gone by now, so this second finish must not reach the callback.
    _backend->finish(ended);
    EXPECT_EQ(AudioEngine::getState(ended), AudioEngine::ERROR);
    // An ASSERT, because calls[0] may only be read once an entry is known to exist.
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0], std::make_pair(ended, _click));
}

// One row of the volume table. The effective volume is own times factor, both clamped to 0..1, or
// the clamped own volume alone when ignoreGlobal is set. For example 0.8 at factor 0.5 gives 0.4,
// while a factor of 3 counts as 1 and leaves 0.5 as it is.
struct VolumeCase {
    const char* name;
    float factor;
    float own;
    bool ignoreGlobal;
    float effective;
};

TEST_F(AudioEngineTest, GlobalFactorScalesUnlessIgnored) {
    const VolumeCase cases[] = {
        {"full factor", 1.0f, 0.8f, false, 0.8f},
        {"half factor", 0.5f, 0.8f, false, 0.4f},
        {"ignored factor", 0.5f, 0.8f, true, 0.8f},
        {"muted", 0.0f, 1.0f, false, 0.0f},
        {"factor above one is clamped", 3.0f, 0.5f, false, 0.5f},
        {"volume above one is clamped", 1.0f, 2.0f, false, 1.0f},
        {"negative volume is clamped", 1.0f, -1.0f, false, 0.0f},
    };
    for (const VolumeCase& c : cases) {
        // Has to come before play2d, since this call leaves tracks that already play untouched,
        // among them those of earlier rows.
        AudioEngine::setAllVolumeValue(c.factor);
        int id = AudioEngine::play2d(_click, false, c.own, c.ignoreGlobal);
        EXPECT_FLOAT_EQ(_backend->effectiveVolume(id), c.effective) << c.name << " (play)";
        // Silences the track first, so that a non-zero result below can only come from the second
        // setVolume and not from play2d.
        AudioEngine::setVolume(id, 0.0f);
        AudioEngine::setVolume(id, c.own, c.ignoreGlobal);
        EXPECT_FLOAT_EQ(_backend->effectiveVolume(id), c.effective) << c.name << " (setVolume)";
        // The engine reports the track's own volume without the factor: the half factor row reads
        // 0.8 here while the backend plays 0.4.
        EXPECT_FLOAT_EQ(AudioEngine::getVolume(id), std::clamp(c.own, 0.0f, 1.0f)) << c.name << " (own)";
    }
}

TEST_F(AudioEngineTest, SetAllVolumeReappliesToAllButOne) {
    // Starts outside the global factor, but that lasts only until a setAllVolume that does not
    // except it.
    int music = AudioEngine::play2d(_music, true, 0.6f, true);
    int a = AudioEngine::play2d(_click, false, 0.5f);
    int b = AudioEngine::play2d(_pop, false, 1.0f);

    AudioEngine::setAllVolume(0.0f, music);
    EXPECT_FLOAT_EQ(AudioEngine::getAllVolume(), 0.0f);
    EXPECT_FLOAT_EQ(_backend->effectiveVolume(music), 0.6f);
    EXPECT_FLOAT_EQ(_backend->effectiveVolume(a), 0.0f);
    EXPECT_FLOAT_EQ(_backend->effectiveVolume(b), 0.0f);
    EXPECT_FLOAT_EQ(AudioEngine::getVolume(a), 0.5f); // own volume kept

    AudioEngine::setAllVolume(0.5f); // -1 excepts nothing, the music included
    // The factor now applies to the music as well: 0.6 * 0.5 = 0.3. The others come back from
    // silence because their own volumes were kept: 0.5 * 0.5 = 0.25 and 1.0 * 0.5 = 0.5.
    EXPECT_FLOAT_EQ(_backend->effectiveVolume(music), 0.3f);
    EXPECT_FLOAT_EQ(_backend->effectiveVolume(a), 0.25f);
    EXPECT_FLOAT_EQ(_backend->effectiveVolume(b), 0.5f);

    AudioEngine::setAllVolumeValue(1.0f); // the factor only
    EXPECT_FLOAT_EQ(_backend->effectiveVolume(a), 0.25f);
    // A track started after the change takes the new factor, 0.5 * 1.0, while a still sounds at
    // 0.25.
    int c = AudioEngine::play2d(_click, false, 0.5f);
    EXPECT_FLOAT_EQ(_backend->effectiveVolume(c), 0.5f);
}

TEST_F(AudioEngineTest, AllExceptOperationsSpareTheirIds) {
    int music = AudioEngine::play2d(_music, true);
    int a = AudioEngine::play2d(_click);
    int b = AudioEngine::play2d(_pop);
    int c = AudioEngine::play2d(_pop);

    AudioEngine::pauseAllExcept(music);
    EXPECT_EQ(AudioEngine::getState(music), AudioEngine::PLAYING);
    EXPECT_EQ(AudioEngine::getState(a), AudioEngine::PAUSED);
    EXPECT_EQ(AudioEngine::getState(c), AudioEngine::PAUSED);
    // Now all four are paused, so the next call has to wake the music and leave a alone.
    AudioEngine::pause(music);
    AudioEngine::resumeAllExcept(a);
    EXPECT_EQ(AudioEngine::getState(music), AudioEngine::PLAYING);
    EXPECT_EQ(AudioEngine::getState(a), AudioEngine::PAUSED);
    EXPECT_EQ(AudioEngine::getState(b), AudioEngine::PLAYING);

    // Track a is still paused here, so stopping must cover paused tracks as well as playing ones.
    AudioEngine::stopAllExcept(std::vector<int>{music, b});
    // The vectors compare in order: music comes before b, as it was started first.
    EXPECT_EQ(AudioEngine::getPlayingIds(), (std::vector<int>{music, b}));
    AudioEngine::stopAllExcept(music);
    EXPECT_EQ(AudioEngine::getPlayingIds(), std::vector<int>{music});
    AudioEngine::pauseAll();
    EXPECT_EQ(AudioEngine::getState(music), AudioEngine::PAUSED);
    AudioEngine::resumeAll();
    EXPECT_EQ(AudioEngine::getState(music), AudioEngine::PLAYING);
    AudioEngine::stopAll();
    EXPECT_TRUE(AudioEngine::getPlayingIds().empty());
}

TEST_F(AudioEngineTest, UncacheStopsTheFilesTracks) {
    int a = AudioEngine::play2d(_click, true);
    int b = AudioEngine::play2d(_pop, true);
    AudioEngine::uncache(_click);
    EXPECT_EQ(AudioEngine::getState(a), AudioEngine::ERROR);
    EXPECT_EQ(AudioEngine::getState(b), AudioEngine::PLAYING);
    // The uncache is the last operation logged, so whatever ends the track has to reach the
    // backend before it.
    EXPECT_EQ(_backend->ops().back().op, "uncache");
    EXPECT_EQ(_backend->ops().back().path, _click);
    AudioEngine::uncacheAll();
    EXPECT_EQ(AudioEngine::getState(b), AudioEngine::ERROR);
}

TEST_F(AudioEngineTest, PreloadAnswersAtTheNextTick) {
    std::vector<bool> answers;
    AudioEngine::preload(_click, [&](bool ok) { answers.push_back(ok); });
    AudioEngine::preload(_files.missing("gone.wav"), [&](bool ok) { answers.push_back(ok); });
    // Even the missing file gives no answer inside preload(). Both answers wait for the tick and
    // then come in the order of the requests.
    EXPECT_TRUE(answers.empty());
    tick();
    EXPECT_EQ(answers, (std::vector<bool>{true, false}));
    EXPECT_EQ(_backend->ops().front().op, "preload");
}

TEST_F(AudioEngineTest, BackendRecordsEveryCall) {
    AudioEngine::setAllVolumeValue(0.5f);
    int id = AudioEngine::play2d(_music, true, 0.8f);
    AudioEngine::pause(id);
    AudioEngine::stop(id);
    const auto& ops = _backend->ops();
    // Setting the factor while no track exists logs nothing, which leaves play, pause and stop.
    ASSERT_EQ(ops.size(), 3u);
    EXPECT_EQ(ops[0].op, "play");
    EXPECT_EQ(ops[0].path, _music);
    EXPECT_TRUE(ops[0].loop);
    // The backend receives the volume with the factor already applied: 0.8 * 0.5.
    EXPECT_FLOAT_EQ(ops[0].volume, 0.4f);
    EXPECT_EQ(ops[0].id, id);
    EXPECT_EQ(ops[1].op, "pause");
    EXPECT_EQ(ops[2].op, "stop");
}

TEST(NullAudioBackend, NonLoopEndsOneTickAfterItStarts) {
    AudioTestFiles files;
    std::string path = files.write("click.wav", "x");
    AudioEngine::end(); // the null backend
    int once = AudioEngine::play2d(path);
    int loop = AudioEngine::play2d(path, true);
    int paused = AudioEngine::play2d(path);
    // Paused before its first tick, so its end is put off until the tick after resume().
    AudioEngine::pause(paused);
    int finished = 0;
    AudioEngine::setFinishCallback(once, [&](int, const std::string&) { ++finished; });
    EXPECT_EQ(AudioEngine::getState(once), AudioEngine::PLAYING);
    tick();
    EXPECT_EQ(AudioEngine::getState(once), AudioEngine::ERROR);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(AudioEngine::getState(loop), AudioEngine::PLAYING);
    EXPECT_EQ(AudioEngine::getState(paused), AudioEngine::PAUSED);
    // A second tick shows that the pause really holds the track and does not just delay its end by
    // one frame.
    tick();
    EXPECT_EQ(AudioEngine::getState(paused), AudioEngine::PAUSED);
    AudioEngine::resume(paused);
    tick();
    EXPECT_EQ(AudioEngine::getState(paused), AudioEngine::ERROR);
    EXPECT_EQ(AudioEngine::getState(loop), AudioEngine::PLAYING);
    // Ends the looping track, which would otherwise play on into later tests.
    AudioEngine::end();
}

} // namespace
