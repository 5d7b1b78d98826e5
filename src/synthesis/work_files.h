// The drive that the programs hand to each other through the current directory. The results that
// lie there always belong to that drive: handing over another one removes them.
#pragma once

#include "platform/files.h"
#include "synthesis/drive_data.h"

namespace v2k::synthesis {

/// The file that holds the drive.
Path WorkDataFile();

[[nodiscard]] std::error_code StoreWorkData(const DriveData& drive);

/// Whether there is a file of this result (see protocol::ResultName), but for another drive.
bool IsStaleResult(int result, const DriveData& drive);

}  // namespace v2k::synthesis
