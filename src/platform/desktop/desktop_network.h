// Reachability as the system's network interfaces tell it. Nothing is sent.
#pragma once

#include "platform/network_monitor.h"

class DesktopNetwork : public NetworkMonitor {
public:
    NetworkReachability Reachability() const override;
};
