// The tracking client's requests: body, headers and signature as recorded by
// the HTTP client's transport, one POST to a local server, and the clocks.
#include "Classes/styles/RapidJsonDocument.h" // first: before any other RapidJSON header
#include "Classes/analytics/QuillwickHelper.h"

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <memory>
#include <thread>

#include "library/crypto/KTCryptUtils.h"
#include "Classes/stats/PUtils.h"
#include "bridge/YKUtils.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/base/Value.h"
#include "engine/director/Director.h"
#include "engine/network/HttpClient.h"
#include "tests/engine/network/LoopbackServer.h"
#include "engine/network/RecordingHttpTransport.h"
#include "engine/platform/KeyValueStore.h"
#include "tests/support/TempDir.h"

namespace {

using engine::network::HttpClient;
using engine::network::RecordingHttpTransport;

// The extra 500 ms show that event times are cut to whole seconds.
constexpr int64_t kNowMs = 1'700'000'000'500; // second 1700000000
// The fixed digest in SignatureIsTheMd5OfBodyAndKey was made with this text, so a change here
// needs a new digest there.
const std::string kKey = "0123456789abcdef";

class TrackingTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(temp.path().empty());
        engine::KeyValueStore::getInstance()->setFolder(temp.path());
        // Bridge answers by action number: 105 is the user id and 112 its fallback, 18 the
        // version, 104 whether Wi-Fi is up and 64 whether any network is.
        answers = {{105, "user-1"}, {112, "fallback-user"}, {18, "2.3.4"}, {104, "N"}, {64, "Y"}};
        // Looks the answer up at each query, so a test can change the map after SetUp. An action
        // not listed gets an empty text.
        YKUtils::setQueryHandler([this](int action, const std::string&) { return answers[action]; });
        QuillwickHelper::overrideService("http://tracking.invalid", kKey);
        // A static that outlives the test, so a login time left by an earlier one would start a
        // session here.
        QuillwickHelper::s_loginTime = 0;
        HttpClient::getInstance()->setTransport(recording);
    }
    void TearDown() override {
        // The client is shared, and a test may have changed its transport and timeouts; dropping
        // it keeps those out of the next test.
        HttpClient::destroyInstance();
        QuillwickHelper::overrideService("", "");
        // The handler holds a pointer to this fixture and must be gone before the fixture is
        // destroyed.
        YKUtils::setQueryHandler(nullptr);
        engine::KeyValueStore::getInstance()->setFolder("");
    }

    // Steps frames until the transport has seen n requests (bounded).
    std::vector<RecordingHttpTransport::Record> waitForRecords(size_t n) {
        // Gives up after 5000 frames of at least 1 ms each and returns whatever has arrived, so
        // callers must check the size before indexing.
        for (int frame = 0; frame < 5000 && recording->records().size() < n; ++frame) {
            engine::Director::getInstance()->step(1.0f / 60);
            std::this_thread::sleep_for(std::chrono::milliseconds(1)); // lets the worker run
        }
        return recording->records();
    }

    TempDir temp;
    // Declared before clockScope, which takes its address, and therefore destroyed after it.
    engine::ManualClock clock{kNowMs};
    engine::ClockScope clockScope{&clock};
    std::map<int, std::string> answers;
    std::shared_ptr<RecordingHttpTransport> recording = std::make_shared<RecordingHttpTransport>();
};

TEST_F(TrackingTest, RequestCarriesTheSignedBodyInWireOrder) {
    engine::KeyValueStore::getInstance()->setIntegerForKey("totalGame", 7);
    // The null pointer ends the parameter list, while the empty text before it is a parameter of
    // its own and is sent as v3.
    QuillwickHelper::trackSingleEvent("ads", "1", "3", "", "NotReachable", nullptr, "ignored after the null");

    const auto records = waitForRecords(1);
    ASSERT_EQ(records.size(), 1u);
    const auto& record = records[0];
    EXPECT_EQ(record.method, "POST");
    EXPECT_EQ(record.url, "http://tracking.invalid/track.do");
    // Compared as text, not as parsed JSON, because the signature covers the exact bytes, member
    // order included. The "level" is the stored totalGame, sent as a text.
    const std::string expectedBody =
        R"({"app":"1030","client":"Android","uid":"user-1","confVersion":1060,"ver":"2.3.4","fbid":"null",)"
        R"("events":[{"action":"ads","level":"7","time":"1700000000","v1":"1","v2":"3","v3":"","v4":"NotReachable"}]})";
    EXPECT_EQ(record.body, expectedBody);
    ASSERT_EQ(record.headers.size(), 2u);
    EXPECT_EQ(record.headers[0], "Content-Type:application/json");
    EXPECT_EQ(record.headers[1], "sign:" + KTCryptUtils::MD5Digest(expectedBody + kKey));
}

