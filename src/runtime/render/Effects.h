#pragma once

#include "runtime/display/DisplayObject.h"
#include "runtime/render/Surface.h"

namespace vel {

/// Changes every pixel that is not wholly transparent.
void applyColourTransform(const Surface& image, const ColourTransform& transform);

/// How many pixels a glow, whose blur is in pixels, reaches beyond its shape.
int reachOf(const Glow& glow);
/// Puts the halo under what the image holds, as far as the image has room for it.
void applyGlow(const Surface& image, const Glow& glow);

} // namespace vel
