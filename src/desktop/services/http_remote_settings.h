#pragma once
// Remote settings on the desktop: one JSON object fetched over HTTP from an address in the settings, once a
// boot. Its members are the values; onUpdated is raised when they arrive. With no address there is no
// fetch and no update, and the game keeps its own defaults; a failed fetch or a reply that is not an object
// (or nests too deep) changes nothing either, after one log line.

#include <string>

#include "engine/services/http.h"
#include "engine/services/remote_settings.h"

namespace velmora::desktop {

class HttpRemoteSettings : public engine::RemoteSettings {
public:
    explicit HttpRemoteSettings(std::string address) : _address(std::move(address)) {}

    const engine::json::Value* Find(std::string_view key) const override;
    /// The first poll of a boot starts the fetch, once every service is in place.
    void Poll() override;

private:
    void Take(const engine::HttpResponse& response);

    std::string _address;
    bool _asked = false;
    engine::json::Value _values = engine::json::Value::object();
};

}  // namespace velmora::desktop
