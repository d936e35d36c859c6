#pragma once

#include "runtime/time/Timers.h"

namespace vel {

/// Watches whether the device is connected. It asks the host's network information, and only where there is none
/// requests an address. Everything but `init` throws before `init`.
class VelMonitor {
public:
    static constexpr Milliseconds ONE_SECOND{1000};
    /// Between requests of the probe address.
    static constexpr Milliseconds INTERVAL = 5 * ONE_SECOND;

    /// Starts polling, once a second.
    static void init(const std::string& probeAddress);
    static void start();
    static void stop();
    /// As of the last poll.
    static bool isConnected();
};

} // namespace vel
