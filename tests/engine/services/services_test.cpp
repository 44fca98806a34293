/*
 * Checks when service answers reach a game and what becomes of them when an object is switched off
 * or the game reboots. The tests boot a Harness, mostly with the module from FakeServices, let a
 * component or the test body ask for something, then advance frames with Step and look at the
 * result. An answer is queued and runs at the start of a later frame, so a Step has to come
 * between giving it and checking its effect.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "engine/services/services_module.h"
#include "support/fake_services.h"
#include "support/harness.h"

using namespace engine;
using velmora::testing::FakeServices;
using velmora::testing::Harness;

namespace {

// One log for answers and updates alike, so that their order can be compared. It outlives a test,
// and SetUp empties it.
std::vector<std::string> g_calls;

/// Asks for an answer when it wakes and in its first frame, and notes when things happen.
struct Asker : Component {
    void Awake() override {
        Services::Answer([] { g_calls.push_back("woken answer"); });
    }
    void Update() override {
        g_calls.push_back("update " + std::to_string(Time::frameCount()));
        if (Time::frameCount() != 1) return;
        Services::Answer([] {
            g_calls.push_back("answer " + std::to_string(Time::frameCount()));
            // Asked while answers are being run, this one still waits for the next frame: it is
            // logged with 3 when the outer one is logged with 2.
            Services::Answer(
                [] { g_calls.push_back("second answer " + std::to_string(Time::frameCount())); });
        });
        g_calls.push_back("asked");
    }
};

/// Waits in a routine for a request, as the game's fetches do.
struct Fetcher : Component {
    std::string got;
    void Start() override { StartRoutine(Fetch()); }
    Routine Fetch() {
        HttpRequest request = Services::http().Get("http://example.invalid/x");
        co_await request.Wait();
        got = request.response().ok() ? request.response().body : "error: " + request.response().error;
    }
};

class ServicesTest : public ::testing::Test {
protected:
    void SetUp() override { g_calls.clear(); }
    FakeServices services;
};

}  // namespace

TEST_F(ServicesTest, AnswersRunAtTheStartOfALaterFrameNeverInsideTheFrameThatAsked) {
    Harness game([](Scene& scene) { scene.CreateObject("asker").Add<Asker>(); }, {services.Module()});
    EXPECT_TRUE(g_calls.empty()) << "nothing answers during boot";
    game.Step(3);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"woken answer", "update 1", "asked", "answer 2", "update 2",
                                                 "second answer 3", "update 3"}));
}

TEST_F(ServicesTest, ARequestIsAnsweredOnceToItsCallbackAndToAWaitingRoutine) {
    Ref<Fetcher> fetcher;
    Harness game([&](Scene& scene) { fetcher = scene.CreateObject("fetcher").Add<Fetcher>(); },
                 {services.Module()});
    game.Step();
    ASSERT_EQ(services.http->requests.size(), 1u);
    HttpRequest request = services.http->requests[0];
    EXPECT_EQ(request.url(), "http://example.invalid/x");

    int calls = 0;
    HttpRequest withCallback = Services::http().Get("https://example.invalid/y", [&](const HttpResponse& r) {
        ++calls;
        EXPECT_EQ(r.status, 404);
    });
    services.http->Respond(0, {.status = 200, .body = "hello"});
    services.http->Respond(1, {.status = 404, .error = "HTTP 404"});
    // A second response to a request that already has one changes nothing: the count stays at 1
    // and the 404 stays in place.
    services.http->Respond(1, {.status = 200});
    EXPECT_FALSE(request.done()) << "answered in the next frame, not inside Respond";
    game.Step();
    EXPECT_TRUE(request.done());
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(withCallback.response().error, "HTTP 404") << "the first answer stands";
    game.Step();
    EXPECT_EQ(fetcher->got, "hello");
}

TEST_F(ServicesTest, ARoutineWaitingOnAnObjectThatWasDeactivatedNeverResumes) {
    Ref<Fetcher> fetcher;
    Harness game([&](Scene& scene) { fetcher = scene.CreateObject("fetcher").Add<Fetcher>(); },
                 {services.Module()});
    game.Step();
    // Switched off before the response comes, so the routine would have to resume on an inactive
    // object to store the body.
    fetcher->object().SetActive(false);
    services.http->Respond({.status = 200, .body = "late"});
    game.Step(2);
    EXPECT_EQ(fetcher->got, "");
}

TEST_F(ServicesTest, ShutdownDropsWaitingAnswersAndTheNextBootStartsClean) {
    Harness game({}, {services.Module()});
    bool ran = false;
    Services::Answer([&] { ran = true; });
    services.social->Init([&] { ran = true; });
    // Both callbacks are still waiting here. The module list holds a factory, so the new boot
    // makes its own services, and Init has not been called on them.
    game.Reboot();
    game.Step(2);
    EXPECT_FALSE(ran);
    EXPECT_FALSE(Services::social().initialized()) << "a fresh fake";
}

TEST_F(ServicesTest, AnUnsetServiceStopsWithAClearMessage) {
    // The factory hands over a ServiceSet with nothing set. Booting with it is allowed, and the
    // stop comes when a service is asked for.
    Harness game({}, {[] { return std::make_unique<ServicesModule>(ServiceSet{}); }});
    EXPECT_DEATH(Services::dialogs(), "no dialogs service");
    // Dies for another reason: the first harness is still alive, and a second cannot be built
    // beside it.
    EXPECT_DEATH(Harness({}, {[] { return std::make_unique<ServicesModule>(ServiceSet{}); }}), "already");
}

TEST_F(ServicesTest, RemoteSettingsReadTypedValuesAndFallBackOnMissingOrOtherTypes) {
    Harness game({}, {services.Module()});
    RemoteSettings& remote = Services::remoteSettings();
    // One value for each case below: big is above 2147483647, the largest 32-bit int, and ratio
    // has a fraction, so GetInt gives its fallback for both.
    services.remoteSettings->Update(*json::Parse(R"({
        "ads_active": true, "count": 3, "big": 3000000000, "negative": -4, "ratio": 0.25,
        "app_version": "1.2", "game_over": {"rateusCount": 3}, "list": [1, 2]
    })"));
    int updates = 0;
    remote.onUpdated.AddListener([&] { ++updates; });
    EXPECT_FALSE(remote.Has("count")) << "the update arrives next frame";
    game.Step();
    EXPECT_EQ(updates, 1);

    EXPECT_TRUE(remote.GetBool("ads_active", false));
    EXPECT_FALSE(remote.GetBool("count", false)) << "a number is not a bool";
    EXPECT_EQ(remote.GetInt("count", 0), 3);
    EXPECT_EQ(remote.GetInt("negative", 0), -4);
    EXPECT_EQ(remote.GetInt("big", 7), 7) << "beyond int";
    EXPECT_EQ(remote.GetInt("ratio", 7), 7) << "not whole";
    EXPECT_EQ(remote.GetInt("missing", 9), 9);
    EXPECT_FLOAT_EQ(remote.GetFloat("ratio", 0), 0.25f);
    EXPECT_FLOAT_EQ(remote.GetFloat("count", 0), 3.0f);
    EXPECT_EQ(remote.GetString("app_version", ""), "1.2");
    // The text is written anew from the parsed value, so the space after the colon in the input is
    // gone.
    EXPECT_EQ(remote.GetString("game_over", ""), R"({"rateusCount":3})") << "a record as its JSON text";
    EXPECT_EQ(remote.GetString("list", ""), "[1,2]");
    EXPECT_EQ(remote.GetString("count", "none"), "none");
}
