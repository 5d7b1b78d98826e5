// How the equation tools round and write numbers. No text is ever cut: a number that the fixed form
// cannot show, because it is too long or would read as zero, is written as "1.25E+20".
#pragma once

#include "base/real48.h"
#include "base/text.h"

namespace v2k::equations {

/// The decimal that was typed for x, in extended precision: 0.1, not the six-byte real next to it.
Extended AsTyped(Real48 x);

/// As many digits as fit the width, but at least two; a fraction keeps no idle zeros.
Text ExponentText(Real48 x, int width);

/// With these significant digits, of which idle zeros are dropped: "1.235E+04", "4E+01".
Text SureExponentText(Real48 x, int digits);

// The root sweep counts significant digits.

/// No text of FormatRealCompact has more.
inline constexpr int kMostCompactDigits = 14;

/// To the nearest, halves away from zero.
Real48 RoundToDecimals(Real48 x, int decimals);

Text FormatRealCompact(Real48 x, int digits);

/// FormatRealCompact with width - 1 digits, and blanks up to width + 1 characters.
Text FormatRealPadded(Real48 x, int width);

/// The label of a chart's tick: "MAX" above 10000, "MIN" below 1e-5, each with its sign.
Text FormatSignedMaxMin(Real48 x);

// The linear solver counts decimals, so that a typed number comes back as typed.

/// To the nearest, halves to the even neighbour.
Real48 RoundToPlaces(Real48 x, int decimals);

/// The fewest decimals that show x exactly, or else the limit.
int DecimalsNeeded(Real48 x, int limit);

/// With exactly these decimals, unless that takes more than 15 characters.
Text FormatFixed(Real48 x, int decimals);

/// With the decimals that x needs, up to the limit.
Text FormatAsNeeded(Real48 x, int limit);

/// Up to five decimals, and blanks up to width + 1 characters.
Text FormatByDecimals(Real48 x, int width);

}  // namespace v2k::equations
