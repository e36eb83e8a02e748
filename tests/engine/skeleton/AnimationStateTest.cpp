// Tracks of the hero skeleton: events once per pass, completion, queues,
// mixing, time scales (backwards too) and notification order.
#include <string>
#include <vector>

#include "HeroFixture.h"
#include "engine/skeleton/AnimationState.h"

using namespace engine::skeleton;

namespace {

// Records each notification as one line, "<track> <animation> <what>", in the order heard, so
// tests can compare whole sequences or count single lines. A test that sets its own listener
// replaces this one, and nothing is recorded any more.
class StateTest : public HeroTest {
protected:
    void SetUp() override {
        HeroTest::SetUp();
        stateData = std::make_unique<AnimationStateData>(*data);
        state = std::make_unique<AnimationState>(*stateData);
        state->setListener([this](int track, TrackEntry& entry, EventType type, const Event* event, int loops) {
            std::string line = std::to_string(track) + " " + entry.getAnimation()->getName() + " ";
            switch (type) {
            case EventType::Start: line += "start"; break;
            case EventType::End: line += "end"; break;
            case EventType::Complete: line += "complete " + std::to_string(loops); break;
            // The name comes from the shared event data, the string from the single key. The event
            // pointer is read only for this type.
            case EventType::Event: line += "event " + event->data->name + " " + event->stringValue; break;
            }
            heard.push_back(line);
        });
    }

    // One frame: advance, pose, world transforms.
    void step(float dt) {
        // The tests read world positions and rotations, which would still be those of the frame
        // before if the last call were left out.
        state->update(dt);
        state->apply(*skeleton);
        skeleton->updateWorldTransform();
    }

    size_t count(const std::string& line) const {
        size_t n = 0;
        for (const auto& h : heard) n += h == line;
        return n;
    }

    const Animation* anim(const char* name) { return data->findAnimation(name); }

    // Declared before the state that is built on it, so that it is destroyed after it.
    std::unique_ptr<AnimationStateData> stateData;
    std::unique_ptr<AnimationState> state;
    std::vector<std::string> heard;
};

} // namespace

TEST_F(StateTest, EventsFireOncePerPassWhateverTheStepSize) {
    // walk has its event at 0.5 s. Each row: frame steps from the start of a
    // looping walk, and how often the event is heard in all.
    const struct {
        std::vector<float> steps;
        size_t events;
    } cases[] = {
        {{0.4f, 0.2f}, 1},       // jumps over 0.5 in one step
        {{0.5f}, 1},             // lands on it
        {{0.5f, 0.0f, 0.0f}, 1}, // standing still repeats nothing
        {{0.4f, 1.2f}, 2},       // 0.5 and 1.5 in one step
        {{0.25f, 0.25f, 0.25f, 0.25f, 0.25f, 0.25f, 0.25f, 0.25f}, 2},
        {{0.3f}, 0},
    };
    // The same state serves all rows; setAnimation() starts a new entry at time 0, so no row
    // inherits the time of the one before. The end of the replaced walk is heard too, but only the
    // event line is counted.
    for (const auto& c : cases) {
        heard.clear();
        state->setAnimation(0, anim("walk"), true);
        for (float dt : c.steps) step(dt);
        EXPECT_EQ(count("0 walk event hit default"), c.events) << c.steps.size() << " steps";
    }
}

// The jump key carries its own string, "jump", where the walk key yields "default".
TEST_F(StateTest, EventKeysCarryTheirOwnValues) {
    state->setAnimation(0, anim("jump"), false);
    step(1.0f);
    EXPECT_EQ(count("0 jump event hit jump"), 1u);
}

