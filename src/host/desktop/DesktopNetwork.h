#pragma once

#include "host/desktop/BackgroundJobs.h"
#include "runtime/platform/Extensions.h"
#include "runtime/platform/Network.h"

namespace vel {

/// Fetches with libcurl and decodes with SDL2_image, off the event thread. Neither is started before it is needed.
class DesktopNetwork : public Network, public NetworkInformation {
public:
    explicit DesktopNetwork(BackgroundJobs& jobs) : jobs_(jobs) {}

    void fetch(const std::string& address, std::size_t maxBytes, OnFetched done) override;
    void decodePicture(Bytes file, int maxSide, OnDecoded done) override;
    /// An interface other than loopback is running and has an address.
    bool isConnected() const override;

private:
    BackgroundJobs& jobs_;
};

} // namespace vel
