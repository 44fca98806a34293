#include "desktop/services/http_remote_settings.h"

#include "engine/base/log.h"

namespace velmora::desktop {

const nlohmann::json* HttpRemoteSettings::Find(std::string_view key) const {
    auto found = _values.find(key);
    return found == _values.end() ? nullptr : &*found;
}

void HttpRemoteSettings::Poll() {
    if (_asked || _address.empty()) return;
    _asked = true;
    engine::Services::http().Get(_address, [this](const engine::HttpResponse& response) { Take(response); });
}

void HttpRemoteSettings::Take(const engine::HttpResponse& response) {
    if (!response.ok()) {
        engine::Log::Warning("remote settings: not fetched: {}", response.error);
        return;
    }
    bool tooDeep = false;
    auto depthCheck = [&](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
        tooDeep = tooDeep || depth > kMaxDepth;
        return !tooDeep;
    };
    nlohmann::json values = nlohmann::json::parse(response.body, depthCheck, false);
    if (tooDeep || !values.is_object()) {
        engine::Log::Warning("remote settings: the reply is not a JSON object");
        return;
    }
    _values = std::move(values);
    onUpdated.Invoke();
}

}  // namespace velmora::desktop
