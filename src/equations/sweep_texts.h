// What the root sweep writes about a polynomial and its roots, on the screen and on paper.
#pragma once

#include "equations/sweep.h"

namespace v2k::equations {

/// The equation in P as pairs of lines, the exponents above the terms; at most eight lines.
std::vector<Text> WritePolynomial(const Polynomial& p);

/// The latest step as it scrolls by: X, if there is one, and the roots. Every line has its end.
Text EchoText(const Sweep& sweep);

/// The list beside the graph, 21 columns wide. Where the rows are too few for a line each, real
/// roots share them.
std::vector<Text> RootListLines(std::span<const RootEcho> roots, int rows);

/// One step on paper: X, or blanks in its place, and the roots. Every line has its end.
Text PrintoutText(const Sweep& sweep, int step);

/// Says what to change.
Text RangeFaultText(RangeFault fault, int degree);

}  // namespace v2k::equations
