/*
 * Waking and returning from a pause share one path, which activates the service at once or
 * initialises it first.
 */
#include "meta/services/social_manager.h"

#include <string>

#include "engine/services/social.h"

namespace velmora {

namespace {

void StartOrActivate() {
    engine::Social& social = engine::Services::social();
    // Before initialisation, activation is left to the completion callback, which looks the
    // service up again instead of holding the local reference.
    if (social.initialized())
        social.ActivateApp();
    else
        social.Init([] { engine::Services::social().ActivateApp(); });
}

}  // namespace

void SocialManager::LogAppEvent(std::string_view name) {
    engine::Services::social().LogAppEvent(std::string(name));
}

void SocialManager::Awake() {
    StartOrActivate();
}

void SocialManager::OnApplicationPause(bool pausing) {
    if (!pausing) StartOrActivate();
}

}  // namespace velmora
