/*
 * Lists the machine's interfaces and picks the best kind of connection among them. The choice is
 * kept apart from the system call, so it can be made on any list.
 */
#include "desktop/services/interface_reachability.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include <algorithm>

namespace velmora::desktop {

namespace {

// An interface may be listed without an address, hence the null test. An IPv6 address such as
// fe80::1 or ::1 does not count.
bool Counts(const sockaddr* address) {
    if (address == nullptr) return false;
    if (address->sa_family == AF_INET) return true;
    if (address->sa_family != AF_INET6) return false;
    const auto* v6 = reinterpret_cast<const sockaddr_in6*>(address);
    return !IN6_IS_ADDR_LINKLOCAL(&v6->sin6_addr) && !IN6_IS_ADDR_LOOPBACK(&v6->sin6_addr);
}

}  // namespace

engine::NetworkReachability ReachabilityOf(const std::vector<NetworkInterface>& interfaces) {
    using engine::NetworkReachability;
    NetworkReachability best = NetworkReachability::NotReachable;
    for (const NetworkInterface& i : interfaces) {
        if (!i.up || i.loopback || !i.hasAddress) continue;
        // A local network ends the search, while "wwan0" is only remembered in case an "eth0"
        // follows.
        if (i.name.rfind("ww", 0) != 0) return NetworkReachability::LocalAreaNetwork;
        best = NetworkReachability::CarrierData;
    }
    return best;
}

std::vector<NetworkInterface> ListNetworkInterfaces() {
    std::vector<NetworkInterface> found;
    ifaddrs* list = nullptr;
    // On failure the list is empty, which reads as not reachable.
    if (getifaddrs(&list) != 0) return found;
    // One entry an address: gather them by name.
    for (ifaddrs* at = list; at != nullptr; at = at->ifa_next) {
        auto same =
            std::find_if(found.begin(), found.end(), [&](const auto& i) { return i.name == at->ifa_name; });
        if (same == found.end()) same = found.insert(found.end(), NetworkInterface{at->ifa_name});
        same->up = (at->ifa_flags & IFF_UP) != 0 && (at->ifa_flags & IFF_RUNNING) != 0;
        same->loopback = (at->ifa_flags & IFF_LOOPBACK) != 0;
        // Gathered with "or", so that a later entry of another address family does not undo an
        // earlier IPv4 one.
        same->hasAddress = same->hasAddress || Counts(at->ifa_addr);
    }
    freeifaddrs(list);
    return found;
}

}  // namespace velmora::desktop
