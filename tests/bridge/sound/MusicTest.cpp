#include "SoundFixture.h"

namespace {

using engine::AudioEngine;

class Music : public SoundFixture {};

TEST_F(Music, SamePathKeepsTheTrackAndNewPathStopsTheOldFirst) {
    const std::string first = soundFile("first.mp3");
    const std::string second = soundFile("second.mp3");
    const int id = YKUtils::playBackgroundMusic(first, 0.5f);
    ASSERT_NE(id, -1);
    EXPECT_TRUE(AudioEngine::isLoop(id));
    EXPECT_EQ(YKUtils::playBackgroundMusic(first, 0.9f), id);
    EXPECT_EQ(YKUtils::getBackgroundMusicVolume(), 0.5f);
    EXPECT_EQ(heard(id), 0.5f);

    audio->clearOps();
    const int next = YKUtils::playBackgroundMusic(second, 0.8f);
    ASSERT_GE(audio->ops().size(), 2u);
    EXPECT_EQ(audio->ops()[0].op, "stop");
    EXPECT_EQ(audio->ops()[0].id, id);
    EXPECT_EQ(audio->ops()[1].op, "play");
    EXPECT_EQ(YKUtils::getBackgroundMusicId(), next);
    EXPECT_EQ(heard(next), 0.8f);
}

TEST_F(Music, AFinishedTrackIsStartedAgain) {
    const std::string path = soundFile("theme.mp3");
    const int id = YKUtils::playBackgroundMusic(path, 1.0f);
    audio->finish(id);
    const int again = YKUtils::playBackgroundMusic(path, 1.0f);
    EXPECT_NE(again, id);
    EXPECT_EQ(AudioEngine::getState(again), AudioEngine::PLAYING);
}

TEST_F(Music, IgnoresTheGlobalEffectsFactor) {
    AudioEngine::setAllVolumeValue(0.0f);
    const int id = YKUtils::playBackgroundMusic(soundFile("theme.mp3"), 0.7f);
    EXPECT_EQ(heard(id), 0.7f);
    YKUtils::setBackgroundMusicVolume(0.4f);
    EXPECT_EQ(heard(id), 0.4f);
}

TEST_F(Music, StopPauseAndResume) {
    const int id = YKUtils::playBackgroundMusic(soundFile("theme.mp3"), 1.0f);
    YKUtils::pauseBackgroundMusic();
    EXPECT_EQ(AudioEngine::getState(id), AudioEngine::PAUSED);
    YKUtils::resumeBackgroundMusic();
    EXPECT_EQ(AudioEngine::getState(id), AudioEngine::PLAYING);
    YKUtils::stopBackgroundMusic();
    EXPECT_EQ(AudioEngine::getState(id), AudioEngine::ERROR);
    EXPECT_EQ(YKUtils::getBackgroundMusicId(), -1);
    // Nothing playing: these do nothing.
    audio->clearOps();
    YKUtils::pauseBackgroundMusic();
    YKUtils::resumeBackgroundMusic();
    YKUtils::stopBackgroundMusic();
    YKUtils::setBackgroundMusicVolume(0.3f);
    EXPECT_TRUE(audio->ops().empty());
    EXPECT_EQ(YKUtils::getBackgroundMusicVolume(), 0.3f);
}

TEST_F(Music, MuteSilencesAndRestoresTheTrack) {
    const int id = YKUtils::playBackgroundMusic(soundFile("theme.mp3"), 0.6f);
    YKUtils::setIsBGMusicMute(true);
    EXPECT_EQ(heard(id), 0.0f);
    YKUtils::setBackgroundMusicVolume(0.9f); // kept, not applied while muted
    EXPECT_EQ(heard(id), 0.0f);
    YKUtils::setIsBGMusicMute(false);
    EXPECT_EQ(heard(id), 0.9f);
}

TEST_F(Music, MutedMusicStartsSilent) {
    YKUtils::setIsBGMusicMute(true);
    const int id = YKUtils::playBackgroundMusic(soundFile("theme.mp3"), 0.6f);
    EXPECT_EQ(heard(id), 0.0f);
    EXPECT_EQ(YKUtils::getBackgroundMusicVolume(), 0.6f);
}

TEST_F(Music, MuteBeforeAnyMusicOnlyStoresAndSurvivesARelaunch) {
    EXPECT_FALSE(YKUtils::getIsBGMusicMute());
    YKUtils::setIsBGMusicMute(true);
    EXPECT_TRUE(audio->ops().empty());
    relaunch();
    EXPECT_EQ(engine::KeyValueStore::getInstance()->getIntegerForKey("isBGMusicMute", -5), 1);
    EXPECT_TRUE(YKUtils::getIsBGMusicMute());
    YKUtils::setIsBGMusicMute(false);
    relaunch();
    EXPECT_FALSE(YKUtils::getIsBGMusicMute());
}

TEST_F(Music, MuteIsReadOnceFromTheStore) {
    engine::KeyValueStore::getInstance()->setIntegerForKey("isBGMusicMute", 1);
    EXPECT_TRUE(YKUtils::getIsBGMusicMute());
    engine::KeyValueStore::getInstance()->setIntegerForKey("isBGMusicMute", 0);
    EXPECT_TRUE(YKUtils::getIsBGMusicMute()); // the cached value
}

} // namespace
