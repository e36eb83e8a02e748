/*
 * Drives the HTTP client singleton frame by frame, in most tests against a loopback server in the
 * same process. The fixture's send() queues a request and returns an Outcome that the callback
 * fills later; stepUntil() then steps the Director until that has happened, because replies are
 * delivered from inside a frame. Tests that check what the server received do so after the reply
 * is in. Since the client is shared, SetUp() gives it short timeouts and TearDown() destroys it,
 * so that each test begins with a new one.
 */
#include "engine/network/HttpClient.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

#include "LoopbackServer.h"
#include "engine/director/Director.h"
#include "engine/network/RecordingHttpTransport.h"

namespace {

using engine::network::HttpClient;
using engine::network::HttpRequest;
using engine::network::HttpResponse;

// The code starts at -1 because 0 is a real result here: it is what the failure test expects when
// no HTTP reply came back.
struct Outcome {
    bool called = false;
    bool onTestThread = false;
    bool succeeded = false;
    long code = -1;
    std::string body;
    std::string headers;
    std::string error;
    std::string tag;
};

class HttpClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        HttpClient::getInstance()->setTimeoutForConnect(2);
        HttpClient::getInstance()->setTimeoutForRead(2);
    }
    void TearDown() override { HttpClient::destroyInstance(); }

    // Sends a request whose callback fills `outcome`.
    std::shared_ptr<Outcome> send(HttpRequest::Type type, const std::string& url, const std::string& body = "",
                                  const std::vector<std::string>& headers = {}) {
        // Shared between the test and the callback, which holds its own copy of the pointer. A
        // callback that runs after the test has stopped looking still writes to live memory.
        auto outcome = std::make_shared<Outcome>();
        auto* request = new HttpRequest();
        request->setRequestType(type);
        request->setUrl(url);
        request->setHeaders(headers);
        // The size is passed along with the pointer, so the body does not depend on a terminating
        // zero.
        request->setRequestData(body.data(), body.size());
        request->setTag("tag-1");
        std::thread::id testThread = std::this_thread::get_id();
        request->setResponseCallback([outcome, testThread](HttpClient*, HttpResponse* response) {
            outcome->called = true;
            outcome->onTestThread = std::this_thread::get_id() == testThread;
            outcome->succeeded = response->isSucceed();
            outcome->code = response->getResponseCode();
            outcome->body = response->getResponseDataString();
            outcome->headers.assign(response->getResponseHeader()->begin(), response->getResponseHeader()->end());
            outcome->error = response->getErrorBuffer();
            outcome->tag = response->getHttpRequest()->getTag();
        });
        HttpClient::getInstance()->send(request);
        // Drops this function's own reference. The callback reads the tag from the request later,
        // so the client has to keep the request alive until then.
        request->release();
        return outcome;
    }

    // Frames until the callback ran, within a bounded number of frames.
    static bool stepUntil(const std::shared_ptr<Outcome>& outcome) {
        // Each pass sleeps for at least 1 ms, so 10'000 passes give a reply 10 s or more, well
        // above the 2 s timeouts of SetUp(). A callback that never comes ends as a failed
        // assertion instead of a test that hangs.
        for (int frame = 0; frame < 10'000 && !outcome->called; ++frame) {
            engine::Director::getInstance()->step(1.0f / 60);
            std::this_thread::sleep_for(std::chrono::milliseconds(1)); // lets the worker run
        }
        return outcome->called;
    }
};

TEST_F(HttpClientTest, PostArrivesIntactAndTheReplyComesOnTheMainThread) {
    LoopbackServer server(LoopbackServer::Mode::Reply200);
    // Quotes, a newline, a control byte and bytes above 0x7F: the comparison with the received
    // body fails if the client escapes, re-encodes or cuts any of them.
    const std::string body = "{\"action\":\"levelEnd\",\"score\":\"12\"}\n\x01\xF0\x9F\x98\x80";
    auto outcome = send(HttpRequest::Type::POST, server.url("/track.do"), body,
                        {"Content-Type:application/json", "sign:0123abcd"});
    EXPECT_FALSE(outcome->called); // only through the main-thread queue
    ASSERT_TRUE(stepUntil(outcome));

    EXPECT_TRUE(outcome->onTestThread);
    EXPECT_TRUE(outcome->succeeded);
    EXPECT_EQ(outcome->code, 200);
    EXPECT_EQ(outcome->body, "ok");
    EXPECT_NE(outcome->headers.find("X-Test: yes"), std::string::npos);
    EXPECT_EQ(outcome->tag, "tag-1");

    auto received = server.received();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].method, "POST");
    EXPECT_EQ(received[0].target, "/track.do");
    EXPECT_EQ(received[0].body, body);
    // Compares whole lines, so a header that arrives with a space added after the colon does not
    // match.
    auto has = [&](const std::string& header) {
        for (const auto& h : received[0].headers)
            if (h == header) return true;
        return false;
    };
    EXPECT_TRUE(has("Content-Type:application/json"));
    EXPECT_TRUE(has("sign:0123abcd"));
}

