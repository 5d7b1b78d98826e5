// The amplitude and the phase of a transfer function at s = jw, along a sweep of frequencies.
#pragma once

#include <optional>
#include <vector>

#include "numeric/polynomial.h"

namespace v2k {

struct FrequencyPoint {
    /// Real48::Max() at a pole on the axis.
    Real48 amplitude;
    /// In radians.
    Real48 phase;
};

/// One sweep. Its first phase lies in (-pi, pi]; each later one continues the curve, however far
/// apart the frequencies are.
class FrequencyResponse {
public:
    /// The function must have a denominator for the values to mean anything.
    explicit FrequencyResponse(const TransferFunction& function);

    FrequencyPoint FrequencyResponseAt(Real48 w);

private:
    Extended PhaseOfFactors(Extended w) const;

    WidePolynomial numerator_;
    WidePolynomial denominator_;
    std::vector<Complex> zeros_;
    std::vector<Complex> poles_;
    /// The whole turns between PhaseOfFactors and the sweep, in radians; set by the first point.
    std::optional<Extended> offset_;
};

}  // namespace v2k
