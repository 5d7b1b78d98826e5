#include "synthesis/work_files.h"

#include <cctype>

#include "launcher/protocol.h"
#include "launcher/result_names.h"
#include "synthesis/drive_file.h"

namespace v2k::synthesis {
namespace {

bool IsWorkData(const DriveData& drive) {
    const auto stored = LoadDriveData(WorkDataFile());
    return stored && *stored == drive;
}

/// Every result is written in lower case; resolving each name would list the directory as often.
Path ResultFile(int result) {
    std::string name = protocol::ResultName(result);
    for (char& letter : name) letter = static_cast<char>(std::tolower(letter));
    return name;
}

std::error_code RemoveResults() {
    std::error_code error;
    for (int result = 1; result <= protocol::kResultCount && !error; ++result) {
        std::filesystem::remove(ResultFile(result), error);
    }
    return error;
}

}  // namespace

Path WorkDataFile() { return protocol::kWorkDataFile; }

std::error_code StoreWorkData(const DriveData& drive) {
    if (IsWorkData(drive)) return {};
    PreparedFile file(WorkDataFile(), EncodeDriveData(drive), Durability::Scratch);
    if (file.Error()) return file.Error();
    if (const auto error = RemoveResults()) return error;
    return file.Commit();
}

bool IsStaleResult(int result, const DriveData& drive) {
    if (result > protocol::kResultCount) return false;
    std::error_code ignored;
    return std::filesystem::exists(ResultFile(result), ignored) && !IsWorkData(drive);
}

}  // namespace v2k::synthesis
