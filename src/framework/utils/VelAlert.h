#pragma once

#include "runtime/Host.h"

namespace vel::VelAlert {

/// Shows the device's own alert and returns before it is answered; false, with nothing shown, where there is none.
inline bool showAlert(std::string title, std::string message, Alert::Choice ok = {"OK", {}},
                      std::optional<Alert::Choice> other = {})
{
    Alert alert{std::move(title), std::move(message), {std::move(ok)}};
    if (other)
        alert.choices.push_back(std::move(*other));
    return host().showAlert(std::move(alert));
}

} // namespace vel::VelAlert
