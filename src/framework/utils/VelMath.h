#pragma once

#include "runtime/core/Geometry.h"

#include <vector>

namespace vel {

class Clip;

/// Chance, drawn from the host, and small sums.
namespace VelMath {

/// A whole number from `low` to `high`, both included.
int randomRange(int low, int high);
double randomRangeFloat(double low, double high);
int randomFrame(const Clip& clip);
/// -1 or 1.
int randomNegPos();

/// The elements in random order; `list` ends empty.
template <class T>
std::vector<T> randomizeArray(std::vector<T>& list)
{
    std::vector<T> shuffled;
    while (!list.empty()) {
        const auto drawn = list.begin() + randomRange(0, static_cast<int>(list.size()) - 1);
        shuffled.push_back(std::move(*drawn));
        list.erase(drawn);
    }
    return shuffled;
}

/// A shuffled copy.
template <class T>
std::vector<T> randomizeVector(std::vector<T> list)
{
    return randomizeArray(list);
}

/// Into -180 to 180.
double degrees2rotation(double degrees);
/// Into 0 up to 360.
double rotation2degrees(double rotation);
/// Halves go up.
double roundToNearest(double value, double step);
double getDistance(Point from, Point to);
/// Halved and rounded down, which keeps a centred thing on whole units.
double half(double length);

} // namespace VelMath
} // namespace vel
