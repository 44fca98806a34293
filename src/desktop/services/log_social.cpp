/*
 * Writes app events to the log and keeps one flag, set when Init is answered.
 */
#include "desktop/services/log_social.h"

#include "engine/base/log.h"

namespace velmora::desktop {

void LogSocial::Init(std::function<void()> done) {
    // The flag comes first, so `done` already finds initialized() true; an empty `done` is
    // allowed.
    engine::Services::Answer([this, done = std::move(done)] {
        _initialized = true;
        if (done) done();
    });
}

void LogSocial::ActivateApp() {
    engine::Log::Info("social: app activated");
}

void LogSocial::LogAppEvent(std::string name) {
    engine::Log::Info("social: app event {}", name);
}

}  // namespace velmora::desktop
