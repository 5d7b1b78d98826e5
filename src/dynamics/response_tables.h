// The tables of h(t) and of A(w), f(w). A table holds all that its graphs and printouts show, so it
// stays true whatever becomes of the function and the range afterwards.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "numeric/step_response.h"

namespace v2k::dynamics {

struct Range {
    Real48 start;
    Real48 end;
};

struct StepValue {
    Real48 t;
    Real48 h;
};

struct StepTable {
    StepResponse response;
    /// Never empty.
    std::vector<StepValue> values;
    Real48 timeStep;
    StepPeak peak;

    std::optional<Real48> SteadyValue() const;
    /// In per cent. There is one only when the peak and the steady value are both positive.
    std::optional<Real48> Overshoot() const;
};

struct FrequencyValue {
    Real48 w;
    Real48 amplitude;
    /// In radians, continuous along the table.
    Real48 phase;
};

struct FrequencyTable {
    std::vector<FrequencyValue> values;
    Real48 amplitudeMax;
    /// Of the first of equal maxima.
    Real48 peakFrequency;
};

/// Sees each value as it joins the table, and answers whether to go on.
template <typename Value>
using TableListener = std::function<bool(const Value&)>;

/// pointCount + 1 values from the start to the end; just the first when the end is not later.
StepTable TabulateStepResponse(const StepResponse& response, Range times, int pointCount,
                               const TableListener<StepValue>& goOn);

/// The same, except that a reversed range gives no value at all. Where no amplitude exceeds 0, the
/// peak frequency stays `earlierPeak`.
FrequencyTable TabulateFrequencyResponse(const TransferFunction& function, Range frequencies,
                                         int pointCount, Real48 earlierPeak,
                                         const TableListener<FrequencyValue>& goOn);

/// Tables and graphs take a radian for 57.3 degrees.
inline Real48 RadToDeg(Real48 radians) { return radians * 57.3; }
int RadToDegRounded(Real48 radians);

}  // namespace v2k::dynamics
