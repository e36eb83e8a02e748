// The player survey: each question asked once, the answers sent to the
// stand-in Java side as analytics events, the hint for an age that cannot be.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "library/dialog/KTModalDialog.h"
#include "library/survey/KTPlayerSurvey.h"
#include "bridge/YKBridgeCallback.h"
#include "framework/layout/YKLayerJson.h"
#include "engine/base/Clock.h"
#include "engine/nodes/Label.h"
#include "engine/platform/Application.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/KeyValueStore.h"
#include "tests/support/JavaStandIn.h"
#include "tests/support/ClockedSceneTest.h"
#include "tests/support/TempDir.h"

namespace {

// Starts the JVM before the first test. A fatal failure here keeps googletest from running the
// tests, which would all need the bridge.
class JavaSideEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        ASSERT_TRUE(java_side::startJvm(reinterpret_cast<void*>(&Java_yk_utils_YKUtils_cppcallback)));
    }
};
// googletest takes ownership of the environment and deletes it. The initialiser runs before main,
// so the registration is in place when the tests start.
const auto* const g_environment = ::testing::AddGlobalTestEnvironment(new JavaSideEnvironment);

// An application object, so the survey can ask for the device's language.
class TestApplication : public engine::Application {
public:
    bool applicationDidFinishLaunching() override { return true; }
};

// Serves twice: SetUp stores it as the Java side's reply under ret.114, and BadAgeTest expects the
// same text back in the message request.
constexpr const char* kHint = "Tell us how old you are";

// Gives each test its own key-value folder, a cleared Java record and the en_US locale. These
// settings belong to process-wide objects, so TearDown has to put them back for the next test.
class SurveyTest : public ClockedSceneTest {
protected:
    SurveyTest() : ClockedSceneTest(768, 1024, 1'800'000'000'000) {}

    void SetUp() override {
        ClockedSceneTest::SetUp();
        YKBase::globalMovingTouchId = -1;
        // The answered flags live in this store, so a fresh folder makes every question unasked
        // again.
        engine::KeyValueStore::getInstance()->setFolder(temp.path());
        engine::FileUtils::getInstance()->setSearchPaths({YK_RESOURCES_DIR});
        engine::Application::setLanguageOverride("en_US");
        // Static, so it grows across tests: the first one starts at 1,800,003,600,000 ms and each
        // later one an hour further on. A time remembered from an earlier test then lies well in
        // the past.
        static int64_t epochMs = 1'800'000'000'000;
        epochMs += 3'600'000;
        clock.set(epochMs);
        java_side::reset();
        java_side::setProperty("ret.114", kHint);
    }
    void TearDown() override {
        ClockedSceneTest::TearDown();
        engine::Application::setLanguageOverride("");
        engine::FileUtils::getInstance()->setSearchPaths({});
        // The store leaves the temporary folder while temp still exists, because googletest
        // destroys the fixture only after TearDown.
        engine::KeyValueStore::getInstance()->setFolder("");
        YKBase::globalMovingTouchId = -1;
    }

    // The callback writes into the fixture's own list, which takeCalls reads, so it must not run
    // after the fixture is gone.
    KTPlayerSurvey::DoneCallback done() {
        return [this] { calls.push_back("done"); };
    }
    // Returns null when no survey was made, and then no time passes. Otherwise 0.6 seconds run as
    // 12 frames of 50 ms, moving the clock by 600 ms before the test touches anything.
    KTPlayerSurvey* open(int type) {
        KTPlayerSurvey* survey = KTPlayerSurvey::showDialog(type, done());
        if (survey) run(0.6f);
        return survey;
    }
    // Taps the layout's node of that key where it is on screen.
    void press(KTPlayerSurvey* survey, const std::string& key) {
        engine::Node* node = survey->getLayout()->getSubNode(key);
        // A missing key ends only this helper, not the calling test, which goes on to its next
        // line. ASSERT_NE also needs the helper to return void.
        ASSERT_NE(node, nullptr) << key;
        tap(node);
    }
    static std::string input(KTPlayerSurvey* survey) {
        return survey->getLayout()->getSubLabel("age_input_label")->getString();
    }
    // The requests to the Java side that carry answers or messages.
    static std::vector<std::string> requests() {
        std::vector<std::string> kept;
        for (const std::string& line : java_side::recorded()) {
            // An answer is recognised at the start of the line, as in "void 43 0 ageEN,10",
            // whereas a message's number may stand anywhere between spaces: "retstring 114 0
            // age_survey_hint" and "callback 7 -1 ..." both pass. Other requests are dropped, so
            // they cannot upset the exact comparisons.
            const bool answer = line.rfind("void 43 ", 0) == 0;
            const bool message = line.find(" 7 ") != std::string::npos || line.find(" 114 ") != std::string::npos;
            if (answer || message) kept.push_back(line);
        }
        return kept;
    }
    // The default of false makes a question that was never stored read as unanswered.
    static bool answered(const char* key) { return engine::KeyValueStore::getInstance()->getBoolForKey(key, false); }

