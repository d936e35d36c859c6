#pragma once

#include "runtime/render/Surface.h"

namespace vel {

/// Lays `source`, mapped by `placement`, over that part of `target`, with bilinear sampling. Cairo has no quick way
/// for what is turned; this one passes over flat and empty areas, which is most of a cartoon.
void paintTurned(const Surface& source, const Matrix& placement, double alpha, const Surface& target, PixelRect part);

} // namespace vel