TEST_F(TrackingTest, SignatureIsTheMd5OfBodyAndKey) {
    // md5 of "{}0123456789abcdef", from an independent implementation.
    EXPECT_EQ(QuillwickHelper::signRequest(kKey, "{}"), "945a9ab7393016e6f40c362ab453d62d");
    // The same event a second later differs only in its time, which must be enough to change the
    // signature. Index 1 of the header list is the "sign" header.
    const std::string body = QuillwickHelper::generateRequestData({QuillwickEvent("login")});
    clock.advance(1000);
    const std::string later = QuillwickHelper::generateRequestData({QuillwickEvent("login")});
    ASSERT_NE(body, later); // the "time" member moved on
    EXPECT_NE(QuillwickHelper::generateHeaderList(body)[1], QuillwickHelper::generateHeaderList(later)[1]);
}

TEST_F(TrackingTest, DefaultMembersFollowTheBridgeAndTeam) {
    // An empty answer to 105 makes the user id come from 112.
    answers[105] = "";
    // Team B raises confVersion from 1060 to 1061.
    PUtils::setGameABTeam(kGameABTeamB);
    rapidjson::Document body;
    body.Parse(QuillwickHelper::generateRequestData({QuillwickEvent("login")}).c_str());
    ASSERT_FALSE(body.HasParseError());
    EXPECT_STREQ(body["uid"].GetString(), "fallback-user");
    EXPECT_EQ(body["confVersion"].GetInt(), 1061);
    const auto& event = body["events"][0];
    EXPECT_EQ(event.MemberCount(), 3u); // only "action", "level" and "time"
    // The store is fresh, so totalGame is unset and the level is "0".
    EXPECT_STREQ(event["level"].GetString(), "0");
}

TEST_F(TrackingTest, TextsAreEscapedAndEventsJoinedByOneComma) {
    answers[105] = "a\"b\\c";
    QuillwickEvent first("levelEnd");
    // A quote, a closing brace and a line break inside a value would upset any code that builds or
    // joins the events without escaping.
    first.addParam("quote\" brace} \n");
    first.addParam(engine::Value(42));
    const std::string body = QuillwickHelper::generateRequestData({first, QuillwickEvent("login")});
    rapidjson::Document parsed;
    parsed.Parse(body.c_str());
    ASSERT_FALSE(parsed.HasParseError()) << body;
    EXPECT_STREQ(parsed["uid"].GetString(), "a\"b\\c");
    ASSERT_EQ(parsed["events"].Size(), 2u);
    EXPECT_STREQ(parsed["events"][0]["v1"].GetString(), "quote\" brace} \n");
    EXPECT_STREQ(parsed["events"][0]["v2"].GetString(), "42");
    EXPECT_NE(body.find("},{\"action\":\"login\""), std::string::npos);
    // Finds the first space after "events", which has to be the one just before "brace"; a blank
    // put in ahead of that text by the joining would be found earlier.
    EXPECT_EQ(body.find(' ', body.find("\"events\"")), body.find("brace") - 1); // the only space is in a text
}

// Malformed UTF-8 anywhere in the texts is sent as U+FFFD: the body stays JSON.
TEST_F(TrackingTest, TextsThatAreNotUtf8BecomeReplacementCharacters) {
    // C3 announces a two-byte character, but "(" cannot be its second byte. Only the C3 is
    // replaced and the bracket survives.
    answers[105] = "user\xC3(";
    // The literal is split because "E" is a hexadecimal digit and would otherwise be taken into
    // the \x80 escape.
    QuillwickEvent event(
        "level\x80"
        "End");
    // FF never occurs in UTF-8 and gives one replacement. ED A0 80 would encode a surrogate, which
    // UTF-8 forbids, and each of its three bytes is replaced separately.
    event.addParam("x\xFFy\xED\xA0\x80");
    const std::string body = QuillwickHelper::generateRequestData({event});
    rapidjson::Document parsed;
    // Without this flag the parser does not check the encoding and would let malformed bytes
    // through.
    parsed.Parse<rapidjson::kParseValidateEncodingFlag>(body.c_str());
    ASSERT_FALSE(parsed.HasParseError()) << body;
    EXPECT_STREQ(parsed["uid"].GetString(), "user\xEF\xBF\xBD(");
    EXPECT_STREQ(parsed["events"][0]["action"].GetString(),
                 "level\xEF\xBF\xBD"
                 "End");
    EXPECT_STREQ(parsed["events"][0]["v1"].GetString(), "x\xEF\xBF\xBDy\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD");
}

