#pragma once

#include "runtime/core/Geometry.h"

#include <string>
#include <variant>

namespace vel {

/// The analytics back ends.
struct AnalyticsApi {
    enum Code { NO_API = -1, PLAYTOMIC, NEWGROUNDS, GOOGLE, FGS };

    struct Api_Playtomic {
        int gameNumber = 0;
        std::string guid;
        std::string key;
        std::string defaultAddress;
    };

    struct Api_NG {
        std::string id;
        std::string secret;
        /// Whether badges are medals too; a point also says where their pop-up stands.
        std::variant<bool, Point> medals = false;
    };

    struct Api_Google {
        std::string trackingId;
        bool debug = false;
    };

    struct Api_FGS {
        std::string siteId;
        std::string gameId;
    };

    /// A back end with its arguments, in the order of the codes.
    using Descriptor = std::variant<std::monostate, Api_Playtomic, Api_NG, Api_Google, Api_FGS>;

    static Code codeOf(const Descriptor& descriptor)
    {
        return static_cast<Code>(NO_API + static_cast<int>(descriptor.index()));
    }
};

} // namespace vel
