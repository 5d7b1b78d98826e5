// The texts of the tables, on the screen and on paper, without line ends.
#pragma once

#include "base/text.h"
#include "dynamics/response_tables.h"

namespace v2k::dynamics {

using Lines = std::vector<Text>;

inline constexpr TextLiteral kStepHeading = "  t c      h(t)"_cp;
inline constexpr TextLiteral kFrequencyHeading = "w  1/c     A(w)    f(w)"_cp;

Text StepLine(const StepValue& value);
Lines StepSummary(const StepTable& table);
/// The phase in whole degrees.
Text FrequencyLine(const FrequencyValue& value);
Text FrequencySummary(const FrequencyTable& table);

Lines FunctionPrintout(const TransferFunction& function);
Lines PolesPrintout(const RootList& poles);
Lines StepPrintout(const StepTable& table);
/// The phase in radians.
Lines FrequencyPrintout(const FrequencyTable& table);

}  // namespace v2k::dynamics