TEST_F(TrackingTest, MoreThanEightParametersAreAllPrintedAndLogged) {
    QuillwickEvent event("many");
    for (int i = 1; i <= 9; ++i) event.addParam(std::to_string(i));
    // Opened after the parameters were added, so the nine lines counted below come from the
    // printing.
    engine::LogCapture capture;
    rapidjson::Document parsed;
    parsed.Parse(event.printInJsonFormat().c_str());
    EXPECT_STREQ(parsed["v9"].GetString(), "9");
    EXPECT_EQ(capture.count("E/YKUtils"), 9u);
}

TEST_F(TrackingTest, NothingIsSentForNoEvents) {
    QuillwickHelper::trackEvent({});
    engine::Director::getInstance()->step(1.0f / 60);
    EXPECT_TRUE(recording->records().empty());
}

TEST_F(TrackingTest, SessionTimeEndsTheSessionSoFar) {
    EXPECT_EQ(QuillwickHelper::getQuillwickSessionTime(), 0); // no session yet
    // Each query returns the seconds since s_loginTime and starts a new session: 30 s at first,
    // then only the 1 s that passed after that query.
    QuillwickHelper::s_loginTime = QuillwickHelper::getEpochTimeInSecond() - 30;
    EXPECT_EQ(QuillwickHelper::getQuillwickSessionTime(), 30);
    clock.advance(1000);
    EXPECT_EQ(QuillwickHelper::getQuillwickSessionTime(), 1);
    // The clock is now far before the login time; the result is held at 0 instead of going
    // negative.
    clock.set(0);
    EXPECT_EQ(QuillwickHelper::getQuillwickSessionTime(), 0);
    clock.set(-1);
    // One millisecond before the epoch rounds down to second -1; plain integer division would give
    // 0.
    EXPECT_EQ(QuillwickHelper::getEpochTimeInSecond(), -1);
    EXPECT_EQ(QuillwickHelper::epochTimeToStr(-1), "-1");
}

TEST_F(TrackingTest, NetworkStatusByAvailability) {
    const struct {
        const char* wifi;
        const char* any;
        const char* expected;
    } cases[] = {
        {"Y", "Y", "ReachableViaLocalAreaNetwork"},
        {"N", "Y", "ReachableViaCarrierDataNetwork"},
        {"N", "N", "NotReachable"},
    };
    // Wi-Fi decides first; only without it does the answer to 64 separate a carrier network from
    // none.
    for (const auto& c : cases) {
        answers[104] = c.wifi;
        answers[64] = c.any;
        EXPECT_EQ(QuillwickHelper::getNetworkStatus(), c.expected);
    }
}

TEST_F(TrackingTest, OnePostReachesALocalServer) {
    // Takes the recorder out, so that the request travels over a real connection.
    HttpClient::getInstance()->setTransport(nullptr);
    HttpClient::getInstance()->setTimeoutForConnect(2);
    HttpClient::getInstance()->setTimeoutForRead(2);
    LoopbackServer server(LoopbackServer::Mode::Reply200);
    // The address is known only once the server exists, so the override follows its construction.
    // The helper itself appends "/track.do".
    QuillwickHelper::overrideService(server.url(""), kKey);
    QuillwickHelper::trackSingleEvent("levelStart", nullptr);

    // The recorder sees nothing in this test, so the bounded wait watches the server instead.
    for (int frame = 0; frame < 5000 && server.received().empty(); ++frame) {
        engine::Director::getInstance()->step(1.0f / 60);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    const auto received = server.received();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].method, "POST");
    EXPECT_EQ(received[0].target, "/track.do");
    EXPECT_NE(received[0].body.find("\"action\":\"levelStart\""), std::string::npos);
    // The received request may carry further headers, so any match will do. The digest is taken
    // over the body as it arrived, which shows that the bytes delivered are the bytes signed.
    bool signedCorrectly = false;
    for (const auto& header : received[0].headers) {
        signedCorrectly |= header == "sign:" + KTCryptUtils::MD5Digest(received[0].body + kKey);
    }
    EXPECT_TRUE(signedCorrectly);
}

} // namespace
