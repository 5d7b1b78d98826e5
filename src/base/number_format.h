// The shortest faithful text of a number in a given room, as tables, forms and charts show it, and
// the decimal arithmetic that goes with it.
#pragma once

#include "base/real48.h"
#include "base/text.h"

namespace v2k {

/// What the programs do differently when they format a number.
struct NumberStyle {
    /// The room that a budget of 1 stands for.
    int defaultBudget = 9;
    int leastBudget = 1;
    /// Shown even where the budget has no room for them.
    int leastDecimals = 0;
    /// The fixed form covers the same magnitudes for both signs, and a scientific text gets one
    /// try only at fitting its budget.
    bool lenient = false;
};

inline constexpr NumberStyle kDynamicsNumbers = {.defaultBudget = 7, .leastDecimals = 1};
inline constexpr NumberStyle kFitNumbers = {.leastBudget = 5, .leastDecimals = 1, .lenient = true};

/// x in about `budget` characters: "3.1416", "1.23E6". A number that needs more gets more.
Text FormatReal(Real48 x, int budget, const NumberStyle& style = {});

/// FormatReal, right-aligned in a column.
Text FormatRealRight(Real48 x, int width, const NumberStyle& style = {});

/// The text of a chart's tick: six characters for the magnitude, and the sign on top of that.
Text FormatSigned(Real48 x, const NumberStyle& style = {});

/// x rounded to so many significant digits, halves away from zero.
Real48 RoundToDigits(Real48 x, int digits);

Real48 PowerOfTen(int n);

/// 0 where there is no logarithm.
Real48 Log10(Real48 x);

/// 1e30 above x = 80, and 0 from x = -87 down.
Real48 SafeExp(Real48 x);

}  // namespace v2k
