/*
 * Checks that remote settings are fetched once a boot and take new values only from a reply that
 * is a JSON object. Boot builds a game with a FakeHttp and the settings service and runs one
 * frame, after which any request waits in http->requests. A test answers it with Respond and steps
 * more frames before it looks at the values and the count of updates.
 */
#include <gtest/gtest.h>

#include "desktop/services/http_remote_settings.h"
#include "engine/services/services_module.h"
#include "support/fake_services.h"
#include "support/harness.h"
#include "support/log_capture.h"

using namespace engine;
using velmora::desktop::HttpRemoteSettings;
using velmora::testing::FakeHttp;
using velmora::testing::Harness;
using velmora::testing::LogCapture;

namespace {

class HttpRemoteSettingsTest : public ::testing::Test {
protected:
    FakeHttp* http = nullptr;
    std::unique_ptr<Harness> game;
    int updates = 0;

    void Boot(std::string address) {
        game.reset();
        game = std::make_unique<Harness>(
            Scene::Builder{}, std::vector<std::function<std::unique_ptr<Module>()>>{[this, address] {
                ServiceSet set;
                auto fake = std::make_unique<FakeHttp>();
                http = fake.get();
                set.http = std::move(fake);
                set.remoteSettings = std::make_unique<HttpRemoteSettings>(address);
                return std::make_unique<ServicesModule>(std::move(set));
            }});
        updates = 0;
        // Added before the first Step, so that an update in that frame would be counted too.
        Services::remoteSettings().onUpdated.AddListener([this] { ++updates; });
        game->Step();
    }
};

}  // namespace

TEST_F(HttpRemoteSettingsTest, WithoutAnAddressNothingIsFetchedOrUpdated) {
    Boot("");
    game->Step(3);
    EXPECT_TRUE(http->requests.empty());
    EXPECT_EQ(updates, 0);
}

TEST_F(HttpRemoteSettingsTest, TheObjectFetchedOnceABootBecomesTheValues) {
    Boot("http://settings.example:8080/remote");
    ASSERT_EQ(http->requests.size(), 1u);
    EXPECT_EQ(http->requests[0].url(), "http://settings.example:8080/remote");
    http->Respond(
        {.status = 200, .body = R"({"notif_enable_session_count": 5, "game_over": {"rateusCount": 2}})"});
    game->Step(3);
    EXPECT_EQ(updates, 1);
    // The fallback given is 3, so 5 can only come from the reply.
    EXPECT_EQ(Services::remoteSettings().GetInt("notif_enable_session_count", 3), 5);
    // An object is read back as compact JSON text, without the space that the reply had after the
    // colon.
    EXPECT_EQ(Services::remoteSettings().GetString("game_over", ""), R"({"rateusCount":2})");
    EXPECT_EQ(http->requests.size(), 1u) << "once a boot";
}

TEST_F(HttpRemoteSettingsTest, AFailedFetchOrAReplyThatIsNotAnObjectChangesNothing) {
    // As many brackets are closed below as are opened here, so the text is well-formed and only
    // its depth can be the reason to refuse it.
    std::string deep(100, '[');
    struct Case {
        const char* what;
        HttpResponse response;
    };
    // The 404 carries a valid empty object, so it must be turned down for its error and not for
    // its body.
    std::vector<Case> cases = {
        {"an error", {.status = 404, .body = "{}", .error = "HTTP 404"}},
        {"not JSON", {.status = 200, .body = "{\"a\": "}},
        {"a list", {.status = 200, .body = "[1]"}},
        {"nested too deep", {.status = 200, .body = R"({"a": )" + deep + std::string(100, ']') + "}"}},
    };
    for (const Case& c : cases) {
        Boot("http://settings.example/remote");
        LogCapture log;
        http->Respond(c.response);
        game->Step(2);
        EXPECT_EQ(updates, 0) << c.what;
        // Two of the replies hold the key a, so a value kept from a refused reply would show here.
        EXPECT_FALSE(Services::remoteSettings().Has("a")) << c.what;
        EXPECT_EQ(log.lines().size(), 1u) << c.what;
    }
}
