// The response h(t) of a transfer function to a unit step, as a sum of exponential terms, and the
// ranges of time and frequency over which a function is worth looking at.
#pragma once

#include <optional>
#include <vector>

#include "base/result.h"
#include "numeric/residues.h"
#include "numeric/roots.h"

namespace v2k {

struct RecommendedRanges {
    Real48 endTime;
    Real48 endFrequency;
};

/// From the slowest pole that is not unstable; 1 and 100 if that lies on the axis, or there is
/// none.
RecommendedRanges ComputeRecommendedRanges(const RootList& poles);

/// amplitude * t^power * exp(decay * t) * cos(frequency * t - phase), the phase in radians. A term
/// with frequency 0 has phase 0. Only repeated or close poles give a power above 0.
struct StepTerm {
    Extended amplitude = 0;
    int power = 0;
    Extended decay = 0;
    Extended frequency = 0;
    Extended phase = 0;
};

/// The constant term first, then those of the poles in their stored order.
using StepResponseTerms = std::vector<StepTerm>;

struct StepResponse {
    StepResponseTerms terms;
    /// A pole lies on the imaginary axis, next to it, or to its right.
    bool noSteadyState = false;
    /// The recommended one.
    Real48 endTime;
    /// W(s) / s.
    Fraction transform;
    /// The terms, in the form in which they are evaluated.
    std::vector<Mode> modes;
    /// The same sum, good up to the end time only, and there free of the cancellation between
    /// poles that are too slow to have shown yet. Empty in a response from StepResponsePoles until
    /// CompleteStepResponse computes it.
    std::vector<Mode> earlyModes;
    /// Of the search that found the poles: the rounding of the coefficients, or, where that would
    /// take apart poles for one whose response differs visibly, none.
    RootOptions poleOptions;

    /// Means nothing when there is no steady state.
    Real48 SteadyValue() const { return terms.front().amplitude; }
};

/// One term for each power of t that a mode has, in the order of the modes.
StepResponseTerms TermsOf(const std::vector<Mode>& modes);

enum class NoStepResponse { ZeroDenominator, NumeratorOfHigherDegree };

/// For the user: what is wrong with the function, in one line of at most 60 characters.
Text NoStepResponseText(NoStepResponse reason);

/// From the poles that FindRoots found of the function's denominator with the default options,
/// or that StepResponsePoles gave, in full precision, since a RootList holds too few digits.
/// Poles of another polynomial are found again. Leading zero coefficients do not count; a zero
/// numerator gives h = 0.
Result<StepResponse, NoStepResponse> PrepareStepResponse(const TransferFunction& function,
                                                         const FoundRoots& found);

/// Computes the early modes of a response from StepResponsePoles, if it has none yet; it is then
/// the same as PrepareStepResponse gives from its poles.
void CompleteStepResponse(StepResponse& response);

/// The poles that h(t) is computed from, and h(t) as prepared from them.
struct StepPoles {
    FoundRoots poles;
    /// The same as PrepareStepResponse gives from the poles, which need not prepare it again, but
    /// for the early modes: choosing the poles needs them seldom, and a caller that shows only the
    /// poles never. CompleteStepResponse computes them. Empty where the function has no step
    /// response; PrepareStepResponse says why.
    std::optional<StepResponse> response;
};

/// The poles from which PrepareStepResponse computes h(t), for whatever shows them: `found` as
/// it is, or the roots of the coefficients as stored where those give another response. A list,
/// a plane and the recommended ranges of these agree with h(t).
StepPoles StepResponsePoles(const TransferFunction& function, FoundRoots found);

/// Finds the poles itself.
Result<StepResponse, NoStepResponse> PrepareStepResponse(const TransferFunction& function);

/// 0 before the step, at t < 0. A response that outgrows the six-byte range stops at its end.
Real48 StepResponseAt(const StepResponse& response, Real48 t);

/// The largest |h| among the values of a table; the first of equals.
struct StepPeak {
    Real48 largest;
    bool positive = false;
    Real48 time;

    void Note(Real48 t, Real48 h) {
        if (Abs(h) > largest) *this = {Abs(h), h > 0, t};
    }
};

}  // namespace v2k
