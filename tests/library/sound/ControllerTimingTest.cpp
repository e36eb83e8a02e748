/*
 * Checks how a key's record changes as time passes. A play stores its state, delay and remaining
 * time in conParams, and each frame call steps the director, whose scheduler runs the controller's
 * tick to count them down. Tests step by hand and read the record and the engine's state for the
 * sound id in between, so the countdowns depend on the steps given and not on real time. Further
 * tests cover keys that block each other, fades that outlive the controller, and muting.
 */
#include "ControllerFixture.h"

namespace {

using engine::AudioEngine;
using ControllerTiming = ControllerTest;

TEST_F(ControllerTiming, DelayedStartReturnsThePreviousIdAndStartsWhenCountedDown) {
    // The fourth to last arguments are loop, a null and volume; the third is the delay. No sound
    // has started yet, so there is no earlier id and the result is -1.
    EXPECT_EQ(sound.play("T:delayed", 0.0f, 0.4f, false, nullptr, 1.0f), -1);
    EXPECT_TRUE(sound.tickScheduled);
    frame(0.2f);
    EXPECT_EQ(countOps("play"), 0);
    EXPECT_EQ(sound.conParams["T:delayed"]->state, ConParam::kWaitingDelay);
    frame(0.2f); // exactly 0.4 s counted down
    ASSERT_EQ(countOps("play"), 1);
    const int first = sound.conParams["T:delayed"]->effectId;
    EXPECT_NE(first, -1);
    EXPECT_EQ(sound.conParams["T:delayed"]->state, ConParam::kDone);
    // The new sound starts later, in the tick, so this call can return no more than the id of the
    // one before.
    EXPECT_EQ(sound.play("T:delayed"), first); // the row's own 0.4 s delay
}

TEST_F(ControllerTiming, DelayedStartKeepsTheLoopAndVolumeOfItsPlay) {
    // The sound is started by the tick, long after play has returned, so loop and volume must be
    // kept on the record until then.
    sound.play("T:delayed", 0.0f, 0.2f, true, nullptr, 0.7f);
    frame(0.2f);
    const int id = sound.conParams["T:delayed"]->effectId;
    ASSERT_NE(id, -1);
    EXPECT_TRUE(AudioEngine::isLoop(id));
    EXPECT_FLOAT_EQ(audio->effectiveVolume(id), 0.7f);
}

TEST_F(ControllerTiming, TimedStopNeedsMoreThanTheDuration) {
    const int id = sound.play("T:timed");
    ASSERT_NE(id, -1);
    EXPECT_EQ(sound.conParams["T:timed"]->state, ConParam::kTimedStop);
    for (int i = 0; i < 4; ++i) {
        // Steps of 0.25 are exact in binary, so four of them bring 1.0 to exactly 0 and the sound
        // goes on; the fifth gives -0.25 and stops it. A delay, by contrast, ends at 0.
        frame(0.25f); // 1.0 s counted: a remaining 0 does not stop
    }
    EXPECT_EQ(AudioEngine::getState(id), AudioEngine::PLAYING);
    frame(0.25f);
    EXPECT_EQ(AudioEngine::getState(id), AudioEngine::ERROR);
    EXPECT_EQ(sound.conParams["T:timed"]->state, ConParam::kDone);
}

TEST_F(ControllerTiming, DelayedStartWithTimedStop) {
    // Duration 0.3, delay 0.2. The first frame uses up the delay and starts the sound without
    // counting its duration; the second leaves 0.1, the third -0.1, which stops it.
    sound.play("T:timed", 0.3f, 0.2f, false, nullptr, 0.5f);
    frame(0.2f);
    const int id = sound.conParams["T:timed"]->effectId;
    ASSERT_NE(id, -1);
    EXPECT_FLOAT_EQ(audio->effectiveVolume(id), 0.5f);
    EXPECT_EQ(sound.conParams["T:timed"]->state, ConParam::kTimedStop);
    frame(0.2f);
    EXPECT_EQ(AudioEngine::getState(id), AudioEngine::PLAYING);
    frame(0.2f);
    EXPECT_EQ(AudioEngine::getState(id), AudioEngine::ERROR);
}

TEST_F(ControllerTiming, TheTickIsScheduledOnceAndSkipsPausedRecords) {
    sound.play("T:order");
    sound.play("T:order");
    sound.play("T:delayed");
    sound.conParams["T:delayed"]->paused = true;
    frame(0.4f);
    EXPECT_EQ(sound.conParams["T:delayed"]->delay, 0.4f);
    sound.conParams["T:delayed"]->paused = false;
    frame(0.2f);
    // Three plays must not schedule three ticks: with even two per frame, 0.4 would already have
    // dropped to 0.
    EXPECT_FLOAT_EQ(sound.conParams["T:delayed"]->delay, 0.2f); // counted once per tick
}

TEST_F(ControllerTiming, ASelfExclusiveKeyWaitsForItsSoundToEnd) {
    const int id = sound.play("T:self");
    ASSERT_NE(id, -1);
    EXPECT_TRUE(AudioEngine::isLoop(id));
    EXPECT_FLOAT_EQ(audio->effectiveVolume(id), 0.5f);
    EXPECT_EQ(sound.play("T:self"), -1);
    YKUtils::pauseEffect(id);
    // A paused sound still counts as busy. This one loops and would not end by itself, so stop is
    // what frees the key.
    EXPECT_EQ(sound.play("T:self"), -1);
    sound.stop("T:self");
    EXPECT_EQ(AudioEngine::getState(id), AudioEngine::ERROR);
    EXPECT_NE(sound.play("T:self"), -1);
}

TEST_F(ControllerTiming, BusyExclusiveKeyBlocksBeforeAnythingIsRegistered) {
    sound.play("T:timed");
    EXPECT_EQ(sound.play("T:guarded"), -1);
    // The refusal comes before any setup, so it leaves no record, file count or effect index to
    // undo.
    EXPECT_EQ(sound.conParams.count("T:guarded"), 0u);
    EXPECT_EQ(sound.registeredFiles.count("sound/g.mp3"), 0u);
    EXPECT_EQ(YKUtils::getEffectIndexByKey("g"), -1);
    // A key only waiting for its delay does not block.
    sound.stop("T:timed");
    sound.play("T:delayed");
    EXPECT_NE(sound.play("T:guarded"), -1);
}

TEST_F(ControllerTiming, FadeWithStopAtEndStopsTheKeyThenCompletes) {
    const int id = sound.play("T:self");
    int completed = 0;
    sound.setVolumeFadeTo("T:self", 0.5f, 0.0f, 0.0f, true, [&] { ++completed; });
    sound.setVolumeFadeTo("T:none", 0.0f, 0.0f, 0.0f, true, [&] { ++completed; }); // fades id -1
    for (int i = 0; i < 3; ++i) {
        frame(0.25f);
    }
    // The key without a sound still gets its completion call, hence 2. The callbacks hold a
    // reference to the local counter, so the frames must run within this test.
    EXPECT_EQ(completed, 2);
    EXPECT_EQ(AudioEngine::getState(id), AudioEngine::ERROR);
    EXPECT_EQ(sound.conParams["T:self"]->state, ConParam::kDone);
}

TEST_F(ControllerTiming, AGoneControllerIsNeitherTickedNorStopped) {
    auto* gone = new Controller();
    gone->play("T:delayed");
    // The id is saved now because the controller may not be used after its release.
    const int id = gone->play("T:self");
    bool completed = false;
    gone->setVolumeFadeTo("T:self", 0.0f, 0.0f, 0.2f, true, [&] { completed = true; });
    gone->release();
    frame(0.2f);
    frame(0.2f);
    frame(0.2f);
    // The delayed start depended on the controller's tick and went with it, so the one play is
    // T:self. The fade runs apart from the controller and still finishes.
    EXPECT_EQ(countOps("play"), 1); // the delayed start never came
    EXPECT_TRUE(completed);
    EXPECT_EQ(AudioEngine::getState(id), AudioEngine::ERROR); // the fade still stopped the track
}

TEST_F(ControllerTiming, MutedEffectsPlaySilentlyThroughTheController) {
    YKUtils::setIsEffectMute(true);
    const int id = sound.play("T:order");
    ASSERT_NE(id, -1);
    // A muted play still starts and returns a real id, so unmuting brings the same sound to full
    // volume without a second play.
    EXPECT_EQ(audio->effectiveVolume(id), 0.0f);
    YKUtils::setIsEffectMute(false);
    EXPECT_EQ(audio->effectiveVolume(id), 1.0f);
}

} // namespace
