#pragma once
// Values tuned from outside without a new build. Each is read by key with a fallback, which is the answer
// when the service has no value under the key or one of another type. onUpdated is raised on the main
// thread, in a later frame, each time new values have arrived.

#include <string>
#include <string_view>

#include "engine/base/json.h"
#include "engine/scene/event.h"
#include "engine/services/service.h"

namespace engine {

class RemoteSettings : public Service {
public:
    Event<> onUpdated;

    /// The value under `key`, or nullptr when there is none.
    virtual const json::Value* Find(std::string_view key) const = 0;

    bool Has(std::string_view key) const { return Find(key) != nullptr; }
    /// A true or false value.
    bool GetBool(std::string_view key, bool fallback) const;
    /// A whole number within int.
    int GetInt(std::string_view key, int fallback) const;
    /// Any number.
    float GetFloat(std::string_view key, float fallback) const;
    /// A text as it is; an object or a list as its JSON text (records arrive so).
    std::string GetString(std::string_view key, std::string_view fallback) const;
};

namespace Services {
RemoteSettings& remoteSettings();
}

}  // namespace engine
