// The input forms of the root sweep.
#pragma once

#include "equations/sweep.h"
#include "kit/screen.h"

namespace v2k::equations {

/// Asks for the degree, the coefficients and, if they depend on X, a range without a fault. Esc
/// keeps the values that a form had, and goes on to the next.
void EditPolynomial(kit::Screen& screen, ParametricPolynomial& input);

}  // namespace v2k::equations
