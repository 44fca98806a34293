#pragma once
// Installs the platform's services for one boot and drives them: at the start of every frame it polls
// each service, then delivers the answers asked for in earlier frames. At shutdown the services go (requests
// in flight are dropped without waiting) and the accessors are empty again.

#include <memory>

#include "engine/scene/module.h"
#include "engine/services/analytics.h"
#include "engine/services/application.h"
#include "engine/services/dialogs.h"
#include "engine/services/haptics.h"
#include "engine/services/http.h"
#include "engine/services/leaderboard.h"
#include "engine/services/reachability.h"
#include "engine/services/remote_settings.h"
#include "engine/services/rewarded_video.h"
#include "engine/services/share.h"
#include "engine/services/social.h"

namespace engine {

/// One form of each service; the accessor of one left empty stops the program when called.
struct ServiceSet {
    // HTTP first: made first and gone last, so the others may use it to the end.
    std::unique_ptr<Http> http;
    std::unique_ptr<Reachability> reachability;
    std::unique_ptr<Application> application;
    std::unique_ptr<Dialogs> dialogs;
    std::unique_ptr<RewardedVideo> rewardedVideo;
    std::unique_ptr<Leaderboard> leaderboard;
    std::unique_ptr<Analytics> analytics;
    std::unique_ptr<Social> social;
    std::unique_ptr<RemoteSettings> remoteSettings;
    std::unique_ptr<Share> share;
    std::unique_ptr<Haptics> haptics;
};

class ServicesModule : public Module {
public:
    explicit ServicesModule(ServiceSet services);
    ~ServicesModule() override;
    ServicesModule(const ServicesModule&) = delete;
    ServicesModule& operator=(const ServicesModule&) = delete;

    void BeginFrame() override;

private:
    ServiceSet _services;
};

}  // namespace engine
