// Numbers to text in the two basic notations, and typed text to numbers. The last digit shown is
// rounded to the nearest, halves away from zero.
#pragma once

#include <optional>

#include "base/real48.h"
#include "base/text.h"

namespace v2k {

/// "-12.50": at most 11 decimals, no leading blanks, and no sign on a text that reads as zero.
Text FixedText(Real48 x, int decimals);

/// FixedText, right-aligned; longer than the width when the number needs more.
Text RealToText(Real48 x, int width, int decimals);

/// " 1.250E+03": a blank or a minus, then width - 6 significant digits (2 to 11), right-aligned.
Text ScientificText(Real48 x, int width);

/// Drops the zeros that end a fraction, and then a bare point: "2.50" is "2.5", "20" stays.
Text TrimFraction(TextView fixed);

/// Shortens a scientific text: " 1.2500E+03" is "1.25E3".
Text TidyNumberText(TextView scientific);

/// The power of ten of the leading digit; 0 for zero.
int DecimalExponent(Real48 x);

/// Leading blanks, a sign, digits with a point, an exponent. Empty for anything else, and for a
/// number beyond the range of Real48.
std::optional<Real48> ParseReal(TextView text);

/// Leading blanks, a sign and digits, within 32 bits.
std::optional<int> ParseInteger(TextView text);

}  // namespace v2k
