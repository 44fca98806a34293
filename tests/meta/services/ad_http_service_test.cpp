/*
 * Runs the remote stage service end to end: a real HTTP client fetches from a loopback server, and
 * the reply is merged into the live stages and characters and stored in Preferences. Serve chooses
 * the reply, Fetch starts the request and runs frames until it has ended, and the tests then read
 * the game's data and the stored text. Failed replies, silent servers, absent networks and
 * relaunches go through the same path. Two tests outside the fixture check the address builder and
 * the rating link.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "core/game_manager.h"
#include "core/run/mission_controller.h"
#include "desktop/services/curl_http.h"
#include "engine/base/preferences.h"
#include "engine/scene/loop.h"
#include "engine/scene/scene.h"
#include "meta/characters/character_manager.h"
#include "meta/services/ad_http_service.h"
#include "support/fake_services.h"
#include "support/harness.h"
#include "support/log_capture.h"
#include "support/test_http_server.h"

using namespace std::chrono_literals;
using engine::Preferences;
using velmora::AdHTTPService;
using velmora::CharacterManager;
using velmora::MissionController;
using velmora::Stage;
using velmora::testing::FakeServices;
using velmora::testing::Harness;
using velmora::testing::LogCapture;
using velmora::testing::RefusingPort;
using velmora::testing::TestHttpServer;

namespace {

// Stage 1 exists locally and is retuned, while stage 50 does not and is appended. The flight's
// identifier has a different package prefix from the local character's, yet must match it by its
// ending.
constexpr std::string_view kRetune = R"({"stages":[
    {"id":1,"freezeDuration":9,"levels":[{"bigPlaneCount":4,"smallPlaneCount":0,"helicopterCount":2}]},
    {"id":50,"levels":[{"bigPlaneCount":1}]}],
  "flights":[{"productID":"com.tornquill.brasken.flight2","speedMultiplier":1.5}]})";

Stage LocalStage(int id) {
    Stage stage;
    stage.id = id;
    stage.levels.resize(2);
    return stage;
}

/// The game's data and the stage service over real HTTP, against a server on loopback whose reply the
/// test chooses.
struct RemoteStageData : ::testing::Test {
    // libcurl reads no_proxy, and "*" turns proxies off for any host, so a proxy set on the
    // machine cannot take the loopback requests.
    static void SetUpTestSuite() { setenv("no_proxy", "*", 1); }

    // Guards the reply and the asked path, which the server's handler uses while the test runs.
    // The three are declared before the server so that they exist before the handler can run and
    // are destroyed after it.
    std::mutex mutex;
    TestHttpServer::Reply reply;
    std::string askedPath;
    TestHttpServer server{[this](const std::string& path) {
        std::lock_guard lock(mutex);
        askedPath = path;
        return reply;
    }};
    FakeServices fakes;
    std::string url = server.Url(std::string(velmora::GameManager::kStagesPath));
    std::unique_ptr<Harness> game;
    // Does not own the client: the service set does. The factory below sets it each time it runs,
    // taking the pointer before ownership is moved away.
    velmora::desktop::CurlHttp* curl = nullptr;

    void SetUp() override {
        auto services = [this] {
            // The other services stay fakes; only the HTTP client is replaced by the real one.
            engine::ServiceSet set = fakes.Make();
            auto made = std::make_unique<velmora::desktop::CurlHttp>();
            curl = made.get();
            set.http = std::move(made);
            return std::make_unique<engine::ServicesModule>(std::move(set));
        };
        game = std::make_unique<Harness>(
            [](engine::Scene& scene) {
                // Opened while the scene is being built, so the store is ready before the service
                // is added to it.
                Preferences::Shared().Open(engine::Loop::dataFolder());
                auto& root = scene.CreateObject("Game");
                root.Add<MissionController>().stages = {LocalStage(1), LocalStage(2)};
                auto& characters = root.Add<CharacterManager>();
                characters.characters.resize(1);
                characters.characters[0].productID = "com.tornquill.velmora.flight2";
                scene.CreateObject("Http", &root.transform()).Add<AdHTTPService>();
            },
            std::vector<std::function<std::unique_ptr<engine::Module>()>>{services});
    }
    void Serve(TestHttpServer::Reply value) {
        std::lock_guard lock(mutex);
        reply = std::move(value);
    }
    // Looked up at each call and not kept, so the tests reach the current scene's service after a
    // Reboot.
    AdHTTPService& http() { return *game->scene().FindObjectOfType<AdHTTPService>(); }
    std::deque<Stage>& stages() { return MissionController::Instance()->stages; }
    float speedOfFlight2() { return CharacterManager::Instance()->characters[0].speedMultiplier; }

    /// Starts the fetch from `address` and runs frames, a little apart, until the transfer has ended, then
    /// a few more for its answer to arrive.
    void Fetch(std::string address) {
        http().url = std::move(address);
        http().Init();
        // The deadline keeps a stuck transfer from hanging the test; normally the loop ends when
        // nothing is in flight.
        auto end = std::chrono::steady_clock::now() + 20s;
        while (curl->inFlight() > 0 && std::chrono::steady_clock::now() < end) {
            game->Step();
            // The transfer needs real time as well as frames, so the loop gives up a millisecond
            // between them.
            std::this_thread::sleep_for(1ms);
        }
        game->Step(5);
    }
};

}  // namespace

TEST(AdHTTPServiceUrl, PlainHttpOnPort8080OfTheHostAndNothingWithoutOne) {
    EXPECT_EQ(AdHTTPService::ServerUrl("settings.example", velmora::GameManager::kStagesPath),
              "http://settings.example:8080/orlith-0.1/settings/index");
    // An empty host gives an empty address, and Init sends no request for an empty address.
    EXPECT_EQ(AdHTTPService::ServerUrl("", velmora::GameManager::kStagesPath), "");
}

TEST_F(RemoteStageData, FetchesMergesStoresAndAppliesTheCacheAtTheNextLaunch) {
    Serve({.body = std::string(kRetune)});
    Fetch(url);
    ASSERT_EQ(server.requests(), 1);
    // rfind from position 0 is a prefix test. What follows "?p=" is random, so only the path up to
    // there can be compared.
    EXPECT_EQ(askedPath.rfind(std::string(velmora::GameManager::kStagesPath) + "?p=", 0), 0u) << askedPath;
    // Two local stages plus the new one with id 50, which goes to the end, at index 2.
    ASSERT_EQ(stages().size(), 3u);
    EXPECT_EQ(stages()[0].freezeDuration, 9);
    EXPECT_EQ(stages()[0].levels[0].bigPlaneCount, 4);
    EXPECT_EQ(stages()[2].id, 50);
    EXPECT_FLOAT_EQ(speedOfFlight2(), 1.5f);
    // The reply is stored exactly as it was received, not written out again from the parsed data.
    EXPECT_EQ(Preferences::Shared().GetString(AdHTTPService::kStagesDataKey), kRetune);

    // The next launch starts from the scene's data, and the stored reply applies without the network.
    game->Reboot();
    // The merge changed only the stages in memory, so a relaunch is back to two until the stored
    // reply is applied.
    ASSERT_EQ(stages().size(), 2u);
    http().LoadFromCache();
    ASSERT_EQ(stages().size(), 3u);
    EXPECT_EQ(stages()[0].freezeDuration, 9);
    EXPECT_FLOAT_EQ(speedOfFlight2(), 1.5f);

    // A fresh reply retunes the appended stage rather than appending it twice.
    Serve({.body = R"({"stages":[{"id":50,"freezeDuration":2}]})"});
    Fetch(url);
    ASSERT_EQ(stages().size(), 3u);
    EXPECT_EQ(stages()[2].freezeDuration, 2);
}

TEST_F(RemoteStageData, AReplyArrivingMidRunLeavesTheStageInPlayWhereItWas) {
    // Taken before the merge and compared after it. Appending to a deque leaves references to its
    // elements valid; a vector could move them and leave the run with a dangling stage.
    Stage& playing = stages()[1];
    std::string many = R"({"stages":[)";
    for (int id = 100; id < 600; ++id) many += "{\"id\":" + std::to_string(id) + "},";
    many += R"({"id":2,"freezeDuration":4}]})";
    Serve({.body = many});
    Fetch(url);
    // Ids 100 to 599 add 500 stages to the local two. The final entry has id 2, so it retunes the
    // stage in play and adds nothing.
    ASSERT_EQ(stages().size(), 502u);
    EXPECT_EQ(&playing, &stages()[1]);
    EXPECT_EQ(playing.freezeDuration, 4);
}

TEST_F(RemoteStageData, BadRepliesAndBrokenTransfersChangeNothingAndKeepTheLastGoodReply) {
    Serve({.body = std::string(kRetune)});
    Fetch(url);
    ASSERT_EQ(stages().size(), 3u);
    // A copy and not a reference, so it keeps the values from before the bad replies.
    const Stage before = stages()[0];
    RefusingPort refusing;
    const std::string refused = "http://127.0.0.1:" + std::to_string(refusing.port()) + "/index";
    struct Case {
        const char* what;
        TestHttpServer::Reply reply;
        bool refused = false;
    };
    // Several bodies are valid documents with new ids, 77 to 80, so merging one by mistake would
    // raise the stage count above 3. The cut-off body is complete JSON, which leaves the broken
    // transfer as the only ground for refusing it. The endless one is padded with 3 << 20 =
    // 3145728 spaces, which JSON allows, and sends no length, so its size shows only as it
    // arrives.
    const Case cases[] = {
        {"a hotel network's login page", {.body = "<html><form>Room number</form></html>"}},
        {"a document with a value of the wrong type",
         {.body = R"({"stages":[{"id":1,"freezeDuration":"9"}]})"}},
        {"a level asking for too many aircraft",
         {.body = R"({"stages":[{"id":1,"levels":[{"bigPlaneCount":20000}]}]})"}},
        {"an error status with a valid document", {.status = 500, .body = R"({"stages":[{"id":77}]})"}},
        {"an empty reply", {.body = ""}},
        {"a cut-off body", {.body = R"({"stages":[{"id":78},{"id":79}]})", .cutOff = true}},
        {"an endless body",
         {.body = R"({"stages":[{"id":80}])" + std::string(std::size_t{3} << 20, ' ') + "}",
          .contentLength = false}},
        {"a refused connection", {}, true},
    };
    // The cases share one game, so a change let through by one case would still show in those
    // after it.
    for (const Case& c : cases) {
        LogCapture quiet;
        Serve(c.reply);
        Fetch(c.refused ? refused : url);
        EXPECT_EQ(stages().size(), 3u) << c.what;
        EXPECT_EQ(stages()[0].freezeDuration, before.freezeDuration) << c.what;
        EXPECT_EQ(stages()[0].levels[0].bigPlaneCount, before.levels[0].bigPlaneCount) << c.what;
        EXPECT_EQ(Preferences::Shared().GetString(AdHTTPService::kStagesDataKey), kRetune) << c.what;
    }
}

TEST_F(RemoteStageData, AServerThatNeverAnswersHoldsUpNeitherTheFramesNorTheQuit) {
    Serve({.silent = true});
    // Fetch is not used here: it would wait for the transfer to end, which this server never lets
    // happen, and give up only after 20 s.
    http().url = url;
    http().Init();
    game->Step(100);
    EXPECT_EQ(stages().size(), 2u);
    game.reset();  // quits with the request in flight
    // The client closing its connection shows that quitting dropped the request instead of waiting
    // for an answer.
    EXPECT_TRUE(server.WaitForClientToLeave(10s));
    EXPECT_FALSE(Preferences::Shared().HasKey(AdHTTPService::kStagesDataKey));
}

TEST_F(RemoteStageData, NoAddressOrNoNetworkAsksNobody) {
    // A valid reply is ready, so a request sent by mistake would show in the server's count and
    // could add a third stage.
    Serve({.body = std::string(kRetune)});
    http().url = "";
    http().Init();
    // The first Init had a network but no address; the second has an address but no network.
    // Either lack is enough to send nothing.
    fakes.reachability->value = engine::NetworkReachability::NotReachable;
    http().url = url;
    http().Init();
    game->Step(30);
    EXPECT_EQ(server.requests(), 0);
    EXPECT_EQ(stages().size(), 2u);
}

// The promotion address comes from outside: only a web or store link is opened; anything else gives the
// store's review page, as no address does.
TEST(AdHTTPServiceRating, OpensThePromotionAddressOnlyWhenItIsAWebOrStoreLink) {
    struct Case {
        const char* promotion;
        bool opened;
    };
    for (const Case& c : {Case{"https://example.com/promo", true}, Case{"http://example.com/promo", true},
                          Case{"market://details?id=com.other", true}, Case{"file:///etc/passwd", false},
                          Case{"javascript:alert(1)", false}, Case{"", false}}) {
        // New fakes for each case, so the count of opened links below belongs to this case alone.
        FakeServices fakes;
        Harness game(
            [](engine::Scene& scene) {
                Preferences::Shared().Open(engine::Loop::dataFolder());
                scene.CreateObject("Http").Add<AdHTTPService>();
            },
            {fakes.Module()});
        // The address is read from the JSON stored under "ads_data". It is written after the
        // harness is built because the scene function opens Preferences.
        Preferences::Shared().SetString("ads_data",
                                        std::string(R"({"cross_promo_url": ")") + c.promotion + "\"}");
        game.scene().FindObjectOfType<AdHTTPService>()->showrateusbutton();
        ASSERT_EQ(fakes.application->openedUrls.size(), 1u) << c.promotion;
        const std::string& opened = fakes.application->openedUrls[0];
        // A refused address still opens exactly one link, the store page, and is itself never
        // opened. The rated flag is set in both cases.
        if (c.opened)
            EXPECT_EQ(opened, c.promotion);
        else
            EXPECT_TRUE(opened.starts_with("market://details?id=")) << c.promotion << " opened " << opened;
        EXPECT_EQ(Preferences::Shared().GetInt("israted"), 1);
    }
}
