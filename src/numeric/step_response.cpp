#include "numeric/step_response.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace v2k {
namespace {

constexpr RecommendedRanges kRangesWithoutDamping = {.endTime = 1, .endFrequency = 100};
/// Leaves nine digits of a sum.
constexpr Extended kMostCancellation = 1e10L;
constexpr Extended kLeastGain = 10;
/// As a share of the response.
constexpr Extended kUnseenChange = 1e-6L;
constexpr RootOptions kExactCoefficients = {.uncertainty = 16 * kWideEpsilon, .pairTolerance = 0};

/// The angle by which Re(c exp(jwt)) lags behind cos(wt), from -pi/2 up to 3 pi/2.
Extended PhaseOf(Complex c) {
    constexpr Extended kPi = std::numbers::pi_v<Extended>;
    // What rounding leaves of a zero must not show as a phase of 1E-19, or as another turn.
    const Extended noise = 64 * kWideEpsilon * Magnitude(c);
    if (std::abs(c.imag()) <= noise) return c.real() < 0 ? kPi : 0;
    if (std::abs(c.real()) <= noise) return c.imag() > 0 ? -kPi / 2 : kPi / 2;
    return std::atan(-c.imag() / c.real()) + (c.real() < 0 ? kPi : 0);
}

StepTerm TermOf(const Mode& mode, int power) {
    const Complex c = mode.coefficients[power];
    if (mode.pole.imag() == 0) return {c.real(), power, mode.pole.real()};
    return {Magnitude(c), power, mode.pole.real(), mode.pole.imag(), PhaseOf(c)};
}

/// Taking lightly damped neighbours for one repeated pole changes the coefficients by next to
/// nothing, and may still change the resonance visibly.
bool HasDelicateRepetition(const WidePolynomial& denominator, const std::vector<Complex>& poles) {
    return std::ranges::any_of(poles, [&](Complex pole) {
        return pole.real() < 0 && pole.imag() != 0 && std::ranges::count(poles, pole) > 1 &&
               RelativeResidual(denominator, {0, pole.imag()}) < Real48::Epsilon() / kUnseenChange;
    });
}

/// Fills in what follows from the poles, but for the early modes, which only the values of h(t)
/// need; the pole of the step itself comes first.
void Expand(StepResponse& response, std::vector<Complex> poles, const RootOptions& options) {
    response.noSteadyState =
        std::ranges::any_of(poles, [](Complex pole) { return pole.real() >= 0; });
    response.endTime = ComputeRecommendedRanges(StoredRoots(poles)).endTime;
    response.poleOptions = options;
    poles.insert(poles.begin(), 0);
    response.transform.poles = std::move(poles);
    response.modes = ModesOf(response.transform);
    response.earlyModes.clear();
    response.terms = TermsOf(response.modes);
}

/// Where poles are ill-defined, neighbouring repeated ones may fit the coefficients as well as the
/// scattered ones do, at the price of far larger residues. This prefers the smaller.
void ExpandScatteredIfSmaller(StepResponse& response, const WidePolynomial& denominator) {
    if (std::ranges::all_of(response.terms, [](const StepTerm& t) { return t.power == 0; })) return;
    const Extended size = SumOfModes(response.modes, 0).size;
    CompleteStepResponse(response);
    if (size <= kMostCancellation * Abs(StepResponseAt(response, response.endTime)).Wide()) return;
    StepResponse scattered = {.transform = {.numerator = response.transform.numerator}};
    Expand(scattered, FindWideRoots(denominator, kExactCoefficients), kExactCoefficients);
    if (SumOfModes(scattered.modes, 0).size < size / kLeastGain) response = std::move(scattered);
}

/// PrepareStepResponse, but for the early modes.
Result<StepResponse, NoStepResponse> ChosenStepResponse(const TransferFunction& function,
                                                        const FoundRoots& found) {
    const WidePolynomial denominator = Widened(function.Denominator());
    WidePolynomial numerator = Widened(function.Numerator());
    if (denominator.empty()) return NoStepResponse::ZeroDenominator;
    if (numerator.size() > denominator.size()) return NoStepResponse::NumeratorOfHigherDegree;
    for (Extended& coefficient : numerator) coefficient /= denominator.back();

    StepResponse response = {.transform = {.numerator = std::move(numerator)}};
    const bool ours = found.polynomial == denominator;
    if (ours && (found.options == kExactCoefficients || found.chosenForStepResponse)) {
        // The choice below has been made already.
        Expand(response, found.wide, found.options);
        return response;
    }
    const std::vector<Complex> poles =
        ours && found.options == RootOptions{} ? found.wide : FindWideRoots(denominator);
    if (HasDelicateRepetition(denominator, poles)) {
        Expand(response, FindWideRoots(denominator, kExactCoefficients), kExactCoefficients);
    } else {
        Expand(response, poles, {});
        ExpandScatteredIfSmaller(response, denominator);
    }
    return response;
}

}  // namespace

