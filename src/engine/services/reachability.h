#pragma once
// Whether the network can be reached, and how: what the game asks before it fetches or shows a video.

#include "engine/services/service.h"

namespace engine {

enum class NetworkReachability { NotReachable, CarrierData, LocalAreaNetwork };

class Reachability : public Service {
public:
    virtual NetworkReachability status() const = 0;
    bool reachable() const { return status() != NetworkReachability::NotReachable; }
};

namespace Services {
Reachability& reachability();
}

}  // namespace engine
