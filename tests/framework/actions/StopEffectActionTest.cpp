// YKActionStopEffect stops its sound effect at its point of a sequence.
#include "tests/framework/base/FrameworkFixture.h"

#include <memory>

#include "framework/actions/YKActions.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/DelayTime.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "tests/support/TempDir.h"

using namespace engine;

namespace {

// The framework scene with a recording audio backend.
class StopEffectTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        // Whatever an earlier test left in the audio engine is ended first, so the recording
        // backend starts with no sounds. TearDown ends the engine again before the scene goes.
        AudioEngine::end();
        AudioEngine::setBackend(std::make_unique<RecordingAudioBackend>());
    }
    void TearDown() override {
        AudioEngine::end();
        FrameworkTest::TearDown();
    }
    TempDir temp;
};

TEST_F(StopEffectTest, StopsTheEffectAtItsPointOfTheSequence) {
    const int stopped = AudioEngine::play2d(temp.write("click.mp3", "x"), true);
    const int other = AudioEngine::play2d(temp.write("bell.mp3", "x"), true);
    ASSERT_NE(stopped, AudioEngine::INVALID_AUDIO_ID);
    ASSERT_NE(other, AudioEngine::INVALID_AUDIO_ID);
    YKTestNode* node = addNode(Vec2());
    node->runAction(
        Sequence::create(DelayTime::create(0.5f), YKActionStopEffect::create(static_cast<unsigned>(stopped)), nullptr));
    // Forty frames of 0.01 s leave the 0.5 s delay running, so the effect must still play. The 0.2
    // s run below takes the total to about 0.6 s, past the delay.
    run(0.4f);
    EXPECT_EQ(AudioEngine::getState(stopped), AudioEngine::PLAYING);
    run(0.2f);
    // A stopped id reads as ERROR. The other effect still playing shows that the action stops one
    // id and not every sound.
    EXPECT_EQ(AudioEngine::getState(stopped), AudioEngine::ERROR);
    EXPECT_EQ(AudioEngine::getState(other), AudioEngine::PLAYING);
}

} // namespace
