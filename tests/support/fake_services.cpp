/*
 * Records what the game asks of each fake service, plays back the answers a test chooses, and
 * builds the set of fakes for a boot. Requests are noted at once, while callbacks and events are
 * mostly handed to Answer, so state such as signedIn changes when that runs, not at the call. Make
 * gives ownership of the fakes to the returned set and keeps raw pointers to them, which the next
 * Make overwrites. Many queued lambdas capture this, so a fake must outlive its pending answers.
 */
#include "support/fake_services.h"

#include "engine/base/log.h"

namespace velmora::testing {

using engine::Services::Answer;

namespace {

template <typename T>
T& Pick(std::vector<T>& list, int index, const char* what) {
    // Negative indices count from the end: in a list of three, -1 becomes 2, while -4 becomes -1
    // and is fatal. An empty list leaves -1 as it is, so the default index is fatal there too.
    if (index < 0) index += static_cast<int>(list.size());
    if (index < 0 || index >= static_cast<int>(list.size())) engine::Fatal(std::string("no such ") + what);
    return list[static_cast<std::size_t>(index)];
}

}  // namespace

engine::Dialog& FakeDialogs::At(int index) {
    return Pick(shown, index, "dialog");
}

void FakeDialogs::PressPositive(int index) {
    // The dialog stays in the list after a press, so a second press queues its action again. A
    // button without an action queues nothing.
    if (auto pressed = At(index).positive.pressed) Answer(pressed);
}

void FakeDialogs::PressNegative(int index) {
    engine::Dialog& dialog = At(index);
    if (!dialog.negative) engine::Fatal("a one-button dialog has no negative button");
    if (auto pressed = dialog.negative->pressed) Answer(pressed);
}

void FakeRewardedVideo::Watch(bool toTheEnd) {
    // Copied now, so that another Show before the answer runs cannot change which placement is
    // rewarded.
    std::string placement = shown.empty() ? std::string() : shown.back();
    Answer([this, placement, toTheEnd] {
        onOpened.Invoke();
        onStarted.Invoke();
        // Closing early skips both the end and the reward; onClosed comes last either way.
        if (toTheEnd) {
            onEnded.Invoke();
            onRewarded.Invoke(placement);
        }
        onClosed.Invoke();
    });
}

void FakeRewardedVideo::FailToShow(std::string why) {
    Answer([this, why] { onShowFailed.Invoke(why); });
}

void FakeRewardedVideo::ReportAvailability(bool value) {
    Answer([this, value] {
        // Set before the event, so a handler that asks isAvailable() sees the new value.
        available = value;
        onAvailabilityChanged.Invoke(value);
    });
}

void FakeLeaderboard::Authenticate(Done done) {
    Answer([this, done] {
        // A sign-in sticks: a later attempt with signInSucceeds false still reports true. The
        // switch is read when the answer runs, so a test can set it after the call.
        signedIn = signedIn || signInSucceeds;
        if (done) done(signedIn);
    });
}

void FakeLeaderboard::ReportScore(std::int64_t score, std::string leaderboardId, Done done) {
    scores.push_back({score, std::move(leaderboardId)});
    // Success is fixed at the time of the call: signing in before the answer arrives does not turn
    // a failed report into a good one.
    Answer([ok = signedIn, done] {
        if (done) done(ok);
    });
}

void FakeLeaderboard::ReportAchievement(std::string achievementId, double percent, Done done) {
    achievements.push_back({std::move(achievementId), percent});
    Answer([ok = signedIn, done] {
        if (done) done(ok);
    });
}

void FakeSocial::Init(std::function<void()> done) {
    Answer([this, done] {
        ready = true;
        if (done) done();
    });
}

const engine::json::Value* FakeRemoteSettings::Find(std::string_view key) const {
    auto found = values.find(key);
    // Points into values itself, so the pointer must not be kept across an Update.
    return found == values.end() ? nullptr : &*found;
}

void FakeRemoteSettings::Update(engine::json::Value newValues) {
    Answer([this, newValues] {
        values = newValues;
        onUpdated.Invoke();
    });
}

engine::HttpRequest FakeHttp::Get(std::string url, engine::HttpRequest::Callback done) {
    requests.push_back(engine::HttpRequest::Start(std::move(url), std::move(done)));
    return requests.back();
}

void FakeHttp::Respond(int index, engine::HttpResponse response) {
    Pick(requests, index, "request").Finish(std::move(response));
}

engine::ServiceSet FakeServices::Make() {
    engine::ServiceSet set;
    auto keep = [](auto*& pointer, auto made) {
        // The address is noted before ownership moves on into the set.
        pointer = made.get();
        return made;
    };
    if (makeDialogs) {
        dialogs = nullptr;
        set.dialogs = makeDialogs();
    } else {
        set.dialogs = keep(dialogs, std::make_unique<FakeDialogs>());
    }
    set.rewardedVideo = keep(rewardedVideo, std::make_unique<FakeRewardedVideo>());
    set.leaderboard = keep(leaderboard, std::make_unique<FakeLeaderboard>());
    set.analytics = keep(analytics, std::make_unique<FakeAnalytics>());
    set.social = keep(social, std::make_unique<FakeSocial>());
    set.remoteSettings = keep(remoteSettings, std::make_unique<FakeRemoteSettings>());
    set.http = keep(http, std::make_unique<FakeHttp>());
    set.reachability = keep(reachability, std::make_unique<FakeReachability>());
    set.share = keep(share, std::make_unique<FakeShare>());
    set.haptics = keep(haptics, std::make_unique<FakeHaptics>());
    set.application = keep(application, std::make_unique<FakeApplication>());
    // Done before replaceForms, while the pointer is sure to name the fake just made.
    application->languageValue = deviceLanguage;
    if (replaceForms) {
        replaceForms(set);
        auto forget = [](auto*& pointer, const auto& form) {
            // A different address means the fake is no longer the set's own form, so its pointer
            // is dropped rather than left to dangle.
            if (form.get() != pointer) pointer = nullptr;
        };
        forget(rewardedVideo, set.rewardedVideo);
        forget(leaderboard, set.leaderboard);
        forget(analytics, set.analytics);
        forget(social, set.social);
        forget(remoteSettings, set.remoteSettings);
        forget(http, set.http);
        forget(reachability, set.reachability);
        forget(share, set.share);
        forget(haptics, set.haptics);
        forget(application, set.application);
        if (dialogs) forget(dialogs, set.dialogs);
    }
    return set;
}

std::function<std::unique_ptr<engine::Module>()> FakeServices::Module() {
    // Make runs at each call of the factory, not here, so changes to the switches count from the
    // next boot.
    return [this] { return std::make_unique<engine::ServicesModule>(Make()); };
}

}  // namespace velmora::testing
