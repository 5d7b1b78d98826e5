/*
 * Fits a polynomial by least squares and turns the result into points for a chart. FitLeastSquares
 * makes a list of powers from the flags, counts the abscissas that can decide them, and has
 * SolveByRotations solve one equation for each point. The coefficients go back into an array by
 * power, which EvalPolynomial and CurveOver read. Nothing is kept between calls, but CurveOver
 * needs points that are already sorted by x.
 */
#include "polyfit/fit.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "numeric/rotations.h"

namespace v2k::polyfit {
namespace {

constexpr int kCurveSteps = 50;
constexpr int kStepsBeyond = 2;

// At x = 0 and power 0 this is pow(0, 0), which is 1, so the constant term has a column of ones.
Extended Power(Real48 x, int power) { return std::pow(x.Wide(), power); }

std::vector<int> ChosenPowers(const PowerFlags& chosen) {
    std::vector<int> powers;
    for (int power = 0; power < kFitTermCount; ++power) {
        if (chosen[power]) powers.push_back(power);
    }
    return powers;
}

/// A point at x = 0 says nothing about any term but the constant.
std::size_t UsefulAbscissas(const FitPointList& points, bool withConstant) {
    std::set<Real48> abscissas;
    for (const FitPoint& point : points) abscissas.insert(point.x);
    // Powers 1 and 2 on x = 0, 1, 1, 2 leave {1, 2}: two abscissas for two powers, just enough.
    if (!withConstant) abscissas.erase(0);
    return abscissas.size();
}

/// One for each point. They are rotated as they are: the normal equations would lose twice as many
/// digits.
AugmentedMatrix Equations(const FitPointList& points, const std::vector<int>& powers) {
    AugmentedMatrix equations;
    for (const FitPoint& point : points) {
        auto& row = equations.emplace_back();
        // The columns follow the order of powers, so that solution->values[i] belongs to
        // powers[i]. The ordinate comes last.
        for (const int power : powers) row.push_back(Power(point.x, power));
        row.push_back(point.y.Wide());
    }
    return equations;
}

/// A term that stays below the rounding of the largest ordinate at every point.
bool IsNoise(Extended coefficient, int power, const FitPointList& points) {
    Extended term = 0;
    Extended ordinate = 0;
    for (const FitPoint& point : points) {
        term = std::max(term, std::abs(coefficient * Power(point.x, power)));
        ordinate = std::max(ordinate, Abs(point.y).Wide());
    }
    return term <= ordinate * Real48::Epsilon();
}

}  // namespace

Result<FitTerms, Refusal> FitLeastSquares(const FitPointList& points, const PowerFlags& chosen) {
    const std::vector<int> powers = ChosenPowers(chosen);
    if (UsefulAbscissas(points, chosen[0]) < powers.size()) return Refusal::TooFewPoints;
    FitTerms terms{};
    if (powers.empty()) return terms;
    const auto solution = SolveByRotations(Equations(points, powers), Real48::Epsilon());
    if (!solution) return Refusal::Singular;
    // A coefficient skipped as noise keeps the 0 from terms{}.
    for (std::size_t i = 0; i < powers.size(); ++i) {
        const Extended value = solution->values[i];
        if (!IsNoise(value, powers[i], points)) terms[powers[i]] = value;
    }
    return terms;
}

// Horner's scheme, from the highest power down: 1 + 2x + 3x^2 at x = 2 runs through 3, 8 and 17.
Extended EvalPolynomial(const FitTerms& terms, Extended x) {
    Extended sum = 0;
    for (int power = kFitTermCount - 1; power >= 0; --power) sum = sum * x + terms[power];
    return sum;
}

void SortPointsByX(FitPointList& points) { std::ranges::stable_sort(points, {}, &FitPoint::x); }

FitPointList CurveOver(const FitPointList& sorted, const FitTerms& terms) {
    if (sorted.empty() || sorted.front().x == sorted.back().x) return {};
    const Extended first = sorted.front().x.Wide();
    const Extended step = (sorted.back().x.Wide() - first) / kCurveSteps;
    FitPointList curve;
    for (int i = 0; i <= kCurveSteps + kStepsBeyond; ++i) {
        const Extended x = first + i * step;
        const Extended y = EvalPolynomial(terms, x);
        // Checked while both are still Extended, before the point is narrowed to Real48.
        if (std::max(std::abs(x), std::abs(y)) <= Real48::Max().Wide()) curve.push_back({x, y});
    }
    return curve;
}

}  // namespace v2k::polyfit
