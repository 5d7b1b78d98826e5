// The ways out to the other programs of the package. Each gives the exit code that asks the
// launcher for that program, but only once every file that the program needs has been written.
#pragma once

#include <optional>

#include "platform/paths.h"
#include "platform/screen_context.h"
#include "synthesis/drive_data.h"

namespace v2k::synthesis {

/// Empty when the synthesis program is to stay in its main menu.
using Exit = std::optional<int>;

Exit SaveAndExit(ScreenContext& screen, const DriveData& drive, int code);

/// Between the two passes of the automatic mode: makes the speed reference the schemes' input.
/// The drive is saved to the data file that the program was started with.
Exit StartReferencePass(ScreenContext& screen, const DriveData& drive, const Path& dataFile,
                        int code);

Exit AnalyserMenu(ScreenContext& screen, DriveData& drive, int& remembered);

Exit TransferFunctionMenu(ScreenContext& screen, const DriveData& drive);

}  // namespace v2k::synthesis
