// A step response written out as a formula, one term a line, without line ends. The lines add up
// to h(t): a repeated pole brings factors "*t" and "*t^2", and terms that cancel get more digits.
// Where the terms of poles that are slow on the scale of the recommended time would cancel beyond
// any digits, the lines are those of a series that holds over that time, as the tables are.
#pragma once

#include <vector>

#include "base/text.h"
#include "numeric/step_response.h"

namespace v2k {

/// For a window: "-1*ex(-2*t)+", "1.5*ex(-1*t)*cos(2*t -0.5)+", the phase in radians. There may be
/// more lines than poles, and a line may be longer than the window is wide.
std::vector<Text> AnalyticWindowLines(const StepResponse& response);

/// For the printer: "1.5*exp(-1t)*cos(2t+-28.65)+", the phase in degrees of 57.3 a radian.
std::vector<Text> AnalyticPrintoutLines(const StepResponse& response);

}  // namespace v2k