    TempDir temp;
    TestApplication application;
};

} // namespace

// The locale decides the end of the event name: en_US gives genderEN and zh_CN gives genderCN.
struct GenderCase {
    const char* locale;
    const char* button;
    const char* request;
};

class GenderAnswerTest : public SurveyTest, public ::testing::WithParamInterface<GenderCase> {};

TEST_P(GenderAnswerTest, EachButtonSendsItsAnswerOnceAndCloses) {
    // Replaces the en_US from SetUp, and does so before the survey opens.
    engine::Application::setLanguageOverride(GetParam().locale);
    KTPlayerSurvey* survey = open(KTPlayerSurvey::KTSurveyGender);
    ASSERT_NE(survey, nullptr);
    ASSERT_TRUE(survey->getDialog()->isShown());
    press(survey, GetParam().button);
    EXPECT_EQ(requests(), std::vector<std::string>{GetParam().request});
    EXPECT_EQ(takeCalls(), std::vector<std::string>{"done"});
    EXPECT_TRUE(answered(KTPlayerSurvey::KEY_GENDER));
    // The two questions are stored under separate keys, so answering one must leave the other
    // open.
    EXPECT_FALSE(answered(KTPlayerSurvey::KEY_AGE));
    run(1.0f);
    EXPECT_EQ(survey->getChildrenCount(), 0u); // the dialog removed itself
    // Asked once only.
    java_side::reset();
    KTPlayerSurvey::showGenderDialog(done());
    EXPECT_EQ(takeCalls(), std::vector<std::string>{"done"});
    // One child is what the first survey leaves in the scene; a second survey would raise the
    // count. The caller is still told it may go on.
    EXPECT_EQ(scene->getChildrenCount(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Answers, GenderAnswerTest,
                         ::testing::Values(GenderCase{"en_US", "boy_button", "void 43 0 genderEN,girl"},
                                           GenderCase{"en_US", "girl_button", "void 43 0 genderEN,boy"},
                                           GenderCase{"zh_CN", "boy_button", "void 43 0 genderCN,girl"}));

TEST_F(SurveyTest, NumberPadEntersAtMostTwoDigitsWithoutALeadingZero) {
    KTPlayerSurvey* survey = open(KTPlayerSurvey::KTSurveyAgeKids);
    ASSERT_NE(survey, nullptr);
    engine::Node* deleteButton = survey->getLayout()->getSubNode("delete_button");
    EXPECT_EQ(input(survey), "");
    EXPECT_FALSE(deleteButton->isVisible());
    // A zero is refused only while the entry is empty; after the 1 below it is accepted and makes
    // 10.
    press(survey, "number_0");
    EXPECT_EQ(input(survey), "");
    EXPECT_FALSE(deleteButton->isVisible());
    press(survey, "number_1");
    press(survey, "number_0");
    EXPECT_EQ(input(survey), "10");
    EXPECT_TRUE(deleteButton->isVisible());
    press(survey, "number_7"); // a third digit is ignored
    EXPECT_EQ(input(survey), "10");
    // One press clears the whole entry, both digits of "10", and hides the button again.
    press(survey, "delete_button");
    EXPECT_EQ(input(survey), "");
    EXPECT_FALSE(deleteButton->isVisible());
    press(survey, "number_9");
    EXPECT_EQ(input(survey), "9");
    // Typing and deleting neither send anything nor finish the survey; that is left to the OK
    // button.
    EXPECT_TRUE(requests().empty());
    EXPECT_TRUE(takeCalls().empty());
}

struct AgeCase {
    // Selects the girls' or the kids' dialog. Both send the same event name, so only the locale
    // changes the expected request.
    int type;
    const char* locale;
    const char* request;
};

class AgeAnswerTest : public SurveyTest, public ::testing::WithParamInterface<AgeCase> {};

TEST_P(AgeAnswerTest, OkSendsTheAgeAndBothAgeQuestionsAreDone) {
    engine::Application::setLanguageOverride(GetParam().locale);
    KTPlayerSurvey* survey = open(GetParam().type);
    ASSERT_NE(survey, nullptr);
    press(survey, "number_1");
    press(survey, "number_0");
    press(survey, "ok_button");
    EXPECT_EQ(requests(), std::vector<std::string>{GetParam().request});
    EXPECT_EQ(takeCalls(), std::vector<std::string>{"done"});
    EXPECT_TRUE(answered(KTPlayerSurvey::KEY_AGE));
    run(1.0f);
    // Both dialogs look at the one KEY_AGE flag, so after a single answer each calls back at once
    // without opening: two calls, two "done" entries, and still one child in the scene.
    KTPlayerSurvey::showAgeDialogGirls(done());
    KTPlayerSurvey::showAgeDialogKids(done());
    EXPECT_EQ(takeCalls(), (std::vector<std::string>{"done", "done"}));
    EXPECT_EQ(scene->getChildrenCount(), 1u);
}

// The last case carries an encoding suffix after the locale name and must still count as zh_CN.
INSTANTIATE_TEST_SUITE_P(Answers, AgeAnswerTest,
                         ::testing::Values(AgeCase{KTPlayerSurvey::KTSurveyAgeGirls, "en_US", "void 43 0 ageEN,10"},
                                           AgeCase{KTPlayerSurvey::KTSurveyAgeKids, "en_US", "void 43 0 ageEN,10"},
                                           AgeCase{KTPlayerSurvey::KTSurveyAgeKids, "zh_CN.UTF-8",
                                                   "void 43 0 ageCN,10"}));

// Texts the pad cannot enter but a label may hold all give the hint.
class BadAgeTest : public SurveyTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(BadAgeTest, OkShowsTheHintAndKeepsTheDialog) {
    KTPlayerSurvey* survey = open(KTPlayerSurvey::KTSurveyAgeGirls);
    ASSERT_NE(survey, nullptr);
    // Writes the label directly, since the number pad would refuse texts such as "05" or "123".
    survey->getLayout()->getSubLabel("age_input_label")->setString(GetParam());
    press(survey, "ok_button");
    // The order matters: the hint text is first fetched from the Java side, then sent back to it
    // as the message to show.
    EXPECT_EQ(requests(),
              (std::vector<std::string>{"retstring 114 0 age_survey_hint", std::string("callback 7 -1 ") + kHint}));
    EXPECT_TRUE(takeCalls().empty());
    EXPECT_FALSE(answered(KTPlayerSurvey::KEY_AGE));
    EXPECT_TRUE(survey->getDialog()->isShown());
}

// Among these are zero itself, a leading zero, three digits and a digit followed by a letter.
INSTANTIATE_TEST_SUITE_P(Texts, BadAgeTest, ::testing::Values("", "0", "05", "123", "1a"));

TEST_F(SurveyTest, DialogThatCannotBeShownStillLetsTheCallerGoOn) {
    // The type 4 yields no survey, yet the callback runs, so a caller waiting for it is not left
    // hanging.
    EXPECT_EQ(KTPlayerSurvey::showDialog(4, done()), nullptr);
    EXPECT_EQ(takeCalls(), std::vector<std::string>{"done"});
    engine::FileUtils::getInstance()->setSearchPaths({temp.path()}); // no layouts at all
    KTPlayerSurvey::showGenderDialog(done());
    EXPECT_EQ(takeCalls(), std::vector<std::string>{"done"});
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    // A question that could not be shown must not count as asked.
    EXPECT_FALSE(answered(KTPlayerSurvey::KEY_GENDER));
}
