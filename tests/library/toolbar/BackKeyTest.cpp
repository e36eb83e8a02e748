// The back key: the shared debounce, the front-most toolbar that can act,
// the target buttons by tag and the global switch.
#include "ToolbarFixture.h"

namespace {

// The gap is the time between two presses on one toolbar, and expected lists every callback from
// both presses together.
struct DebounceCase {
    const char* what;
    double gapMs;
    std::vector<std::string> expected;
};
// googletest finds this by argument-dependent lookup and prints the short name in its messages
// instead of the raw bytes of the struct.
void PrintTo(const DebounceCase& c, std::ostream* os) { *os << c.what; }

class BackKeyDebounceTest : public ToolbarTest, public ::testing::WithParamInterface<DebounceCase> {};

// The limit is exclusive: 800 ms after the first press the second is still swallowed, and at 801
// ms it acts.
TEST_P(BackKeyDebounceTest, SecondPressActsOnlyAfterTheDebounceTime) {
    addBackKeyToolbar("bar");
    backKey();
    clock.advance(GetParam().gapMs);
    backKey();
    EXPECT_EQ(takeCalls(), GetParam().expected);
}

// The names become part of the test names, so they must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Gaps, BackKeyDebounceTest,
                         ::testing::Values(DebounceCase{"sameMoment", 0, {"bar:back"}},
                                           DebounceCase{"exactly800", 800, {"bar:back"}},
                                           DebounceCase{"just801", 801, {"bar:back", "bar:back"}}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(ToolbarTest, WallClockGoneBackCountsAsElapsed) {
    addBackKeyToolbar("bar");
    backKey();
    // A minute backwards makes the elapsed time negative. Were that taken as too soon, the key
    // would stay dead until the clock caught up.
    clock.set(clock.wallMs() - 60'000);
    backKey();
    EXPECT_EQ(takeCalls(), (std::vector<std::string>{"bar:back", "bar:back"}));
}

// The toolbar at z 10 is in front of the one at z 0 and gets the press first.
TEST_F(ToolbarTest, FrontMostToolbarTakesThePressAndTheOthersIgnoreIt) {
    addBackKeyToolbar("scene", 0);
    KTToolbar* dialog = addBackKeyToolbar("dialog", 10);
    backKey();
    EXPECT_EQ(takeCalls(), std::vector<std::string>{"dialog:back"});

    // A hidden toolbar lets the press through to the one behind it.
    dialog->setVisible(false);
    // The debounce time is shared by the toolbars, so without this step the dialog's press would
    // also hold back the scene's toolbar.
    clock.advance(801);
    backKey();
    EXPECT_EQ(takeCalls(), std::vector<std::string>{"scene:back"});
}

// The empty toolbar is in front. If it took the time without acting, the scene's toolbar would be
// debounced at that same moment and nothing would be recorded.
TEST_F(ToolbarTest, ToolbarWithNothingToActOnLeavesTheSharedTimeAlone) {
    addBackKeyToolbar("scene", 0);
    addToolbar("empty", 10); // no buttons, no back-key callback
    backKey();
    EXPECT_EQ(takeCalls(), std::vector<std::string>{"scene:back"});
}

TEST_F(ToolbarTest, ToolbarInsideAHiddenParentHearsNothing) {
    engine::Node* parent = engine::Node::create();
    scene->addChild(parent);
    KTToolbar* toolbar = KTToolbar::createBackKey([this] { calls.push_back("back"); });
    parent->addChild(toolbar);
    // Only the parent is hidden; the toolbar's own flag is untouched, so visibility has to be
    // judged through the ancestors.
    parent->setVisible(false);
    backKey();
    EXPECT_TRUE(takeCalls().empty());
}

struct TargetCase {
    const char* what;
    std::vector<int> tags;
    int pressed;
};
void PrintTo(const TargetCase& c, std::ostream* os) { *os << c.what; }

class BackKeyTargetTest : public ToolbarTest, public ::testing::WithParamInterface<TargetCase> {};

TEST_P(BackKeyTargetTest, PressesTheFirstTargetWithANullEvent) {
    KTToolbar* toolbar = addToolbar("bar");
    float x = 100;
    // The x step sets the buttons side by side at 150, 200 and 250, in the order of the tags.
    for (int tag : GetParam().tags) addButton(toolbar, tag, x += 50);
    backKey();
    EXPECT_EQ(takeCalls(), std::vector<std::string>{"bar:click " + std::to_string(GetParam().pressed) + " null"});
}

// The order of preference is 3103, 3105, 3104, whatever order the buttons were added in: the first
// case adds 3103 last and it still wins. In the third case 3101 comes first but is not a target,
// so 3104 is pressed.
INSTANTIATE_TEST_SUITE_P(Tags, BackKeyTargetTest,
                         ::testing::Values(TargetCase{"backFirst", {3104, 3105, 3103}, 3103},
                                           TargetCase{"secondTargetBeforeClose", {3104, 3105}, 3105},
                                           TargetCase{"closeLast", {3101, 3104}, 3104}),
                         [](const auto& info) { return std::string(info.param.what); });

// One press does both, and the button's event is null because no touch caused it.
TEST_F(ToolbarTest, ButtonGoesFirstThenTheBackKeyCallback) {
    KTToolbar* toolbar = addToolbar("bar");
    addButton(toolbar, KTToolbar::TAG_BACK);
    toolbar->setOnBackKey([this] { calls.push_back("bar:back"); });
    backKey();
    EXPECT_EQ(takeCalls(), (std::vector<std::string>{"bar:click 3103 null", "bar:back"}));
}

TEST_F(ToolbarTest, DisabledTargetIsNotPressedButTheCallbackRunsAndTheTimeIsTaken) {
    addBackKeyToolbar("scene", 0);
    KTToolbar* toolbar = addToolbar("bar", 10);
    // A disabled button gives no click, but its toolbar still uses up the press and the shared
    // time, unlike a toolbar without any target.
    addButton(toolbar, KTToolbar::TAG_BACK)->setEnabled(false);
    backKey();
    EXPECT_TRUE(takeCalls().empty()); // the scene's toolbar is debounced too

    toolbar->setOnBackKey([this] { calls.push_back("bar:back"); });
    clock.advance(801);
    backKey();
    EXPECT_EQ(takeCalls(), std::vector<std::string>{"bar:back"});
}

TEST_F(ToolbarTest, HiddenTargetIsPressedOnlyWithInvisibleBackKey) {
    KTToolbar* toolbar = addToolbar("bar");
    addButton(toolbar, KTToolbar::TAG_BACK)->setVisible(false);
    toolbar->setOnBackKey([this] { calls.push_back("bar:back"); });
    backKey();
    EXPECT_EQ(takeCalls(), std::vector<std::string>{"bar:back"});

    // The same hidden button now counts as a target, so its click comes before the callback that
    // ran alone above.
    toolbar->setInvisibleBackKey(true);
    clock.advance(801);
    backKey();
    EXPECT_EQ(takeCalls(), (std::vector<std::string>{"bar:click 3103 null", "bar:back"}));
}

TEST_F(ToolbarTest, BackKeySwitchedOffDoesNothingAndKeepsTheTime) {
    addBackKeyToolbar("bar");
    // The switch is static and would outlast this test, which is why the fixture turns it on again
    // in both SetUp and TearDown.
    KTToolbar::setBackKeyEnabled(false);
    backKey();
    EXPECT_TRUE(takeCalls().empty());

    KTToolbar::setBackKeyEnabled(true);
    backKey(); // at the same moment: the switched-off press took no time
    EXPECT_EQ(takeCalls(), std::vector<std::string>{"bar:back"});
}

TEST_F(ToolbarTest, ToolbarThatRemovesItselfFromItsBackKeyStaysSafe) {
    KTToolbar* toolbar = addToolbar("bar");
    addButton(toolbar, KTToolbar::TAG_CLOSE);
    // The toolbar leaves the scene while its key press is still being handled. The entry is pushed
    // after the removal, so it also shows that the callback ran to its end.
    toolbar->setOnBackKey([this, toolbar] {
        toolbar->removeFromParent();
        calls.push_back("removed");
    });
    backKey();
    EXPECT_EQ(takeCalls(), (std::vector<std::string>{"bar:click 3104 null", "removed"}));
}

} // namespace
