#pragma once

#include <sstream>
#include <string>
#include <utility>

namespace vel {

/// What a double of a platform component was asked to do: "name argument argument; name ...".
class CallLog {
public:
    /// The calls since the last time.
    std::string take() { return std::exchange(calls_, {}); }

    void note(const char* name, const auto&... arguments)
    {
        std::ostringstream call;
        call << (calls_.empty() ? "" : "; ") << name;
        ((call << ' ' << arguments), ...);
        calls_ += call.str();
    }

private:
    std::string calls_;
};

} // namespace vel
