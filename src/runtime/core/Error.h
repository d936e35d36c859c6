#pragma once

#include <stdexcept>

namespace vel {

/// Every error of the engine. The message is English and meant for a developer.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace vel
