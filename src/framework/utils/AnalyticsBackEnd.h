#pragma once

#include "framework/utils/AnalyticsApi.h"

#include <memory>

namespace vel {

/// Where links and logging go. This base is the absence of analytics: it opens links directly and logs nothing.
class AnalyticsBackEnd {
public:
    struct Link {
        std::string address;
        std::string name;
        std::string group;
        /// Open the address itself, even where the service keeps addresses of its own.
        bool overriding = false;
    };

    /// Starts the descriptor's back end; the plain one where the host has no client for it.
    static std::unique_ptr<AnalyticsBackEnd> start(const AnalyticsApi::Descriptor& descriptor);

    virtual ~AnalyticsBackEnd() = default;

    virtual void open(const Link& link);
    virtual void play() {}
    virtual void logProgress(const std::string& /*name*/) {}
    virtual void logMetric(const std::string& /*metric*/, const std::string& /*group*/) {}
    virtual void unlockMedal(const std::string& /*name*/) {}
};

} // namespace vel
