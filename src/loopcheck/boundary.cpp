#include "loopcheck/boundary.h"

#include <algorithm>

namespace v2k::loopcheck {
namespace {

/// Stands in for 1, where there would be no second mass.
constexpr Extended kLeastGamma = 1.000001L;

OrRefusal<BoundaryPoint> Bisect(DriveParameters drive, synthesis::Range range, ConditionTest test,
                                Orientation orientation) {
    const Extended dC = range.Span() / kPlotRows;
    const Extended top = range.to.Wide();
    // The ends of the bracket at which the test is taken to hold and to fail.
    Real48 holds = 1.2L * top;
    Real48 fails = 0;
    if (orientation == Orientation::HoldsBelow) std::swap(holds, fails);
    bool held = false;
    bool failed = false;
    while (true) {
        const Real48 C = drive.C = (holds.Wide() + fails.Wide()) / 2;
        const auto model = synthesis::DeriveDriveModel(drive);
        if (!model) return model.Error();
        // A stiffness beyond the ends is never tested: what the condition does there would
        // otherwise pass for a boundary inside the range.
        if (C.Wide() > 1.1L * top || C.Wide() < 0.01L * dC) return BoundaryPoint{C, model->T12};
        const bool passes = test(*model);
        (passes ? held : failed) = true;
        const bool close = Abs(holds - fails).Wide() < dC / 2;
        const bool indivisible = C == holds || C == fails;
        if (indivisible || (passes && close)) return BoundaryPoint{C, model->T12, held && failed};
        (passes ? holds : fails) = C;
    }
}

}  // namespace

OrRefusal<BoundaryCurve> ComputeBoundaryCurve(DriveParameters drive, const PlotRanges& ranges,
                                              ConditionTest test, Orientation orientation,
                                              const std::function<void(int)>& onStep) {
    BoundaryCurve curve;
    for (int i = 0; i < kGammaSteps; ++i) {
        if (onStep) onStep(i + 1);
        const Extended gamma = ranges.gamma.from.Wide() + i * ranges.gamma.Span() / kGammaSteps;
        drive.J2 = (std::max(gamma, kLeastGamma) - 1) * drive.J1.Wide();
        if (!synthesis::IsUsable(drive.J2)) return synthesis::OutOfRange();
        const auto point = Bisect(drive, ranges.C, test, orientation);
        if (!point) return point.Error();
        curve.push_back(*point);
    }
    return curve;
}

}  // namespace v2k::loopcheck
