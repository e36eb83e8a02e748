/*
 * Checks how effects are played, muted, paused and stopped while background music may be running.
 * Music and effects are tracks of the same engine with ids of one kind, so many tests start a
 * theme to see that effect operations leave it alone. What is heard depends on a track's own
 * volume and on factors laid over it, and the tests read the two separately.
 */
#include "SoundFixture.h"

namespace {

using engine::AudioEngine;

class Effects : public SoundFixture {
protected:
    void SetUp() override {
        SoundFixture::SetUp();
        // Effects are played by file name without folder and extension, as "click" and "pop"
        // below. Two are registered, so index 2 is the first one out of range.
        YKUtils::addEffect(soundFile("click.mp3"));
        YKUtils::addEffect(soundFile("pop.mp3"));
        music = soundFile("theme.mp3");
    }
    std::string music;
};

TEST_F(Effects, PlayByKeyOrIndexUnderTheGlobalFactor) {
    AudioEngine::setAllVolumeValue(0.5f);
    const int id = YKUtils::playEffect("pop", true, 0.8f);
    ASSERT_NE(id, -1);
    EXPECT_TRUE(AudioEngine::isLoop(id));
    // 0.8 of its own times the factor 0.5 gives 0.4.
    EXPECT_FLOAT_EQ(heard(id), 0.4f);
    EXPECT_NE(YKUtils::playEffectByIndex(0, false, 1.0f), -1);
    for (int index : {-1, 2, 100}) {
        EXPECT_EQ(YKUtils::playEffectByIndex(index, false, 1.0f), -1) << index;
        EXPECT_EQ(YKUtils::playEffectForceByIndex(index, false, 1.0f), -1) << index;
    }
    EXPECT_EQ(YKUtils::playEffect("unknown", false, 1.0f), -1);
}

TEST_F(Effects, MutedEffectsPlaySilentlyAndForceAfterUnmuteIsAudible) {
    YKUtils::setIsEffectMute(true);
    // A muted effect still starts and gets a valid id. It is only inaudible, which lets unmuting
    // bring it back later.
    const int muted = YKUtils::playEffect("click", false, 1.0f);
    ASSERT_NE(muted, -1);
    EXPECT_EQ(heard(muted), 0.0f);
    EXPECT_EQ(heard(YKUtils::playEffectForce("pop", false, 1.0f)), 0.0f); // the factor stays 0
    YKUtils::setIsEffectMute(false);
    EXPECT_EQ(heard(YKUtils::playEffectForce("click", false, 0.9f)), 0.9f);
    EXPECT_EQ(heard(muted), 1.0f); // unmuting brought the earlier track back
}

TEST_F(Effects, EffectMuteSparesTheMusicAndSurvivesARelaunch) {
    const int theme = YKUtils::playBackgroundMusic(music, 0.6f);
    const int click = YKUtils::playEffect("click", true, 1.0f);
    YKUtils::setIsEffectMute(true);
    EXPECT_EQ(heard(click), 0.0f);
    EXPECT_EQ(heard(theme), 0.6f);
    relaunch();
    // The default of -5 tells a missing entry apart from a stored 0 or 1.
    EXPECT_EQ(engine::KeyValueStore::getInstance()->getIntegerForKey("isEffectMute", -5), 1);
    EXPECT_TRUE(YKUtils::getIsEffectMute());
    YKUtils::setIsEffectMute(false);
    // The second relaunch shows that unmuting is stored as well, not just muting.
    relaunch();
    EXPECT_FALSE(YKUtils::getIsEffectMute());
}

TEST_F(Effects, GameSoundPauseAndResumeFollowTheMutes) {
    struct Case {
        bool musicMute, effectMute;
        float musicAfter, effectAfter;
    };
    const Case cases[] = {
        {false, false, 0.6f, 0.8f},
        {true, false, 0.0f, 0.8f}, // the muted music stays silent
        {false, true, 0.6f, 0.0f},
        {true, true, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        // Each case starts from a cleared sound state, so the effect has to be registered again.
        // The engine's overall volume is set back to 1 too, as the case before may have left it
        // lowered.
        YKUtils::resetSoundState();
        YKUtils::addEffect(soundFile("click.mp3"));
        AudioEngine::setAllVolume(1.0f);
        YKUtils::setIsBGMusicMute(c.musicMute);
        YKUtils::setIsEffectMute(c.effectMute);
        const int theme = YKUtils::playBackgroundMusic(music, 0.6f);
        const int effect = YKUtils::playEffectForce("click", true, 0.8f);
        YKUtils::pauseGameSound();
        EXPECT_EQ(heard(theme), 0.0f);
        EXPECT_EQ(heard(effect), 0.0f);
        // Pausing works on the factor and not on the track's own volume, so resuming has a value
        // to return to.
        EXPECT_EQ(AudioEngine::getVolume(effect), 0.8f); // own volume kept
        YKUtils::resumeGameSound();
        // Resuming restores a side only if it is not muted. The message prints the two flags as
        // digits, 10 meaning that only the music is muted.
        EXPECT_EQ(heard(theme), c.musicAfter) << c.musicMute << c.effectMute;
        EXPECT_EQ(heard(effect), c.effectAfter) << c.musicMute << c.effectMute;
        YKUtils::stopAllEffect();
    }
}

TEST_F(Effects, AllEffectOperationsSpareTheMusic) {
    const int theme = YKUtils::playBackgroundMusic(music, 1.0f);
    const int a = YKUtils::playEffect("click", true, 1.0f);
    const int b = YKUtils::playEffect("pop", true, 1.0f);
    YKUtils::pauseAllEffect();
    EXPECT_TRUE(YKUtils::isEffectPaused(a));
    EXPECT_TRUE(YKUtils::isEffectPaused(b));
    // The state queries take any track id, so they can be asked about the music as well.
    EXPECT_TRUE(YKUtils::isEffectPlaying(theme));
    YKUtils::resumeAllEffect();
    EXPECT_TRUE(YKUtils::isEffectPlaying(a));
    YKUtils::pauseEffect(a);
    // A paused track counts as "playing or paused" but not as playing, while a stopped one counts
    // as neither.
    EXPECT_TRUE(YKUtils::isEffectPlayingOrPaused(a));
    EXPECT_FALSE(YKUtils::isEffectPlaying(a));
    YKUtils::resumeEffect(a);
    YKUtils::stopAllEffect();
    EXPECT_FALSE(YKUtils::isEffectPlayingOrPaused(a));
    EXPECT_FALSE(YKUtils::isEffectPlayingOrPaused(b));
    EXPECT_TRUE(YKUtils::isEffectPlaying(theme));
    EXPECT_FALSE(YKUtils::isEffectPlayingOrPaused(-1));
}

TEST_F(Effects, StopAllExceptKeepsTheListedIdsUpToTheFirstZero) {
    const int theme = YKUtils::playBackgroundMusic(music, 1.0f);
    const int a = YKUtils::playEffect("click", true, 1.0f);
    const int b = YKUtils::playEffect("pop", true, 1.0f);
    const int c = YKUtils::playEffect("pop", true, 1.0f);
    // The argument list ends at the first 0, so c is not protected although it is passed, and is
    // stopped along with a.
    YKUtils::stopAllEffectExcept(b, 0, c);
    EXPECT_TRUE(YKUtils::isEffectPlaying(b));
    EXPECT_TRUE(YKUtils::isEffectPlaying(theme));
    EXPECT_FALSE(YKUtils::isEffectPlayingOrPaused(a));
    EXPECT_FALSE(YKUtils::isEffectPlayingOrPaused(c));
    // An empty list protects no effect, yet the music goes on without being listed.
    YKUtils::stopAllEffectExcept(std::vector<int>{});
    EXPECT_FALSE(YKUtils::isEffectPlayingOrPaused(b));
    EXPECT_TRUE(YKUtils::isEffectPlaying(theme));
}

TEST_F(Effects, BackgroundPauseAndResumeCoverEveryTrack) {
    const int theme = YKUtils::playBackgroundMusic(music, 1.0f);
    const int a = YKUtils::playEffect("click", true, 1.0f);
    // Unlike pauseAllEffect, this pair does include the music.
    YKUtils::pauseSound3x();
    EXPECT_TRUE(YKUtils::isEffectPaused(theme));
    EXPECT_TRUE(YKUtils::isEffectPaused(a));
    YKUtils::resumeSound();
    EXPECT_TRUE(YKUtils::isEffectPlaying(theme));
    EXPECT_TRUE(YKUtils::isEffectPlaying(a));
}

} // namespace
