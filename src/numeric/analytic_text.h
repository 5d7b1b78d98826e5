// A step response written out as a formula, one term a line, without line ends. The lines add up
// to h(t) as closely as the table shows it, up to the recommended time: a repeated pole brings
// factors "*t" and "*t^2", and a number gets more digits where terms cancel or where t multiplies
// its rounding. Where the closed form's terms would need more digits than they have true, the
// lines are those of the series that the tables use, which holds up to the recommended time only.
#pragma once

#include <optional>
#include <vector>

#include "base/text.h"
#include "numeric/step_response.h"

namespace v2k {

struct AnalyticLines {
    /// One for each term.
    std::vector<Text> terms;
    /// Empty where the terms are the closed form, which holds at every time. Otherwise they are a
    /// series, which holds from 0 up to this time.
    std::optional<Real48> seriesEnd;
};

/// For a window: "-1*ex(-2*t)+", "1.5*ex(-1*t)*cos(2*t -0.5)+", the phase in radians. There may be
/// more lines than poles, and a line may be longer than the window is wide.
AnalyticLines AnalyticWindowLines(const StepResponse& response);

/// For the printer: "1.5*exp(-1t)*cos(2t+-28.65)+", the phase in degrees of 57.3 a radian.
AnalyticLines AnalyticPrintoutLines(const StepResponse& response);

/// The line that goes with a series: over which times it holds, and where to look beyond. At most
/// 54 characters.
Text SeriesEndText(Real48 end);

}  // namespace v2k
