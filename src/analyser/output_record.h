// One output of a scheme: what the user asks of it, what the calculation found, and its curves.
#pragma once

#include <optional>

#include "numeric/curve_array.h"
#include "numeric/step_response.h"

namespace v2k::analyser {

/// The rows of a response table.
struct TableRange {
    Real48 start;
    /// Zero stands for the recommended end.
    Real48 end;
    /// Intervals; the table has one row more.
    int points = 1;
};

struct OutputResult {
    TransferFunction function;
    RecommendedRanges recommended;
    /// Of the function's denominator, as the calculation found them, so that the step response
    /// need not search again.
    FoundRoots poles;
    /// Prepared from those poles.
    std::optional<StepResponse> stepResponse;
    /// Each without values until its table has been computed.
    CurveArray step;
    CurveArray amplitude;
    CurveArray phase;
};

struct OutputRecord {
    char letter = ' ';
    /// Empty for an output that is written nowhere.
    Text resultName;
    bool wantsStepTable = false;
    bool wantsFrequencyTable = false;
    TableRange times = {.points = 80};
    TableRange frequencies = {.start = 0.001, .points = 50};
    /// Meaningful only while the scheme needs no recalculation.
    OutputResult result;
};

void ComputeStepCurve(OutputRecord& output, const StepResponse& response);
void ComputeFrequencyCurves(OutputRecord& output);

/// Curves are numbered from 1 in this order: every h(t), then A(w) and f(w) output by output.
using CurveTable = std::vector<const CurveArray*>;

CurveTable NumberCurves(const std::vector<OutputRecord>& outputs);

struct CurvePair {
    int first = 0;
    /// Zero for a curve that is shown alone.
    int second = 0;

    friend bool operator==(CurvePair, CurvePair) = default;
};

/// The screens that go through a range of curves; an A(w) is always shown over its f(w).
std::vector<CurvePair> CurveSequence(const CurveTable& curves, CurvePair range);

}  // namespace v2k::analyser
