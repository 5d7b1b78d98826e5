#include "numeric/frequency_response.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "numeric/newton.h"
#include "numeric/roots.h"

namespace v2k {
namespace {

constexpr Extended kPi = std::numbers::pi_v<Extended>;
constexpr Extended kTurn = 2 * kPi;
constexpr Extended kNearlyVanishing = 100 * Real48::Epsilon();

Extended NearestTurns(Extended angle) { return kTurn * std::round(angle / kTurn); }

/// The same direction in (-pi, pi], also when rounding has put half a turn just beyond pi.
Extended Principal(Extended angle) { return angle - NearestTurns(angle - 1e-12L); }

/// The angle of jw - root, continuous in w. A root on the axis counts as just damped, and as just
/// passed at its own frequency. It only has to tell turns apart, so doubles will do.
Extended AngleFrom(Complex root, Extended w) {
    const double rise = static_cast<double>(w) - static_cast<double>(root.imag());
    const auto run = static_cast<double>(root.real());
    if (run == 0) return rise < 0 ? -kPi / 2 : kPi / 2;
    return run < 0 ? std::atan(rise / -run) : kPi - std::atan(rise / run);
}

/// For the phase it only matters on which side of the axis a root lies. The quick search settles
/// that, unless p all but vanishes on the axis.
std::vector<Complex> RootsForPhase(const WidePolynomial& p) {
    std::vector<Complex> roots = SearchRoots(p);
    const bool nearAxis = std::ranges::any_of(roots, [&](Complex root) {
        return root.imag() != 0 && RelativeResidual(p, {0, root.imag()}) < kNearlyVanishing;
    });
    if (nearAxis) return FindWideRoots(p);
    return roots;
}

/// The values of a function's numerator and denominator at one point.
struct Values {
    Complex above;
    Complex below;
};

Values ValuesAt(const WidePolynomial& b, const WidePolynomial& a, Complex s) {
    return {EvaluatePolynomialComplex(b, s), EvaluatePolynomialComplex(a, s)};
}

/// |b(s) / a(s)|; at a root of both, its limit.
Real48 AmplitudeAt(const WidePolynomial& b, const WidePolynomial& a, Complex s, Values values) {
    if (b.empty()) return 0;
    const Extended above = Magnitude(values.above);
    const Extended below = Magnitude(values.below);
    if (below > 0) return above / below;
    if (above > 0) return Real48::Max();
    const WidePolynomial slopeOfB = Derivative(b);
    const WidePolynomial slopeOfA = Derivative(a);
    return AmplitudeAt(slopeOfB, slopeOfA, s, ValuesAt(slopeOfB, slopeOfA, s));
}

}  // namespace

FrequencyResponse::FrequencyResponse(const TransferFunction& function)
    : numerator_(Widened(function.Numerator())),
      denominator_(Widened(function.Denominator())),
      zeros_(RootsForPhase(numerator_)),
      poles_(RootsForPhase(denominator_)) {}

FrequencyPoint FrequencyResponse::FrequencyResponseAt(Real48 w) {
    const Complex s = {0, w.Wide()};
    const Values values = ValuesAt(numerator_, denominator_, s);
    const Real48 amplitude = AmplitudeAt(numerator_, denominator_, s, values);
    if (numerator_.empty() || denominator_.empty()) return {amplitude, 0};

    // The polynomials give the direction; only the roots know what happened since the last point.
    const Complex direction = values.above * std::conj(values.below);
    const Extended unwound = PhaseOfFactors(w.Wide());
    const Extended phase = Principal(direction == Complex() ? unwound : std::arg(direction));
    if (!offset_) offset_ = NearestTurns(phase - unwound);
    return {amplitude, phase + NearestTurns(unwound + *offset_ - phase)};
}

Extended FrequencyResponse::PhaseOfFactors(Extended w) const {
    Extended phase = numerator_.back() * denominator_.back() < 0 ? kPi : 0;
    for (const Complex zero : zeros_) phase += AngleFrom(zero, w);
    for (const Complex pole : poles_) phase -= AngleFrom(pole, w);
    return phase;
}

}  // namespace v2k
