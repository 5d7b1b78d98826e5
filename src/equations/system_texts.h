// What the linear solver writes, on the screen and on paper. Every line has its end.
#pragma once

#include "base/text.h"
#include "equations/complex_system.h"

namespace v2k::equations {

/// The heading, and "x[1]+jy[1]=2.0000+j3.0000=3.6056exp(j56.310)" for each unknown.
Text SolutionText(const std::vector<Unknown>& unknowns);

/// A line for each equation, then the solution.
Text PrintoutText(const ComplexSystem& system, const std::vector<Unknown>& unknowns);

/// Says what to do next.
Text SystemFaultText(SystemFault fault);

}  // namespace v2k::equations
