// The texts of the tables, on the screen and on paper, without line ends.
#pragma once

#include "base/text.h"
#include "dynamics/response_tables.h"
#include "numeric/roots.h"

namespace v2k::dynamics {

using Lines = std::vector<Text>;

inline constexpr TextLiteral kStepHeading = "  t c      h(t)"_cp;
inline constexpr TextLiteral kFrequencyHeading = "w  1/c     A(w)    f(w)"_cp;

Text StepLine(const StepValue& value);
Lines StepSummary(const StepTable& table);
/// The phase in whole degrees.
Text FrequencyLine(const FrequencyValue& value);
Text FrequencySummary(const FrequencyTable& table);

/// A pole as it is echoed when it has been found.
Text EchoedPole(const RootEcho& echo);

Lines FunctionPrintout(const TransferFunction& function);
/// In the order of the list, each with the digits that the echo shows.
Lines PolesPrintout(const FoundRoots& poles);
Lines StepPrintout(const StepTable& table);
/// The phase in radians.
Lines FrequencyPrintout(const FrequencyTable& table);

}  // namespace v2k::dynamics
