// A response as a table holds it and a chart shows it.
#pragma once

#include <vector>

#include "base/real48.h"

namespace v2k {

enum class CurveKind { StepResponse = 1, Amplitude, Phase };

/// A result curve: values at equal steps of x.
struct CurveArray {
    CurveKind kind = CurveKind::StepResponse;
    /// Of the output that the curve belongs to.
    char letter = ' ';
    Real48 xStart;
    Real48 xStep;
    std::vector<Real48> values;

    Real48 X(int index) const { return xStart.Wide() + index * xStep.Wide(); }
};

}  // namespace v2k