TEST_F(HttpClientTest, MethodsOtherThanPostReachTheServer) {
    LoopbackServer server(LoopbackServer::Mode::Reply200);
    const std::pair<HttpRequest::Type, const char*> methods[] = {
        {HttpRequest::Type::GET, "GET"}, {HttpRequest::Type::PUT, "PUT"}, {HttpRequest::Type::DELETE, "DELETE"}};
    // Each reply is awaited before the next request goes out, so the server's list keeps the order
    // of the table: GET at 0, PUT at 1, DELETE at 2. The check of element 1 after the loop relies
    // on that.
    for (const auto& [type, name] : methods) {
        auto outcome = send(type, server.url("/m"), type == HttpRequest::Type::PUT ? "put-body" : "");
        ASSERT_TRUE(stepUntil(outcome)) << name;
        EXPECT_TRUE(outcome->succeeded) << name;
        EXPECT_EQ(server.received().back().method, name);
    }
    EXPECT_EQ(server.received()[1].body, "put-body");
}

TEST_F(HttpClientTest, FailuresReachTheCallbackAsErrors) {
    LoopbackServer failing(LoopbackServer::Mode::Reply500);
    LoopbackServer silent(LoopbackServer::Mode::Silent);
    // Overrides the 2 s of SetUp(), so that the server that never answers costs about 0.3 s.
    HttpClient::getInstance()->setTimeoutForConnect(0.3);
    HttpClient::getInstance()->setTimeoutForRead(0.3);
    struct Case {
        const char* name;
        std::string url;
        long code;
    };
    // The code column is 0 where no HTTP reply exists. The 500 reply keeps its code, yet still has
    // to count as failed and carry an error text.
    const Case cases[] = {
        {"refused connection", "http://127.0.0.1:" + std::to_string(LoopbackServer::closedPort()) + "/", 0},
        {"server that never answers", silent.url("/"), 0},
        {"500 reply", failing.url("/"), 500},
        {"scheme other than http", "file:///etc/passwd", 0},
    };
    for (const Case& c : cases) {
        auto outcome = send(HttpRequest::Type::POST, c.url, "x");
        ASSERT_TRUE(stepUntil(outcome)) << c.name;
        EXPECT_TRUE(outcome->onTestThread) << c.name;
        EXPECT_FALSE(outcome->succeeded) << c.name;
        EXPECT_EQ(outcome->code, c.code) << c.name;
        EXPECT_FALSE(outcome->error.empty()) << c.name;
    }
}

TEST_F(HttpClientTest, FramesGoOnWhileAServerHangs) {
    LoopbackServer silent(LoopbackServer::Mode::Silent);
    // Far longer than the test runs, so the transfer cannot end by timing out; it is still pending
    // when the client is destroyed.
    HttpClient::getInstance()->setTimeoutForRead(30);
    auto hanging = send(HttpRequest::Type::GET, silent.url("/slow"));
    uint64_t framesBefore = engine::Director::getInstance()->getTotalFrames();
    for (int i = 0; i < 5; ++i) engine::Director::getInstance()->step(1.0f / 60);
    EXPECT_EQ(engine::Director::getInstance()->getTotalFrames(), framesBefore + 5);
    EXPECT_FALSE(hanging->called);
    // Shutting down aborts the transfer and joins the worker; no late callback.
    HttpClient::destroyInstance();
    for (int i = 0; i < 5; ++i) engine::Director::getInstance()->step(1.0f / 60);
    EXPECT_FALSE(hanging->called);
}

TEST_F(HttpClientTest, RecordingTransportSendsNothing) {
    // Takes the place of the network: the request is recorded and its callback still arrives
    // through a frame, as a failure with the error "offline". The ".invalid" domain is reserved
    // and never resolves, so the name itself reaches no host either.
    auto recording = std::make_shared<engine::network::RecordingHttpTransport>();
    HttpClient::getInstance()->setTransport(recording);
    auto outcome = send(HttpRequest::Type::POST, "http://tracking.invalid/track.do", "{}", {"sign:1"});
    ASSERT_TRUE(stepUntil(outcome));
    EXPECT_FALSE(outcome->succeeded);
    EXPECT_EQ(outcome->error, "offline");
    auto records = recording->records();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].method, "POST");
    EXPECT_EQ(records[0].url, "http://tracking.invalid/track.do");
    EXPECT_EQ(records[0].headers, std::vector<std::string>{"sign:1"});
    EXPECT_EQ(records[0].body, "{}");
}

} // namespace
