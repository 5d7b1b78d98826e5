// Sending the calculation report to the screen, a file or the printer.
#pragma once

#include "platform/screen_context.h"
#include "synthesis/drive_data.h"

namespace v2k::synthesis {

void CalculationReport(ScreenContext& screen, const DriveData& drive, int& remembered);

}  // namespace v2k::synthesis