// The jump lasts 2 s and turns the body by 45 degrees a second, so 1.5 s is short of completion
// and the next 0.5 s reaches it at 90 degrees.
TEST_F(StateTest, CompleteComesAfterTheDurationOnceOrPerLoop) {
    state->setAnimation(0, anim("jump"), false);
    step(1.5f);
    EXPECT_EQ(count("0 jump complete 1"), 0u);
    step(0.5f);
    EXPECT_EQ(count("0 jump complete 1"), 1u);
    step(1.0f); // holds the last pose, no second completion
    EXPECT_EQ(count("0 jump complete 1"), 1u);
    EXPECT_NEAR(bone("body").getWorldRotationX(), 90, 1e-3f);
    // Only a lower bound: the test leaves open whether time runs on past the duration.
    EXPECT_GE(state->getCurrent(0)->time, 2.0f);

    heard.clear();
    state->setAnimation(0, anim("walk"), true);
    step(0.6f);
    step(0.6f);
    step(0.9f);
    // The walk stands at 0.6, 1.2 and 2.1 after the steps. The third step passes both the event at
    // 1.5 and the loop end at 2, and the event must be heard first.
    EXPECT_EQ(heard, (std::vector<std::string>{"0 jump end", "0 walk start", "0 walk event hit default",
                                               "0 walk complete 1", "0 walk event hit default", "0 walk complete 2"}));
}

TEST_F(StateTest, NegativeTimeScalesRunBackwards) {
    // Global -1 times an entry's 1; then an entry's -1 under a global 1.
    for (int which = 0; which < 2; ++which) {
        heard.clear();
        TrackEntry* entry = state->setAnimation(0, anim("jump"), false);
        step(1.5f);
        EXPECT_NEAR(bone("body").getWorldRotationX(), 67.5f, 1e-3f);
        if (which == 0) state->timeScale = -1;
        else entry->timeScale = -1;
        // Time goes from 1.5 back to 1.0, landing exactly on the event, which therefore fires a
        // second time.
        step(0.5f);
        EXPECT_NEAR(entry->time, 1.0f, 1e-5f);
        EXPECT_NEAR(bone("body").getWorldRotationX(), 45, 1e-3f);
        EXPECT_EQ(count("0 jump event hit jump"), 2u) << "forwards at 1 s, then backwards over it";
        // Running backwards, an entry completes on reaching 0 instead of its duration.
        step(1.0f);
        EXPECT_NEAR(bone("body").getWorldRotationX(), 0, 1e-3f);
        EXPECT_EQ(count("0 jump complete 1"), 1u) << "back at the start";
        // The state outlives this pass, and a global -1 would make the next pass start backwards.
        // The entry's own scale needs no reset, since each pass gets a new entry.
        state->timeScale = 1;
    }
}

TEST_F(StateTest, MixingCrossFadesBetweenTwoAnimations) {
    // Set before the switch, because the new entry takes its mixDuration from this pair when it
    // replaces the walk. The opposite direction stays at 0, an immediate cut.
    stateData->setMix(anim("walk"), anim("jump"), 0.5f);
    EXPECT_FLOAT_EQ(stateData->getMix(anim("jump"), anim("walk")), 0.0f); // ordered pairs
    state->setAnimation(0, anim("walk"), false);
    step(0.25f); // body x 5
    TrackEntry* jump = state->setAnimation(0, anim("jump"), false);
    // The replaced entry hangs on the new one as long as the mix lasts, since both must be posed.
    ASSERT_EQ(jump->getPrevious()->getAnimation(), anim("walk"));
    EXPECT_FLOAT_EQ(jump->mixDuration, 0.5f);
    step(0.25f);
    // walk at 0.5: x 10, y 20. jump at 0.25: x 0, y 25, turned 11.25 degrees.
    // Half way through the mix: x 5, y 22.5, turned 5.625 degrees.
    EXPECT_NEAR(bone("body").worldX, 5, 1e-3f);
    EXPECT_NEAR(bone("body").worldY, 22.5f, 1e-3f);
    EXPECT_NEAR(bone("body").getWorldRotationX(), 5.625f, 1e-3f);
    step(0.25f); // mix done: jump alone at 0.5
    EXPECT_NEAR(bone("body").worldX, 0, 1e-3f);
    EXPECT_NEAR(bone("body").worldY, 30, 1e-3f);
    EXPECT_EQ(jump->getPrevious(), nullptr);
    EXPECT_EQ(count("0 walk end"), 1u);
}

