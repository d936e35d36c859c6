#pragma once

#include "preview/Options.h"

namespace vel::preview {

/// Writes the picture that the options ask for: one view, or a contact sheet. Their symbols must be loaded.
void writeSheet(const Options& options);

} // namespace vel::preview
