#pragma once
// The local-notification service.

#include <string>

#include "engine/scene/component.h"

namespace velmora {

/// The desktop has no local notifications: both operations do nothing, and nothing depends on them.
class LocalNotification : public engine::Component {
public:
    static void Init() {}  ///< the permission request
    static void AddNotification(std::string /*text*/, int /*seconds*/) {}
};

}  // namespace velmora
