/*
 * Turns a range of X into numbered steps and solves the polynomial at each of them. FindRangeFault
 * must pass a range before a Sweep is built on it, because the sweep relies on its bounds and does
 * not repeat the checks. Both take X from the same step arithmetic, so the values checked are the
 * values solved.
 */
#include "equations/sweep.h"

#include <algorithm>
#include <cmath>

#include "equations/number_texts.h"

namespace v2k::equations {
namespace {

constexpr Extended kEpsilon = Real48::Epsilon();

Extended ValueAt(const Coefficient& a, Real48 x) {
    if (a.xDegree == 0) return a.constant.Wide();
    Extended value = 0;
    Extended doubt = 0;
    for (int j = a.xDegree; j >= 0; --j) {
        value = value * x.Wide() + a.inX[j].Wide();
        // The term has been rounded once in its factor and j times in X.
        doubt = doubt * Abs(x).Wide() + (j + 1) * kEpsilon * Abs(a.inX[j]).Wide();
    }
    return std::abs(value) <= doubt ? 0 : value;
}

/// The values of X. Each is computed afresh from the typed decimals, so that nothing drifts.
class Steps {
public:
    explicit Steps(const SweepRange& range)
        : start_(AsTyped(range.start)), end_(AsTyped(range.end)), step_(AsTyped(range.step)) {}

    /// The least difference that two values of the range are sure to show.
    Extended Resolution() const {
        return 4 * kEpsilon * std::max(std::abs(start_), std::abs(end_));
    }

    /// A value that reaches the end within rounding is the end, and is computed.
    Extended Count() const {
        // From 0 to 1 by 0.1 gives 11 values, by 0.3 only 4. The result stays Extended because it
        // may exceed an int until FindRangeFault has limited it.
        return std::floor((std::abs(end_ - start_) + Resolution()) / std::abs(step_)) + 1;
    }

    Real48 operator[](int index) const {
        const Extended x = start_ + index * step_;
        if (std::abs(x - end_) <= Resolution()) return end_;
        // From -1 by 0.1, any residue at index 10 becomes exactly 0.
        return std::abs(x) <= 2 * kEpsilon * std::abs(start_) ? 0 : x;
    }

private:
    Extended start_;
    Extended end_;
    Extended step_;
};

}  // namespace

bool ParametricPolynomial::DependsOnX() const {
    return std::any_of(coefficients.begin(), coefficients.begin() + degree + 1,
                       [](const Coefficient& a) { return a.xDegree != 0; });
}

std::optional<Polynomial> ParametricPolynomial::At(Real48 x) const {
    Polynomial p;
    for (int i = 0; i <= degree; ++i) {
        const Extended value = ValueAt(coefficients[i], x);
        if (std::abs(value) > Real48::Max().Wide()) return std::nullopt;
        p.emplace_back(value);
    }
    while (!p.empty() && p.back() == 0) p.pop_back();
    // All coefficients zero gives an empty polynomial, which is not the same as nullopt.
    return p;
}

std::optional<RangeFault> FindRangeFault(const ParametricPolynomial& input) {
    const auto [start, end, step] = input.range;
    if (start == end) return RangeFault::NoRange;
    // This must precede Count, which divides by the step.
    if (step == 0) return RangeFault::ZeroStep;
    if ((step > 0) != (end > start)) return RangeFault::WrongDirection;
    const Steps steps(input.range);
    if (Abs(step).Wide() < steps.Resolution()) return RangeFault::StepTooSmall;
    if (steps.Count() * input.degree > kMostRoots) return RangeFault::TooManySteps;
    for (int index = static_cast<int>(steps.Count()) - 1; index >= 0; --index) {
        if (!input.At(steps[index])) return RangeFault::Overflow;
    }
    return std::nullopt;
}

Sweep::Sweep(const ParametricPolynomial& input)
    : input_(input),
      stepCount_(input.DependsOnX() ? static_cast<int>(Steps(input.range).Count()) : 1) {
    roots_.reserve(stepCount_ * input.degree);
    stepStarts_.reserve(stepCount_);
}

void Sweep::ComputeRoots() {
    // Never empty for a checked range, since FindRangeFault has tried each X.
    latest_ = input_.At(X(StepsDone())).value();
    // Recorded before the roots are added, so a step without roots still counts and has an empty
    // span.
    stepStarts_.push_back(static_cast<int>(roots_.size()));
    for (const RootEcho& root : FindPolynomialRootsReal48(latest_)) roots_.push_back(root);
}

Real48 Sweep::X(int step) const { return Steps(input_.range)[step]; }

std::span<const RootEcho> Sweep::RootsOf(int step) const {
    // The last step done has no successor, so it runs to the end of the roots.
    const auto end = step + 1 < StepsDone() ? roots_.begin() + stepStarts_[step + 1] : roots_.end();
    return {roots_.begin() + stepStarts_[step], end};
}

}  // namespace v2k::equations