TEST_F(StateTest, QueuedEntriesStartAfterThePreviousOne) {
    state->setAnimation(0, anim("walk"), false);
    TrackEntry* queued = state->addAnimation(0, anim("jump"), true, 0);
    // A delay of 0 means "when the previous one is over" and is turned into the walk's duration of
    // 1 s, as no mix is set for this pair.
    EXPECT_FLOAT_EQ(queued->delay, 1.0f);
    step(0.9f);
    EXPECT_EQ(state->getCurrent(0)->getAnimation(), anim("walk"));
    step(0.2f);
    ASSERT_EQ(state->getCurrent(0), queued);
    // The walk is at 1.1 when the switch happens; the 0.1 beyond the delay is handed to the new
    // entry so that no time is lost.
    EXPECT_NEAR(queued->time, 0.1f, 1e-5f);
    EXPECT_EQ(count("0 walk end"), 1u);
    EXPECT_EQ(count("0 jump start"), 1u);

    // The jump stands at 0.1 here, so the next steps bring it to 0.4, short of the delay of 0.5,
    // and then to 0.6, past it. A looping entry does not have to finish its pass first.
    TrackEntry* delayed = state->addAnimation(0, anim("walk"), false, 0.5f);
    step(0.3f);
    EXPECT_EQ(state->getCurrent(0), queued);
    step(0.2f);
    EXPECT_EQ(state->getCurrent(0), delayed);
}

TEST_F(StateTest, ClearingEndsTracksAndLeavesTheSetupPose) {
    state->setAnimation(0, anim("walk"), true);
    state->setAnimation(2, anim("jump"), true);
    // Using track 2 makes room for the tracks below it, so the count is the highest index plus one
    // and track 1 is an empty slot.
    EXPECT_EQ(state->getTrackCount(), 3);
    EXPECT_EQ(state->getCurrent(1), nullptr);
    step(0.5f);
    state->clearTrack(2);
    EXPECT_EQ(count("2 jump end"), 1u);
    EXPECT_EQ(state->getCurrent(2), nullptr);
    // A step of no time still poses again: the turn left by the jump must vanish while the walk on
    // track 0 keeps its x of 10.
    step(0.0f);
    EXPECT_NEAR(bone("body").getWorldRotationX(), 0, 1e-3f);
    EXPECT_NEAR(bone("body").worldX, 10, 1e-3f);
    state->clearTracks();
    EXPECT_EQ(count("0 walk end"), 1u);
    EXPECT_EQ(state->getCurrent(0), nullptr);
    step(0.1f);
    EXPECT_NEAR(bone("body").worldX, 0, 1e-3f);
    // A negative track or a null animation yields no entry, so callers must check the result
    // before using it.
    EXPECT_EQ(state->setAnimation(-1, anim("walk"), true), nullptr);
    EXPECT_EQ(state->setAnimation(0, nullptr, true), nullptr);
}

TEST_F(StateTest, LaterTracksPoseOverEarlierOnes) {
    state->setAnimation(0, anim("walk"), false);
    state->setAnimation(1, anim("jump"), false);
    step(0.25f);
    // jump keys the body's translation too, so it wins; the arm's rotation
    // is walk's alone.
    EXPECT_NEAR(bone("body").worldX, 0, 1e-3f);
    EXPECT_NEAR(bone("body").worldY, 25, 1e-3f);
    // The sum of two tracks: 11.25 degrees from the body, turned by the jump for 0.25 s, and
    // 16.412 from the walk's key on the arm.
    EXPECT_NEAR(bone("arm").getWorldRotationX(), 11.25f + 16.412f, 0.01f);
}

// The listener replaces the very entry it is being told about, so the state must cope with its
// current entry changing during the notification.
TEST_F(StateTest, ListenersMayChangeTracksWhileNotified) {
    state->setListener([this](int, TrackEntry& entry, EventType type, const Event*, int) {
        if (type == EventType::Complete && entry.getAnimation() == anim("walk")) {
            state->setAnimation(0, anim("jump"), false);
        }
    });
    state->setAnimation(0, anim("walk"), false);
    step(1.0f);
    ASSERT_NE(state->getCurrent(0), nullptr);
    EXPECT_EQ(state->getCurrent(0)->getAnimation(), anim("jump"));
    // One more frame shows that the jump set from inside the listener can be advanced and posed.
    step(0.5f);
}
