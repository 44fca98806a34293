/*
 * Turns each analytics call into one line through the engine's log, with the status put into words
 * first; no state is kept between calls.
 */
#include "desktop/services/log_analytics.h"

#include "engine/base/log.h"

namespace velmora::desktop {

namespace {

const char* NameOf(engine::ProgressionStatus status) {
    switch (status) {
        case engine::ProgressionStatus::Start:
            return "start";
        case engine::ProgressionStatus::Complete:
            return "complete";
        case engine::ProgressionStatus::Fail:
            return "fail";
    }
    // Reached only by a value outside the three named cases, which is still logged, as "?".
    return "?";
}

}  // namespace

void LogAnalytics::Init() {
    engine::Log::Info("analytics: started; events stay in this log");
}

void LogAnalytics::Progression(engine::ProgressionStatus status, std::string first, std::string second) {
    engine::Log::Info("analytics: progression {} {} {}", NameOf(status), first, second);
}

}  // namespace velmora::desktop
