/*
 * Draws random numbers from the host and does small sums on angles, steps and distances, with no
 * state of its own.
 */
#include "framework/utils/VelMath.h"

#include "runtime/Host.h"
#include "runtime/display/Clip.h"

#include <cmath>

namespace vel::VelMath {

// The + 1 makes `high` reachable: for 1 to 3, a draw of 0.7 gives floor(2.1) + 1 = 3.
int randomRange(int low, int high) { return static_cast<int>(std::floor(host().random() * (high - low + 1))) + low; }

double randomRangeFloat(double low, double high) { return host().random() * (high - low) + low; }

int randomFrame(const Clip& clip) { return randomRange(1, clip.totalFrames()); }

int randomNegPos() { return randomRange(0, 1) * 2 - 1; }

double degrees2rotation(double degrees)
{
    const double wrapped = std::fmod(degrees, 360);
    // `fmod` keeps the sign, so 270 becomes -90 and -270 becomes 90.
    return std::abs(wrapped) > 180 ? wrapped - std::copysign(360, wrapped) : wrapped;
}

double rotation2degrees(double rotation) { return rotation - 360 * std::floor(rotation / 360); }

double roundToNearest(double value, double step) { return std::floor(value / step + 0.5) * step; }

double getDistance(Point from, Point to) { return std::hypot(to.x - from.x, to.y - from.y); }

// 7.9 is cut to 7 and gives 3.
double half(double length) { return std::floor(std::trunc(length) / 2); }

} // namespace vel::VelMath
