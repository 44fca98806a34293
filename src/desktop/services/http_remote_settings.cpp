/*
 * Fetches the settings at the first Poll and replaces the values as a whole when a valid reply
 * arrives.
 */
#include "desktop/services/http_remote_settings.h"

#include "engine/base/log.h"

namespace velmora::desktop {

// The pointer leads into _values and holds only until Take replaces them.
const engine::json::Value* HttpRemoteSettings::Find(std::string_view key) const {
    auto found = _values.find(key);
    return found == _values.end() ? nullptr : &*found;
}

void HttpRemoteSettings::Poll() {
    if (_asked || _address.empty()) return;
    // Set before the request, so a failed fetch is not repeated.
    _asked = true;
    engine::Services::http().Get(_address, [this](const engine::HttpResponse& response) { Take(response); });
}

void HttpRemoteSettings::Take(const engine::HttpResponse& response) {
    if (!response.ok()) {
        engine::Log::Warning("remote settings: not fetched: {}", response.error);
        return;
    }
    std::optional<engine::json::Value> values = engine::json::Parse(response.body, "the remote settings");
    if (!values) return;  // logged
    if (!values->is_object()) {
        engine::Log::Warning("remote settings: the reply is not a JSON object");
        return;
    }
    _values = std::move(*values);
    // Raised after the values are stored, so listeners already find the new ones.
    onUpdated.Invoke();
}

}  // namespace velmora::desktop
