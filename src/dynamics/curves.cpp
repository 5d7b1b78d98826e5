/*
 * Turns poles and response tables into the point lists that the graphs draw. A joined point is
 * connected to the one after it, and a marked point stands by itself, so the order of the points
 * decides which lines appear.
 */
#include "dynamics/curves.h"

#include <complex>

namespace v2k::dynamics {
namespace {

GraphPoint Joined(Real48 x, Real48 y) { return {.x = x, .y = y, .joined = true}; }
GraphPoint Marked(Real48 x, Real48 y) { return {.x = x, .y = y, .marker = true}; }

}  // namespace

// Expects the two poles of a complex pair side by side. The origin goes in just before the second,
// and its line leads to that pole; real poles get none.
GraphPoints RootPlanePoints(const RootList& poles) {
    GraphPoints points;
    bool secondOfPair = false;
    for (const auto& [re, im] : poles) {
        if (secondOfPair) points.push_back(Joined(0, 0));
        points.push_back(Marked(re, im));
        secondOfPair = im != 0 && !secondOfPair;
    }
    return points;
}

GraphPoints StepCurve(const StepTable& table) {
    GraphPoints points;
    for (const auto& [t, h] : table.values) points.push_back(Joined(t, h));
    // Ends the curve here, or it would run on to the steady line. The table must not be empty.
    points.back().joined = false;
    if (const auto steady = table.SteadyValue()) {
        points.push_back(Joined(0, *steady));
        // Reaches one step past the curve: times up to 10 in steps of 0.5 give a line to 10.5.
        points.push_back({.x = table.values.back().t + table.timeStep, .y = *steady});
    }
    return points;
}

GraphPoints AmplitudeCurve(const FrequencyTable& table) {
    GraphPoints points;
    for (const auto& value : table.values) points.push_back(Joined(value.w, value.amplitude));
    return points;
}

GraphPoints PhaseCurve(const FrequencyTable& table) {
    GraphPoints points;
    for (const auto& value : table.values) points.push_back(Joined(value.w, RadToDeg(value.phase)));
    return points;
}

GraphPoints LocusPoints(const FrequencyTable& table) {
    GraphPoints points;
    for (const auto& value : table.values) {
        // Amplitude 2 at a phase of -90 degrees becomes the point (0, -2).
        const Complex z = std::polar(value.amplitude.Wide(), value.phase.Wide());
        points.push_back(Marked(z.real(), z.imag()));
    }
    return points;
}

GraphPoints LogAmplitudeCurve(const FrequencyTable& table) {
    GraphPoints points;
    for (const auto& value : table.values) {
        if (value.w > 0 && value.amplitude > 0) {
            // An amplitude of 10 at w = 100 gives the point (2, 20).
            points.push_back(Joined(Log10(value.w), 20 * Log10(value.amplitude)));
        }
    }
    return points;
}

}  // namespace v2k::dynamics
