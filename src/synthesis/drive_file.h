// The .v2k file: the fields of DriveData in their order, 243 bytes and nothing else.
#pragma once

#include <optional>

#include "platform/files.h"
#include "synthesis/drive_data.h"

namespace v2k::synthesis {

inline constexpr std::size_t kDriveFileSize = 243;

Bytes EncodeDriveData(const DriveData& drive);

/// Empty when the bytes are too few or name no regulator type or feedback kind; further bytes are
/// ignored. The numbers are taken as they are: judging them is for DeriveDriveModel.
std::optional<DriveData> DecodeDriveData(BytesView bytes);

/// A file that holds no drive is DamagedFile().
Result<DriveData> LoadDriveData(const FileName& file);

[[nodiscard]] std::error_code SaveDriveData(const Path& path, const DriveData& drive,
                                            Durability durability = Durability::Lasting);

}  // namespace v2k::synthesis
