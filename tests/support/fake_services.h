#pragma once
// Recording fakes of every outside service, for tests. Each keeps what it was asked and answers only when the
// test says so; answers arrive in a later frame, as from a real service.
//
//     FakeServices services;
//     Harness game(build, {services.Module()});
//     ...
//     services.http->Respond(0, {.status = 200, .body = "{}"});
//     game.Step();

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/services/services_module.h"

namespace velmora::testing {

class FakeDialogs : public engine::Dialogs {
public:
    std::vector<engine::Dialog> shown;

    void Show(engine::Dialog dialog) override { shown.push_back(std::move(dialog)); }
    /// Presses a button of the dialog shown `index`-th (the last by default); its action runs next frame.
    void PressPositive(int index = -1);
    void PressNegative(int index = -1);

private:
    engine::Dialog& At(int index);
};

class FakeRewardedVideo : public engine::RewardedVideo {
public:
    std::string applicationKey;
    bool available = true;
    std::vector<std::string> shown;  ///< placements, in order
    std::vector<bool> pauses;

    void Init(std::string key) override { applicationKey = std::move(key); }
    bool isAvailable() const override { return available; }
    void Show(std::string placement) override { shown.push_back(std::move(placement)); }
    void ApplicationPause(bool paused) override { pauses.push_back(paused); }

    /// Plays the last shown video through its reports, next frame: to the end (rewarded) or closed early.
    void Watch(bool toTheEnd);
    void FailToShow(std::string why);
    void ReportAvailability(bool value);
};

class FakeLeaderboard : public engine::Leaderboard {
public:
    struct Score {
        std::int64_t score;
        std::string leaderboardId;
    };
    struct Progress {
        std::string achievementId;
        double percent;
    };
    bool signedIn = false;
    bool signInSucceeds = true;
    std::vector<Score> scores;  ///< reported, also those that failed
    std::vector<Progress> achievements;
    int leaderboardViews = 0;
    int achievementViews = 0;
    std::vector<std::string> setUp;  ///< "initialise", "debug log on" or "off", "activate", in order

    void Initialize(ClientConfiguration) override { setUp.push_back("initialise"); }
    void DebugLog(bool on) override { setUp.push_back(on ? "debug log on" : "debug log off"); }
    void Activate() override { setUp.push_back("activate"); }

    bool authenticated() const override { return signedIn; }
    void Authenticate(Done done) override;
    void ReportScore(std::int64_t score, std::string leaderboardId, Done done) override;
    void ReportAchievement(std::string achievementId, double percent, Done done) override;
    void ShowLeaderboard() override { leaderboardViews += signedIn ? 1 : 0; }
    void ShowAchievements() override { achievementViews += signedIn ? 1 : 0; }
};

class FakeAnalytics : public engine::Analytics {
public:
    struct Event {
        engine::ProgressionStatus status;
        std::string first;
        std::string second;
        bool operator==(const Event&) const = default;
    };
    bool initialized = false;
    std::vector<Event> progressions;

    void Init() override { initialized = true; }
    void Progression(engine::ProgressionStatus status, std::string first, std::string second) override {
        progressions.push_back({status, std::move(first), std::move(second)});
    }
};

class FakeSocial : public engine::Social {
public:
    bool ready = false;
    int activations = 0;
    std::vector<std::string> events;

    bool initialized() const override { return ready; }
    /// Ready next frame.
    void Init(std::function<void()> done) override;
    void ActivateApp() override { ++activations; }
    void LogAppEvent(std::string name) override { events.push_back(std::move(name)); }
};

class FakeRemoteSettings : public engine::RemoteSettings {
public:
    engine::json::Value values = engine::json::Value::object();

    const engine::json::Value* Find(std::string_view key) const override;
    /// Takes `newValues` and raises onUpdated, next frame.
    void Update(engine::json::Value newValues);
};

class FakeHttp : public engine::Http {
public:
    std::vector<engine::HttpRequest> requests;

    engine::HttpRequest Get(std::string url, engine::HttpRequest::Callback done) override;
    /// Answers the `index`-th request (the last by default), next frame.
    void Respond(int index, engine::HttpResponse response);
    void Respond(engine::HttpResponse response) { Respond(-1, std::move(response)); }
};

class FakeReachability : public engine::Reachability {
public:
    engine::NetworkReachability value = engine::NetworkReachability::LocalAreaNetwork;
    engine::NetworkReachability status() const override { return value; }
};

class FakeShare : public engine::Share {
public:
    struct Shared {
        std::string imagePath;
        std::string subject;
        std::string text;
    };
    std::vector<Shared> shared;

    void ShareImage(std::string imagePath, std::string subject, std::string text) override {
        shared.push_back({std::move(imagePath), std::move(subject), std::move(text)});
    }
};

class FakeHaptics : public engine::Haptics {
public:
    static constexpr std::size_t kRoom = 4096;  ///< so that recording in long runs of play allocates rarely

    std::vector<engine::HapticType> feedback;
    std::vector<int> vibrations;

    FakeHaptics() {
        feedback.reserve(kRoom);
        vibrations.reserve(kRoom);
    }

    void Feedback(engine::HapticType type) override { feedback.push_back(type); }
    void Vibrate(int milliseconds) override { vibrations.push_back(milliseconds); }
};

class FakeApplication : public engine::Application {
public:
    std::string identifierValue = "com.tornquill.velmora";
    std::string versionValue = "1.0";
    engine::SystemLanguage languageValue = engine::SystemLanguage::English;
    std::string deviceModelValue = "Test Device";
    std::chrono::system_clock::time_point clock{};  ///< what now() says; tests move it
    std::vector<std::string> openedUrls;
    int quits = 0;

    void Quit() override { ++quits; }
    void OpenUrl(std::string url) override { openedUrls.push_back(std::move(url)); }
    std::string identifier() const override { return identifierValue; }
    std::string version() const override { return versionValue; }
    engine::SystemLanguage language() const override { return languageValue; }
    std::string deviceModel() const override { return deviceModelValue; }
    std::chrono::system_clock::time_point now() const override { return clock; }
};

/// Every fake, made afresh at each boot by the module factory; the pointers name those of the running boot.
class FakeServices {
public:
    FakeDialogs* dialogs = nullptr;
    FakeRewardedVideo* rewardedVideo = nullptr;
    FakeLeaderboard* leaderboard = nullptr;
    FakeAnalytics* analytics = nullptr;
    FakeSocial* social = nullptr;
    FakeRemoteSettings* remoteSettings = nullptr;
    FakeHttp* http = nullptr;
    FakeReachability* reachability = nullptr;
    FakeShare* share = nullptr;
    FakeHaptics* haptics = nullptr;
    FakeApplication* application = nullptr;
    /// The device's language in every boot from now on: each boot makes its fakes afresh.
    engine::SystemLanguage deviceLanguage = engine::SystemLanguage::English;

    /// When set, makes the next boot's dialogs in place of the recording fake (`dialogs` is then null): for
    /// drawing them as a player sees them.
    std::function<std::unique_ptr<engine::Dialogs>()> makeDialogs;
    /// When set, puts other forms in place of some of the next boot's fakes, such as the desktop's cards;
    /// the pointers above of those it replaced are then null.
    std::function<void(engine::ServiceSet&)> replaceForms;

    /// A ServicesModule of new fakes; keep this object alive while the harness runs.
    std::function<std::unique_ptr<engine::Module>()> Module();
    /// The fakes as a set, with the pointers above set to them.
    engine::ServiceSet Make();
};

}  // namespace velmora::testing
