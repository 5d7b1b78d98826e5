// Entering, loading and saving the drive's data. With plot ranges, the form is the loop check's:
// it has them in place of the parameters that the conditions do not depend on.
#pragma once

#include "base/result.h"
#include "platform/paths.h"
#include "platform/screen_context.h"
#include "synthesis/plot_ranges.h"

namespace v2k::synthesis {

/// Changes nothing unless the form is accepted with values that pass every check.
void EditDriveData(ScreenContext& screen, DriveData& drive, PlotRanges* ranges = nullptr);

/// A chosen file is read or written once; the program does not stay bound to it.
void DriveDataMenu(ScreenContext& screen, DriveData& drive, PlotRanges* ranges = nullptr);

/// The file of the command line. Only the package's own file may be missing, which gives the
/// default drive.
Result<DriveData> ReadStartData(const Path& file);

/// Tells why a data file cannot be used.
void ReportUnreadable(ScreenContext& screen, const Path& file, std::error_code error);

/// As ReadStartData; empty, after a message, when the file cannot be used.
std::optional<DriveData> LoadStartData(ScreenContext& screen, const Path& file);

}  // namespace v2k::synthesis
