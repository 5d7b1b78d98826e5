// The texts in which the program states its results, for the screen, a file or the printer.
#pragma once

#include <vector>

#include "synthesis/regulators.h"

namespace v2k::synthesis {

using Lines = std::vector<Text>;

/// The mass ratio and the time constants that the conditions compare.
Lines AnalysisParams(const DriveModel& m);

/// Which conditions hold, and the verdict on the elasticity.
Lines ConditionTable(const DriveModel& m);

/// The tunings that suit this mass ratio.
Lines Recommendation(Real48 gamma);

/// AnalysisParams, and the settings and elements of the regulators and of the extra feedback.
Lines RegulatorReport(const CalculatedDrive& drive);

/// The parameters and then the RegulatorReport, each line ended by CR LF.
Text FullReport(const CalculatedDrive& drive);

void Append(Lines& lines, const Lines& more);

}  // namespace v2k::synthesis
