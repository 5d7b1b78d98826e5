#include "synthesis/work_files.h"

#include <cctype>
#include <set>
#include <string>

#include "platform/start_directory.h"
#include "protocol/protocol.h"
#include "protocol/result_names.h"
#include "synthesis/drive_file.h"

namespace v2k::synthesis {
namespace {

/// In a launcher's work directory the data file is the programs' own, under the name that they
/// spell alike; elsewhere it may be a user's file, in any case.
FileName WorkData() {
    const Path file = WorkDataFile();
    return CurrentDirectory() != StartDirectory() ? FileName::Spelled(file) : FileName(file);
}

bool IsWorkData(const DriveData& drive) {
    const auto stored = LoadDriveData(WorkData());
    return stored && *stored == drive;
}

/// Every result is written in lower case; resolving each name would list the directory as often.
Path ResultFile(int result) {
    std::string name = protocol::ResultName(result);
    for (char& letter : name) letter = static_cast<char>(std::tolower(letter));
    return name;
}

/// What the work directory holds, by name; all of it where the directory cannot be listed.
std::optional<std::set<std::string>> Listed() {
    const auto entries = ListDirectory(".");
    if (!entries) return std::nullopt;
    std::set<std::string> names;
    for (const ListedEntry& entry : *entries) names.insert(entry.name);
    return names;
}

/// A directory of a result's name is not a result: it stays, and the result cannot be written.
/// One listing tells which results there are, so that none is removed that is not there.
std::optional<FileFailure> RemoveResults() {
    const auto present = Listed();
    for (int result = 1; result <= protocol::kResultCount; ++result) {
        const Path file = ResultFile(result);
        if (present && !present->contains(file.native())) continue;
        if (const auto error = RemoveFile(file)) return FileFailure{file, error};
    }
    return std::nullopt;
}

Path Absolute(const Path& file) {
    return FullPath(ResolvePath(file), CurrentDirectory()).lexically_normal();
}

}  // namespace

Path WorkDataFile() { return protocol::kWorkDataFile; }

bool IsWorkDataFile(const Path& file) {
    // As the programs name it, which needs no look at the directory.
    if (file == WorkDataFile()) return true;
    std::error_code error;
    return Absolute(file) == Absolute(WorkDataFile()) ||
           std::filesystem::equivalent(ResolvePath(file), ResolvePath(WorkDataFile()), error);
}

std::optional<FileFailure> StoreWorkData(const DriveData& drive) {
    if (IsWorkData(drive)) return std::nullopt;
    PreparedFile file(WorkData(), EncodeDriveData(drive), Durability::Scratch);
    if (file.Error()) return FileFailure{WorkDataFile(), file.Error()};
    if (auto failure = RemoveResults()) return failure;
    if (const auto error = file.Commit()) return FileFailure{WorkDataFile(), error};
    return std::nullopt;
}

std::optional<FileFailure> StoreDrive(const Path& file, const DriveData& drive) {
    if (IsWorkDataFile(file)) return StoreWorkData(drive);
    if (const auto error = SaveDriveData(file, drive)) return FileFailure{file, error};
    return std::nullopt;
}

bool IsStaleResult(int result, const DriveData& drive) {
    if (result > protocol::kResultCount) return false;
    std::error_code ignored;
    return std::filesystem::exists(ResultFile(result), ignored) && !IsWorkData(drive);
}

}  // namespace v2k::synthesis
