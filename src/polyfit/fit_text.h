// The lines in which points and coefficients are listed.
#pragma once

#include "base/text.h"
#include "polyfit/fit.h"

namespace v2k::polyfit {

Text PointLine(FitPoint point);

/// True also for a value beyond the range of Real48: "20 степень 1.25E60".
Text CoefficientLine(int power, Extended value);

}  // namespace v2k::polyfit
