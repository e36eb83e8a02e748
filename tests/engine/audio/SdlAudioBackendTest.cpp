/*
 * Plays generated WAV files through the SDL backend and follows one short sound to its finish
 * callback while a longer one loops beside it. The end is seen only when the Director is stepped
 * after enough real time has passed, so the test alternates steps with short sleeps.
 */
#include "engine/audio/SdlAudioBackend.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "AudioTestFiles.h"
#include "engine/audio/AudioEngine.h"
#include "engine/director/Director.h"

namespace {

using engine::AudioEngine;

// Plays through SDL's dummy driver, which consumes samples in real time.
TEST(SdlAudioBackend, PlaysAGeneratedWavToItsEnd) {
    // Must be set before create() opens the audio device. The override priority also wins over a
    // driver named in the environment.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    AudioTestFiles files;
    std::string shortSound = files.write("short.wav", AudioTestFiles::wav(60));
    std::string longSound = files.write("long.wav", AudioTestFiles::wav(2000));
    std::string garbage = files.write("garbage.wav", "not a sound at all");

    auto backend = engine::SdlAudioBackend::create();
    ASSERT_NE(backend, nullptr);
    EXPECT_EQ(engine::SdlAudioBackend::create(), nullptr); // one at a time
    AudioEngine::end();
    AudioEngine::setBackend(std::move(backend));

    EXPECT_EQ(AudioEngine::play2d(garbage), AudioEngine::INVALID_AUDIO_ID);
    int looping = AudioEngine::play2d(longSound, true, 0.2f);
    int id = AudioEngine::play2d(shortSound, false, 0.5f);
    ASSERT_GT(id, 0);
    EXPECT_EQ(AudioEngine::getState(id), AudioEngine::PLAYING);
    bool finished = false;
    AudioEngine::setFinishCallback(id, [&](int, const std::string&) { finished = true; });
    AudioEngine::setAllVolume(0.5f, looping);

    // The bound keeps a lost callback from hanging the test: 5000 frames of at least 1 ms each
    // leave the 60 ms sound five seconds or more.
    for (int frame = 0; frame < 5000 && !finished; ++frame) {
        engine::Director::getInstance()->step(1.0f / 60);
        std::this_thread::sleep_for(std::chrono::milliseconds(1)); // lets the mixer play
    }
    EXPECT_TRUE(finished);
    EXPECT_EQ(AudioEngine::getState(id), AudioEngine::ERROR);
    EXPECT_EQ(AudioEngine::getState(looping), AudioEngine::PLAYING);
    AudioEngine::pause(looping);
    EXPECT_EQ(AudioEngine::getState(looping), AudioEngine::PAUSED);
    AudioEngine::uncache(longSound);
    EXPECT_EQ(AudioEngine::getState(looping), AudioEngine::ERROR);
    AudioEngine::end(); // closes the device
}

} // namespace
