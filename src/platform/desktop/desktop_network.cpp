/*
 * Takes the machine to be reachable when at least one running interface other than loopback has an
 * IPv4 or IPv6 address.
 */
#include "platform/desktop/desktop_network.h"

#include <ifaddrs.h>
#include <net/if.h>

namespace {

bool LeadsOut(const ifaddrs& entry) {
    // An interface can be listed with no address at all, so the pointer is tested before its
    // family.
    const bool hasAddress =
        entry.ifa_addr && (entry.ifa_addr->sa_family == AF_INET || entry.ifa_addr->sa_family == AF_INET6);
    return hasAddress && (entry.ifa_flags & IFF_RUNNING) && !(entry.ifa_flags & IFF_LOOPBACK);
}

} // namespace

NetworkReachability DesktopNetwork::Reachability() const {
    ifaddrs* entries = nullptr;
    // A failed listing counts as not reachable.
    if (getifaddrs(&entries) != 0) return NetworkReachability::NotReachable;

    bool reachable = false;
    for (const ifaddrs* entry = entries; entry; entry = entry->ifa_next) reachable |= LeadsOut(*entry);
    freeifaddrs(entries);
    return reachable ? NetworkReachability::ViaLocalAreaNetwork : NetworkReachability::NotReachable;
}
