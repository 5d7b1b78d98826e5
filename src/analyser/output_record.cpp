/*
 * Fills an output's curves over an even grid and arranges the computed ones for display. Both
 * Compute functions start from an empty curve, so a repeated call replaces the earlier rows.
 * NumberCurves numbers the filled curves, and CurveSequence turns a range of those numbers into
 * pairs, one for each screen.
 */
#include "analyser/output_record.h"

#include "numeric/frequency_response.h"

namespace v2k::analyser {
namespace {

// From 0 to 8 in 80 intervals the step is 0.1, and the loops below include both ends, which makes
// 81 rows. The count of intervals must not be zero.
CurveArray EmptyCurve(CurveKind kind, char letter, const TableRange& range, Real48 recommendedEnd) {
    const Real48 end = range.end != 0 ? range.end : recommendedEnd;
    return {kind, letter, range.start, (end.Wide() - range.start.Wide()) / range.points};
}

}  // namespace

void ComputeStepCurve(OutputRecord& output, const StepResponse& response) {
    CurveArray& step = output.result.step;
    step = EmptyCurve(CurveKind::StepResponse, output.letter, output.times,
                      output.result.recommended.endTime);
    for (int i = 0; i <= output.times.points; ++i) {
        step.values.push_back(StepResponseAt(response, step.X(i)));
    }
}

void ComputeFrequencyCurves(OutputRecord& output) {
    OutputResult& result = output.result;
    result.amplitude = result.phase = EmptyCurve(
        CurveKind::Amplitude, output.letter, output.frequencies, result.recommended.endFrequency);
    result.phase.kind = CurveKind::Phase;
    FrequencyResponse sweep(result.function);
    for (int i = 0; i <= output.frequencies.points; ++i) {
        const auto [amplitude, phase] = sweep.FrequencyResponseAt(result.amplitude.X(i));
        result.amplitude.values.push_back(amplitude);
        result.phase.values.push_back(phase);
    }
}

// The table points into `outputs`, so it holds only while that vector keeps its elements in place.
// Dropping empty curves shifts the numbers after them.
CurveTable NumberCurves(const std::vector<OutputRecord>& outputs) {
    CurveTable curves;
    for (const OutputRecord& output : outputs) curves.push_back(&output.result.step);
    for (const OutputRecord& output : outputs) {
        curves.insert(curves.end(), {&output.result.amplitude, &output.result.phase});
    }
    std::erase_if(curves, [](const CurveArray* curve) { return curve->values.empty(); });
    return curves;
}

std::vector<CurvePair> CurveSequence(const CurveTable& curves, CurvePair range) {
    if (range.first >= range.second) return {range};
    std::vector<CurvePair> pairs;
    for (int lower = range.first + 1; lower <= range.second;) {
        pairs.push_back({lower - 1, lower});
        ++lower;
        // An amplitude is not paired with the curve before it. For three h(t), then A(w) and f(w),
        // the range 1 to 5 gives {1,2}, {2,3}, {4,5}.
        if (lower <= std::ssize(curves) && curves[lower - 1]->kind == CurveKind::Amplitude) ++lower;
    }
    return pairs;
}

}  // namespace v2k::analyser
