/*
 * Checks timed volume fades on single tracks. Each fade is a task that advances only when the test
 * calls frame(), and it is known by the key returned when it was started. The cases follow a fade
 * from its delay through its steps to the optional stop and the completion callback, and also
 * cover breaking it off and fading the background music.
 */
#include "SoundFixture.h"

namespace {

using engine::AudioEngine;

class Fades : public SoundFixture {
protected:
    void SetUp() override {
        // An override replaces the base SetUp, so it has to be called explicitly, before the sound
        // files are asked for.
        SoundFixture::SetUp();
        YKUtils::addEffect(soundFile("click.mp3"));
        music = soundFile("theme.mp3");
    }
    std::string music;
};

int keyNumber(const std::string& key) {
    EXPECT_EQ(key.rfind("_effectTimer", 0), 0u) << key;
    // The prefix is 12 characters long, so the number starts at index 12.
    return std::stoi(key.substr(12));
}

TEST_F(Fades, MovesLinearlyFromTheCurrentVolumeThenStopsAndCompletes) {
    const int id = YKUtils::playEffect("click", true, 0.8f);
    AudioEngine::setAllVolumeValue(0.5f);
    int completed = 0;
    // The fade goes from 0.8 to 0 in one second, so each quarter second takes off 0.2. The first
    // frame only reads the starting volume, which is why the target is reached on the fifth frame
    // and not the fourth.
    YKUtils::setEffectVolumeFadeTo(id, 1.0f, 0.0f, 0.0f, true, [&] { ++completed; });
    const float expected[] = {0.8f, 0.6f, 0.4f, 0.2f}; // own volumes, first run reads the start
    for (float own : expected) {
        frame(0.25f);
        EXPECT_FLOAT_EQ(AudioEngine::getVolume(id), own);
        EXPECT_FLOAT_EQ(heard(id), own * 0.5f); // under the global factor
    }
    EXPECT_EQ(completed, 0);
    frame(0.25f);
    EXPECT_EQ(AudioEngine::getState(id), AudioEngine::ERROR);
    EXPECT_EQ(completed, 1);
    frame(0.25f);
    EXPECT_EQ(completed, 1); // the task is gone
}

TEST_F(Fades, ZeroDurationJumpsToTheTargetOnTheFirstRun) {
    const int id = YKUtils::playEffect("click", true, 1.0f);
    int completed = 0;
    YKUtils::setEffectVolumeFadeTo(id, 0.0f, 0.3f, 0.0f, false, [&] { ++completed; });
    // Nothing changes during the call itself, since even a jump waits for the next frame.
    EXPECT_EQ(AudioEngine::getVolume(id), 1.0f);
    frame(0.1f);
    EXPECT_FLOAT_EQ(AudioEngine::getVolume(id), 0.3f);
    EXPECT_EQ(AudioEngine::getState(id), AudioEngine::PLAYING);
    EXPECT_EQ(completed, 1);
}

TEST_F(Fades, WaitsForItsDelay) {
    const int id = YKUtils::playEffect("click", true, 1.0f);
    YKUtils::setEffectVolumeFadeTo(id, 0.0f, 0.2f, 0.5f, false, nullptr);
    frame(0.25f);
    EXPECT_EQ(AudioEngine::getVolume(id), 1.0f);
    // The two frames together reach the delay of 0.5 s, and the zero duration then jumps to the
    // target at once.
    frame(0.25f);
    EXPECT_FLOAT_EQ(AudioEngine::getVolume(id), 0.2f);
}

TEST_F(Fades, BreakingLeavesTheVolumeAndSkipsTheCompletion) {
    const int id = YKUtils::playEffect("click", true, 1.0f);
    bool completed = false;
    const std::string key = YKUtils::stopEffectFadeOut(id, 1.0f, 0.0f, [&] { completed = true; });
    frame(0.25f);
    frame(0.25f);
    // The first frame read 1.0 and the second moved to 0.75. The eight frames after the break
    // cover two seconds, longer than the whole fade, so a surviving task would show.
    YKUtils::breakEffectVolumeFade(key);
    for (int i = 0; i < 8; ++i) {
        frame(0.25f);
    }
    EXPECT_FLOAT_EQ(AudioEngine::getVolume(id), 0.75f);
    EXPECT_EQ(AudioEngine::getState(id), AudioEngine::PLAYING);
    EXPECT_FALSE(completed);
}

TEST_F(Fades, KeysAreNumberedOneAfterAnother) {
    // A key is handed out even for track -1, and both functions draw from the same counter.
    const int first = keyNumber(YKUtils::setEffectVolumeFadeTo(-1, 1.0f, 0.0f, 0.0f, false, nullptr));
    const int second = keyNumber(YKUtils::stopEffectFadeOut(-1, 1.0f, 0.0f, nullptr));
    // Only a lower bound is checked, because earlier tests in the same process may have used up
    // numbers.
    EXPECT_GE(first, 1);
    EXPECT_EQ(second, first + 1);
}

TEST_F(Fades, FadingTheMusicOutLeavesNoMusic) {
    const int theme = YKUtils::playBackgroundMusic(music, 0.8f);
    YKUtils::stopEffectFadeOut(theme, 0.5f, 0.0f, nullptr);
    for (int i = 0; i < 4; ++i) {
        frame(0.25f);
    }
    EXPECT_EQ(AudioEngine::getState(theme), AudioEngine::ERROR);
    EXPECT_EQ(YKUtils::getBackgroundMusicId(), -1);
    EXPECT_EQ(YKUtils::getBackgroundMusicVolume(), 0.0f);
    EXPECT_EQ(YKUtils::playBackgroundMusic(music, 0.8f) != theme, true); // not "already playing"
}

TEST_F(Fades, AFadeOfNoTrackLeavesTheMusicAlone) {
    // With no music the music id is -1 as well; that is not the music.
    YKUtils::setBackgroundMusicVolume(0.7f);
    // With no duration a fade wrongly matched to the music would set its volume to 0 in the very
    // next frame.
    YKUtils::stopEffectFadeOut(-1, 0.0f, 0.0f, nullptr);
    frame(0.1f);
    EXPECT_EQ(YKUtils::getBackgroundMusicVolume(), 0.7f);
}

TEST_F(Fades, TheCompletionMayStartAnotherFade) {
    const int id = YKUtils::playEffect("click", true, 1.0f);
    // The second fade is added while the first is finishing and must wait for the next frame, so
    // 0.5 is still seen before 0.1.
    YKUtils::setEffectVolumeFadeTo(id, 0.0f, 0.5f, 0.0f, false,
                                   [id] { YKUtils::setEffectVolumeFadeTo(id, 0.0f, 0.1f, 0.0f, false, nullptr); });
    frame(0.1f);
    EXPECT_FLOAT_EQ(AudioEngine::getVolume(id), 0.5f);
    frame(0.1f);
    EXPECT_FLOAT_EQ(AudioEngine::getVolume(id), 0.1f);
}

} // namespace
