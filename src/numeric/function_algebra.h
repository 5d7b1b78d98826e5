// The four ways in which two transfer functions combine: in series, as a quotient, in parallel
// and in a feedback loop. Each has no result when the denominator vanishes, or when the order or
// the spread of the coefficients grows too large.
#pragma once

#include "base/result.h"
#include "numeric/wide_function.h"

namespace v2k {

inline constexpr int kMaxReducedOrder = 30;

/// Why a scheme, or two of its functions, give no function.
enum class Unsolved {
    /// No rule applies, or the rules go round in a circle.
    NoRuleApplies,
    /// A denominator vanishes: a loop's gain is exactly one.
    LoopGainOfOne,
    /// The order would pass kMaxReducedOrder.
    OrderTooHigh,
    /// The coefficients would spread wider than the arithmetic, or a file, holds.
    CoefficientsOutOfRange,
};

using Combination = Result<WideFunction, Unsolved>;

/// x y
Combination CombineSeries(const WideFunction& x, const WideFunction& y);
/// x / y
Combination CombineQuotient(const WideFunction& x, const WideFunction& y);
/// x + y
Combination CombineParallel(const WideFunction& x, const WideFunction& y);
/// x / (1 - x y): a negative feedback has its sign in y.
Combination CombineFeedback(const WideFunction& x, const WideFunction& y);

}  // namespace v2k