StepResponseTerms TermsOf(const std::vector<Mode>& modes) {
    StepResponseTerms terms;
    for (const Mode& mode : modes) {
        for (int power = 0; power < std::ssize(mode.coefficients); ++power) {
            const StepTerm term = TermOf(mode, power);
            if (power == 0 || term.amplitude != 0) terms.push_back(term);
        }
    }
    return terms;
}

RecommendedRanges ComputeRecommendedRanges(const RootList& poles) {
    std::optional<Real48> sigma;
    for (const Root& pole : poles) {
        if (pole.re <= 0 && (!sigma || pole.re > *sigma)) sigma = pole.re;
    }
    if (sigma.value_or(0) == 0) return kRangesWithoutDamping;
    return {RoundToDigits(-5.5 / *sigma, 2), RoundToDigits(-30 * *sigma, 2)};
}

Text NoStepResponseText(NoStepResponse reason) {
    return reason == NoStepResponse::ZeroDenominator
               ? "Знаменатель равен нулю. Исправьте функцию"_cp
               : "Нет h(t): степень числителя выше степени знаменателя"_cp;
}

Result<StepResponse, NoStepResponse> PrepareStepResponse(const TransferFunction& function,
                                                         const FoundRoots& found) {
    auto response = ChosenStepResponse(function, found);
    if (response) CompleteStepResponse(*response);
    return response;
}

void CompleteStepResponse(StepResponse& response) {
    // The pole of the step is slow at any time, so a completed response has an early mode.
    if (response.earlyModes.empty()) {
        response.earlyModes = EarlyModesOf(response.transform, response.endTime.Wide());
    }
}

StepPoles StepResponsePoles(const TransferFunction& function, FoundRoots found) {
    auto response = ChosenStepResponse(function, found);
    if (!response) return {std::move(found)};
    const std::vector<Complex>& withStep = response->transform.poles;
    std::vector<Complex> poles(withStep.begin() + 1, withStep.end());
    // Prepared again from the chosen poles, the response would be expanded from the same poles
    // with the same options: it would be this one.
    if (response->poleOptions == found.options && poles == found.wide) {
        found.chosenForStepResponse = true;
        return {std::move(found), std::move(*response)};
    }
    RootList stored = StoredRoots(poles);
    return {{Widened(function.Denominator()), response->poleOptions, std::move(poles),
             std::move(stored), true},
            std::move(*response)};
}

Result<StepResponse, NoStepResponse> PrepareStepResponse(const TransferFunction& function) {
    return PrepareStepResponse(function, FindRoots(function.Denominator()));
}

Real48 StepResponseAt(const StepResponse& response, Real48 t) {
    const auto& [numerator, poles] = response.transform;
    if (t <= 0) return t == 0 && numerator.size() == poles.size() ? numerator.back() : 0;
    if (t <= response.endTime) {
        if (response.earlyModes.empty()) {
            // Not completed: correct all the same, at the cost of the series for each value.
            return SumOfModes(EarlyModesOf(response.transform, response.endTime.Wide()), t.Wide())
                .value;
        }
        return SumOfModes(response.earlyModes, t.Wide()).value;
    }
    const ModeSum sum = SumOfModes(response.modes, t.Wide());
    if (sum.size <= kMostCancellation * std::abs(sum.value)) return sum.value;
    // Beside a pole at the origin, others may still be slow long after the recommended time.
    return SumOfModes(EarlyModesOf(response.transform, t.Wide()), t.Wide()).value;
}

}  // namespace v2k
