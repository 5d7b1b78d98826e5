// The drive that the programs hand to each other through the current directory. The results that
// lie there always belong to that drive: handing over another one removes them.
#pragma once

#include <optional>

#include "platform/files.h"
#include "synthesis/drive_data.h"

namespace v2k::synthesis {

/// The file that holds the drive.
Path WorkDataFile();

/// Whether the name, seen from the current directory, is that of WorkDataFile().
bool IsWorkDataFile(const Path& file);

/// The file at fault, which is not always the one that was to be written, and why.
struct FileFailure {
    Path file;
    std::error_code error;
};

[[nodiscard]] std::optional<FileFailure> StoreWorkData(const DriveData& drive);

/// To any data file; WorkDataFile() is stored as by StoreWorkData.
[[nodiscard]] std::optional<FileFailure> StoreDrive(const Path& file, const DriveData& drive);

/// Whether there is a file of this result (see protocol::ResultName), but for another drive.
bool IsStaleResult(int result, const DriveData& drive);

}  // namespace v2k::synthesis
