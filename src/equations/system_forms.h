// The input forms of the linear solver.
#pragma once

#include "equations/complex_system.h"
#include "kit/form_window.h"

namespace v2k::equations {

/// What the first form holds from one pass to the next.
struct SizeForm {
    kit::TypedNumber size = {.text = "2..10"_cp};
    bool print = false;
};

/// Repeats the form until it holds a number of equations that can be solved.
int AskSystemSize(kit::Screen& screen, SizeForm& values);

/// Esc keeps the values that the system had.
void EditCoefficients(kit::Screen& screen, ComplexSystem& system);

}  // namespace v2k::equations
