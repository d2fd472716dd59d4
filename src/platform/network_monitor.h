// Whether the device has a way out to a network. It says nothing of whether any server answers.
#pragma once

enum class NetworkReachability { NotReachable = 0, ViaCarrierDataNetwork = 1, ViaLocalAreaNetwork = 2 };

class NetworkMonitor {
public:
    virtual ~NetworkMonitor() = default;

    virtual NetworkReachability Reachability() const = 0;
};
