/*
 * Samples a response at evenly spaced points and collects the values with their peak. EqualSteps
 * lays out the points, and the two tabulating functions compute, store and then report each value
 * to a listener, which can end the table early. What has been gathered by then is still a complete
 * table object.
 */
#include "dynamics/response_tables.h"

#include <cstdint>

#include "numeric/frequency_response.h"

namespace v2k::dynamics {
namespace {

/// Each is computed from the ends, so that no error adds up and the last is the end itself.
std::vector<Real48> EqualSteps(Range range, int count) {
    if (range.end <= range.start) return {range.start};
    std::vector<Real48> points;
    for (int k = 0; k <= count; ++k) {
        // With 0 to 10 and a count of 50, k = 1 gives (0 * 49 + 10 * 1) / 50 = 0.2, and k = 50
        // gives exactly 10. The count must be at least 1.
        points.emplace_back((range.start.Wide() * (count - k) + range.end.Wide() * k) / count);
    }
    return points;
}

}  // namespace

std::optional<Real48> StepTable::SteadyValue() const {
    if (response.noSteadyState) return std::nullopt;
    return response.SteadyValue();
}

std::optional<Real48> StepTable::Overshoot() const {
    const auto steady = SteadyValue();
    // A steady value of 0 would be a division by zero, and a negative one would turn the sign. A
    // peak of 1.25 over a steady 1 gives 25.
    if (!steady || *steady <= 0 || !peak.positive) return std::nullopt;
    return (peak.largest / *steady - 1) * 100;
}

StepTable TabulateStepResponse(const StepResponse& response, Range times, int pointCount,
                               const TableListener<StepValue>& goOn) {
    // The peak starts with the first time, so it has one even if no value changes it.
    StepTable table = {.response = response, .peak = {.time = times.start}};
    if (times.end > times.start) {
        table.timeStep = (times.end.Wide() - times.start.Wide()) / pointCount;
    }
    for (const Real48 t : EqualSteps(times, pointCount)) {
        const Real48 h = StepResponseAt(response, t);
        table.values.push_back({t, h});
        table.peak.Note(t, h);
        // The value is stored before the listener is asked, so a table stopped at once still holds
        // one.
        if (!goOn(table.values.back())) break;
    }
    return table;
}

FrequencyTable TabulateFrequencyResponse(const TransferFunction& function, Range frequencies,
                                         int pointCount, Real48 earlierPeak,
                                         const TableListener<FrequencyValue>& goOn) {
    FrequencyTable table = {.peakFrequency = earlierPeak};
    // Equal ends pass this test and give a single value.
    if (frequencies.end < frequencies.start) return table;
    // One object serves the whole sweep, in rising frequency, as the phase must run on
    // continuously from value to value.
    FrequencyResponse sweep(function);
    for (const Real48 w : EqualSteps(frequencies, pointCount)) {
        const auto [amplitude, phase] = sweep.FrequencyResponseAt(w);
        table.values.push_back({w, amplitude, phase});
        // Strictly greater, so that of equal maxima the first keeps its frequency.
        if (amplitude > table.amplitudeMax) {
            table.amplitudeMax = amplitude;
            table.peakFrequency = w;
        }
        if (!goOn(table.values.back())) break;
    }
    return table;
}

int RadToDegRounded(Real48 radians) {
    return RoundClamped(RadToDeg(radians).Wide(), INT16_MIN, INT16_MAX);
}

}  // namespace v2k::dynamics
