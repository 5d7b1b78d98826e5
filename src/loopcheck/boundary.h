// Where, in the plane of the mass ratio and the stiffness, a condition turns from false to true.
#pragma once

#include <functional>
#include <vector>

#include "synthesis/conditions.h"
#include "synthesis/plot_ranges.h"

namespace v2k::loopcheck {

using synthesis::ConditionTest;
using synthesis::DriveParameters;
using synthesis::OrRefusal;
using synthesis::PlotRanges;

inline constexpr int kGammaSteps = 250;
/// The plot's height in pixels; the search is exact to half of one.
inline constexpr int kPlotRows = 400;

/// The side of the boundary, in C, on which a condition is expected to hold.
enum class Orientation { HoldsBelow, HoldsAbove };

struct BoundaryPoint {
    Real48 C;
    /// T12 at that stiffness.
    Real48 Ty;
    /// False when the condition never turned, and the point is merely where the search gave up.
    bool found = false;
};

/// One point for each step of gamma, from the start of its range.
using BoundaryCurve = std::vector<BoundaryPoint>;

/// Varies J2 and C of the drive over ranges that have passed CheckRanges. `onStep` is told the
/// number of each step, from 1, as it begins.
OrRefusal<BoundaryCurve> ComputeBoundaryCurve(DriveParameters drive, const PlotRanges& ranges,
                                              ConditionTest test, Orientation orientation,
                                              const std::function<void(int)>& onStep = {});

}  // namespace v2k::loopcheck
