// A polynomial whose coefficients depend on a parameter X, the values that X runs through, and the
// roots collected on the way.
#pragma once

#include <array>
#include <optional>
#include <span>

#include "equations/sweep_roots.h"

namespace v2k::equations {

/// Of the polynomial, and of each coefficient in X.
inline constexpr int kHighestDegree = 19;
/// Steps times degree: this many roots, with their errors, and their graph take about 8 MB.
inline constexpr int kMostRoots = 150'000;

/// Both forms keep their numbers while the other one is in use.
struct Coefficient {
    /// 0 for the constant.
    int xDegree = 0;
    Real48 constant;
    /// In ascending powers of X.
    std::array<Real48, kHighestDegree + 1> inX;
};

/// X goes from the start towards the end, up or down, and takes the end too where a whole number
/// of steps reaches it.
struct SweepRange {
    Real48 start = 0;
    Real48 end = 1;
    Real48 step = 0.1L;
};

struct ParametricPolynomial {
    int degree = 1;
    /// In ascending powers of P.
    std::array<Coefficient, kHighestDegree + 1> coefficients;
    SweepRange range;

    bool DependsOnX() const;
    /// Without leading zeros; a coefficient whose terms cancel within rounding is zero. Empty when
    /// one of them is beyond the six-byte range.
    std::optional<Polynomial> At(Real48 x) const;
};

enum class RangeFault { NoRange, ZeroStep, WrongDirection, StepTooSmall, TooManySteps, Overflow };

std::optional<RangeFault> FindRangeFault(const ParametricPolynomial& input);

/// The solves of one input, step by step. Constant coefficients make a single step.
class Sweep {
public:
    /// The range has no fault, or the coefficients are constant.
    explicit Sweep(const ParametricPolynomial& input);

    const ParametricPolynomial& Input() const { return input_; }
    int StepsDone() const { return static_cast<int>(stepStarts_.size()); }
    bool Finished() const { return StepsDone() == stepCount_; }

    /// Solves the next step.
    void ComputeRoots();

    /// Steps count from 0.
    Real48 X(int step) const;
    std::span<const RootEcho> RootsOf(int step) const;

    const Polynomial& LatestPolynomial() const { return latest_; }
    std::span<const RootEcho> LatestRoots() const { return RootsOf(StepsDone() - 1); }
    std::span<const RootEcho> AllRoots() const { return roots_; }

private:
    ParametricPolynomial input_;
    int stepCount_;
    Polynomial latest_;
    std::vector<RootEcho> roots_;
    /// Where in roots_ each step begins.
    std::vector<int> stepStarts_;
};

}  // namespace v2k::equations
