/*
 * Holds the installed service set behind a process-wide pointer and a queue of answers to be run
 * later. The module's constructor sets the pointer, through which the accessors, the polling and
 * the back key reach the services. Answers gather in the queue with the frame they were asked in,
 * and BeginFrame delivers those from earlier frames after polling. The destructor empties the
 * queue and destroys the services before it clears the pointer.
 */
#include "engine/services/services_module.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/log.h"
#include "engine/scene/loop.h"
#include "engine/scene/time.h"

namespace engine {

namespace {

struct PendingAnswer {
    std::function<void()> run;
    int askedInFrame;
};

std::vector<PendingAnswer>& Pending() {
    static std::vector<PendingAnswer> pending;
    // A static initialiser runs once, so the first call registers the shutdown hook and later
    // calls do not add another.
    static bool clears = (Loop::AtShutdown([] { pending.clear(); }), true);
    (void)clears;
    return pending;
}

ServiceSet* g_installed = nullptr;

template <typename T>
T& Installed(std::unique_ptr<T> ServiceSet::*member, const char* name) {
    if (g_installed == nullptr || !(g_installed->*member))
        Fatal(std::string("no ") + name + " service: boot gives the ServicesModule one");
    return *(g_installed->*member);
}

/// Every installed service, in the order of the set (none when no set is installed).
std::array<Service*, 11> All() {
    // Gives eleven null pointers, which is why callers test each entry.
    if (g_installed == nullptr) return {};
    ServiceSet& s = *g_installed;
    return {s.http.get(),           s.reachability.get(), s.application.get(), s.dialogs.get(),
            s.rewardedVideo.get(),  s.leaderboard.get(),  s.analytics.get(),   s.social.get(),
            s.remoteSettings.get(), s.share.get(),        s.haptics.get()};
}

void DeliverAnswers() {
    int now = Time::frameCount();
    std::vector<PendingAnswer> due;
    std::vector<PendingAnswer>& pending = Pending();
    // Answers asked for in this frame, also those that the delivered ones ask for, wait for the next.
    std::vector<PendingAnswer> later;
    // An answer asked in frame 10 stays in the queue during frame 10 and is due in frame 11. Both
    // lists keep the order of asking.
    for (PendingAnswer& answer : pending)
        (answer.askedInFrame < now ? due : later).push_back(std::move(answer));
    // Must come before the answers run: they may queue new ones, which a later assignment would
    // overwrite. Running from the local list also keeps that growth from disturbing the loop.
    pending = std::move(later);
    for (PendingAnswer& answer : due) answer.run();
}

}  // namespace

void Services::Answer(std::function<void()> answer) {
    Answer(std::move(answer), Time::frameCount());
}

void Services::Answer(std::function<void()> answer, int askedInFrame) {
    Pending().push_back({std::move(answer), askedInFrame});
}

bool Services::Back() {
    // Asks in the order of the set and stops at the first service that takes the key.
    for (Service* service : All()) {
        if (service != nullptr && service->Back()) return true;
    }
    return false;
}

Http& Services::http() {
    return Installed(&ServiceSet::http, "HTTP");
}
Reachability& Services::reachability() {
    return Installed(&ServiceSet::reachability, "reachability");
}
Application& Services::application() {
    return Installed(&ServiceSet::application, "application");
}
Dialogs& Services::dialogs() {
    return Installed(&ServiceSet::dialogs, "dialogs");
}
RewardedVideo& Services::rewardedVideo() {
    return Installed(&ServiceSet::rewardedVideo, "rewarded video");
}
Leaderboard& Services::leaderboard() {
    return Installed(&ServiceSet::leaderboard, "leaderboard");
}
Analytics& Services::analytics() {
    return Installed(&ServiceSet::analytics, "analytics");
}
Social& Services::social() {
    return Installed(&ServiceSet::social, "social");
}
RemoteSettings& Services::remoteSettings() {
    return Installed(&ServiceSet::remoteSettings, "remote settings");
}
Share& Services::share() {
    return Installed(&ServiceSet::share, "share");
}
Haptics& Services::haptics() {
    return Installed(&ServiceSet::haptics, "haptics");
}

ServicesModule::ServicesModule(ServiceSet services) : _services(std::move(services)) {
    if (g_installed != nullptr) Fatal("a ServicesModule is already running");
    // Points into this module, so the set must stay in place until the destructor clears the
    // pointer.
    g_installed = &_services;
}

ServicesModule::~ServicesModule() {
    // Drops waiting callbacks, and whatever they captured, while the services still exist.
    Pending().clear();
    // In reverse order, HTTP last; the accessors stay valid while they go.
    ServiceSet& s = _services;
    // A destructor may still use services reset after it; the accessor of one already reset ends
    // in Fatal.
    s.haptics.reset();
    s.share.reset();
    s.remoteSettings.reset();
    s.social.reset();
    s.analytics.reset();
    s.leaderboard.reset();
    s.rewardedVideo.reset();
    s.dialogs.reset();
    s.application.reset();
    s.reachability.reset();
    s.http.reset();
    // Drops anything the services queued while being destroyed.
    Pending().clear();
    g_installed = nullptr;
}

void ServicesModule::BeginFrame() {
    // Polling first lets a reply found now to a request from an earlier frame be delivered in this
    // same frame.
    for (Service* service : All()) {
        if (service != nullptr) service->Poll();
    }
    DeliverAnswers();
}

}  // namespace engine
