// The roots of a sweep in the complex plane, and their printouts.
#pragma once

#include "equations/sweep.h"
#include "kit/screen.h"
#include "toolkit/printer.h"

namespace v2k::equations {

enum class AfterGraph { GoOn, ChangeData, Quit };

/// Shows the steps done so far, at least one, and prints them on demand. Leaves a cleared screen.
AfterGraph ShowRootPlane(kit::Screen& screen, Printer& printer, const Sweep& sweep);

}  // namespace v2k::equations
