/*
 * Runs the libcurl HTTP service against a small local server, inside a real frame loop. The
 * fixture boots a game whose service set holds a CurlHttp, and Route picks the server's answer by
 * path. Fetch starts a request through Services::http() and steps frames until the callback has
 * run, so answers are seen as game code sees them. Tests that need other time limits call Boot
 * again with their own options before they ask.
 */
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <thread>

#include "desktop/services/curl_http.h"
#include "engine/scene/time.h"
#include "engine/services/services_module.h"
#include "support/harness.h"
#include "support/test_http_server.h"

using namespace engine;
using namespace std::chrono_literals;
using velmora::desktop::CurlHttp;
using velmora::testing::Harness;
using velmora::testing::RefusingPort;
using velmora::testing::TestHttpServer;

namespace {

// The largest body that is accepted: 1 << 20 = 1,048,576 bytes pass, and the same with one "y"
// added is refused.
const std::string kMiB(std::size_t{1} << 20, 'x');

TestHttpServer::Reply Route(const std::string& path) {
    if (path == "/hello") return {.body = "hello"};
    if (path == "/missing") return {.status = 404, .body = "no such page"};
    if (path == "/exactly-limit") return {.body = kMiB};
    if (path == "/over-limit") return {.body = kMiB + "y"};
    // With no length announced, the size cannot be refused up front; the limit has to be applied
    // to the bytes as they arrive.
    if (path == "/over-limit-unannounced") return {.body = kMiB + "y", .contentLength = false};
    if (path == "/moved") return {.status = 302, .location = "/hello"};
    // The scheme of the first address is fine here, so the rule about schemes has to hold for the
    // target of a redirect too.
    if (path == "/moved-to-file") return {.status = 302, .location = "file:///etc/hostname"};
    if (path == "/silent") return {.silent = true};
    return {.status = 404};
}

class CurlHttpTest : public ::testing::Test {
protected:
    // Requests to the test server go straight to it, whatever proxy the machine names.
    static void SetUpTestSuite() { setenv("no_proxy", "*", 1); }

    // Declared before game and so destroyed after it: the server is still there while the game
    // shuts down its requests.
    TestHttpServer server{&Route};
    std::unique_ptr<Harness> game;
    // Not owned. It points into the service set of the current game and must not be used after
    // game is reset.
    CurlHttp* http = nullptr;

    void Boot(CurlHttp::Options options = {}) {
        // The old game has to go first. The assignment alone would build the new Harness while the
        // old one was still alive.
        game.reset();
        game = std::make_unique<Harness>(
            Scene::Builder{}, std::vector<std::function<std::unique_ptr<Module>()>>{[this, options] {
                ServiceSet set;
                auto made = std::make_unique<CurlHttp>(options);
                // The pointer is taken before the move into the set, which leaves made empty.
                http = made.get();
                set.http = std::move(made);
                return std::make_unique<ServicesModule>(std::move(set));
            }});
    }
    void SetUp() override { Boot(); }

    /// Runs frames, a little apart in real time, until `condition` holds or 20 s have passed.
    bool RunUntil(const std::function<bool()>& condition) {
        auto end = std::chrono::steady_clock::now() + 20s;
        while (!condition() && std::chrono::steady_clock::now() < end) {
            game->Step();
            std::this_thread::sleep_for(1ms);
        }
        // Asked once more after the loop, so an answer that comes in the last frame before the
        // deadline still counts.
        return condition();
    }

    /// Asks for `url` and runs frames until the answer comes, checking that it comes in a later frame on
    /// this thread.
    HttpResponse Fetch(const std::string& url) {
        std::optional<HttpResponse> got;
        int askedIn = Time::frameCount(), answeredIn = -1;
        std::thread::id answeredOn;
        Services::http().Get(url, [&](const HttpResponse& response) {
            got = response;
            answeredIn = Time::frameCount();
            answeredOn = std::this_thread::get_id();
        });
        EXPECT_FALSE(got) << url << ": answered inside Get";
        EXPECT_TRUE(RunUntil([&] { return got.has_value(); })) << url << ": no answer";
        EXPECT_GT(answeredIn, askedIn) << url;
        EXPECT_EQ(answeredOn, std::this_thread::get_id()) << url;
        // Without an answer the failure is already recorded above, and EXPECT does not stop the
        // test, so a blank response is returned for the caller to go on with.
        return got.value_or(HttpResponse{});
    }
};

}  // namespace

