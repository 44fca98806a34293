#pragma once
// Reachability on the desktop: the network can be reached when an interface other than loopback is up, runs
// and has an address. A mobile-broadband interface (named ww...) counts as carrier data, any other as the
// local network, which wins when there are both.

#include <functional>
#include <string>
#include <vector>

#include "engine/services/reachability.h"

namespace velmora::desktop {

struct NetworkInterface {
    std::string name;
    bool up = false;  ///< switched on and running
    bool loopback = false;
    bool hasAddress = false;  ///< an IPv4 address, or an IPv6 one beyond its own link
};

engine::NetworkReachability ReachabilityOf(const std::vector<NetworkInterface>& interfaces);
/// The machine's interfaces, one entry a name.
std::vector<NetworkInterface> ListNetworkInterfaces();

class InterfaceReachability : public engine::Reachability {
public:
    using Lister = std::function<std::vector<NetworkInterface>()>;

    explicit InterfaceReachability(Lister list = &ListNetworkInterfaces) : _list(std::move(list)) {}
    engine::NetworkReachability status() const override { return ReachabilityOf(_list()); }

private:
    Lister _list;
};

}  // namespace velmora::desktop
