#pragma once

#include "runtime/platform/Extensions.h"
#include "runtime/platform/Network.h"

#include <map>

namespace vel {

/// Answers in the next turn from what it was given to serve; every other address fails.
class SimulatedNetwork : public Network, public NetworkInformation {
public:
    void serve(const std::string& address, const std::string& body) { bodies_[address] = body; }
    void servePicture(const std::string& address, DecodedPicture picture);
    /// Disconnected, every fetch fails.
    void setConnected(bool connected) { connected_ = connected; }
    /// Every address fetched, in order.
    const std::vector<std::string>& requests() const { return requests_; }

    void fetch(const std::string& address, std::size_t maxBytes, OnFetched done) override;
    void decodePicture(Bytes file, int maxSide, OnDecoded done) override;
    bool isConnected() const override { return connected_; }

private:
    std::map<std::string, std::string> bodies_;
    /// By the body that stands for each.
    std::map<std::string, DecodedPicture> pictures_;
    std::vector<std::string> requests_;
    bool connected_ = true;
};

} // namespace vel
