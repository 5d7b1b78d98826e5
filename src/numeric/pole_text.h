// How a pole is written for the user: each part rounded once, from its stored value, to the digits
// that its error leaves sure, in the program's own number texts. Every place that shows a pole
// writes it through here, so that the same root reads the same wherever it appears.
#pragma once

#include "numeric/roots.h"

namespace v2k {

/// How one place writes its poles.
struct PoleStyle {
    /// The program's text of a number in a room, which the program counts in characters or digits.
    Text (*number)(Real48 x, int room);
    /// The program's exponent form with exactly so many significant digits: "1.235E4".
    Text (*exponent)(Real48 x, int digits);
    int room;
    TextLiteral plusMinus = " +-j"_cp;
    /// Each part is padded with blanks to this width, on the left where it is right-aligned.
    int column = 0;
    bool rightAligned = false;
    /// A root that may be off by a tenth of itself keeps all its digits and is marked with "!".
    /// Otherwise such a root, too, is rounded to the place of its error.
    bool marksDoubt = false;
};

/// A part of the root, down to the last digit that the error leaves sure. A part of a root in
/// doubt goes down to the place of the error, which may leave nothing of it.
Real48 SurePart(Real48 part, Real48 error, bool inDoubt);

/// "-2", "-1 +-j1.7320508", or "1.235E4" for a root whose error reaches the tens: the fixed form
/// would fill the places that its error leaves open with zeros that read as digits.
Text PoleText(const RootEcho& echo, const PoleStyle& style);

}  // namespace v2k