TEST_F(CurlHttpTest, RepliesAndErrorsArriveInALaterFrameOnTheMainThread) {
    RefusingPort refusing;
    struct Case {
        std::string url;
        int status;
        std::string body;
        std::string error;  ///< a part of it; empty for success
    };
    // The status and the error are separate results. A 404 keeps its body and still counts as an
    // error; a body over the limit keeps status 200 but is dropped whole. The redirect to a file
    // stops at its 302, and a refused connection has no status, hence 0.
    std::vector<Case> cases = {
        {server.Url("/hello"), 200, "hello", ""},
        {server.Url("/missing"), 404, "no such page", "HTTP 404"},
        {server.Url("/exactly-limit"), 200, kMiB, ""},
        {server.Url("/over-limit"), 200, "", "larger than 1 MiB"},
        {server.Url("/over-limit-unannounced"), 200, "", "larger than 1 MiB"},
        {server.Url("/moved"), 200, "hello", ""},
        {server.Url("/moved-to-file"), 302, "", "file"},
        {"http://127.0.0.1:" + std::to_string(refusing.port()) + "/", 0, "", "connect"},
    };
    for (const Case& c : cases) {
        HttpResponse response = Fetch(c.url);
        EXPECT_EQ(response.status, c.status) << c.url;
        EXPECT_EQ(response.body.size(), c.body.size()) << c.url;
        // Compared as a bool, because EXPECT_EQ would print both bodies on a mismatch, and they
        // can be 1 MiB long.
        EXPECT_TRUE(response.body == c.body) << c.url;
        if (c.error.empty()) {
            EXPECT_TRUE(response.ok()) << c.url << ": " << response.error;
        } else {
            EXPECT_NE(response.error.find(c.error), std::string::npos) << c.url << ": " << response.error;
        }
    }
    EXPECT_EQ(http->inFlight(), 0);
}

TEST_F(CurlHttpTest, TheTransferLibraryIsOpenedAtTheFirstRequestAndNotBefore) {
    // In a fresh process of its own: another test's request would have opened the library already.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // With RTLD_NOLOAD, dlopen loads nothing and gives a handle only if the library is already in
    // the process, so asking does not change the answer.
    auto opened = [] { return dlopen("libcurl.so.4", RTLD_NOW | RTLD_NOLOAD) != nullptr; };
    EXPECT_EXIT(
        {
            bool before = opened();
            bool fetched = Fetch(server.Url("/hello")).ok();
            std::exit(!before && fetched && opened() ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST_F(CurlHttpTest, OnlyHttpAndHttpsAreFetched) {
    std::string local = "127.0.0.1:" + std::to_string(server.port()) + "/hello";
    std::vector<std::string> refused = {
        "ftp://" + local, "file:///etc/hostname", "FILE:///etc/hostname", "gopher://" + local, local, ""};
    for (const std::string& url : refused) {
        HttpResponse response = Fetch(url);
        EXPECT_EQ(response.error, "only http and https addresses are fetched") << url;
        EXPECT_EQ(response.status, 0) << url;
        EXPECT_TRUE(response.body.empty()) << url;
    }
    // The address without a scheme names this server, and libcurl would guess http for it. A count
    // of zero shows that it was turned down before anything was sent.
    EXPECT_EQ(server.requests(), 0);
    EXPECT_TRUE(Fetch("HTTP://" + local).ok()) << "the scheme in any case";
}

TEST_F(CurlHttpTest, AServerThatNeverAnswersTimesOut) {
    Boot({.totalTimeout = 300ms});
    HttpResponse response = Fetch(server.Url("/silent"));
    EXPECT_EQ(response.status, 0);
    EXPECT_NE(response.error.find("timed out"), std::string::npos) << response.error;
}

TEST_F(CurlHttpTest, ShutdownDropsARequestInFlightWithoutWaitingForIt) {
    // Limits of an hour rule out a time-out as the reason for the connection closing below.
    Boot({.connectTimeout = 1h, .totalTimeout = 1h});
    bool answered = false;
    Services::http().Get(server.Url("/silent"), [&](const HttpResponse&) { answered = true; });
    // The server must have seen the request before the game goes away; otherwise there might be no
    // connection yet whose closing could be observed.
    ASSERT_TRUE(RunUntil([&] { return server.requests() == 1; }));
    EXPECT_EQ(http->inFlight(), 1);
    game.reset();  // would hang for an hour if shutdown waited for the request
    EXPECT_TRUE(server.WaitForClientToLeave(20s)) << "the connection is closed at shutdown";
    EXPECT_FALSE(answered);
}
