/*
 * Converts a DriveData to its flat byte image and back through one shared walk over the fields, so
 * that their order is stated once. Encoding runs the walk with callbacks that append, decoding
 * with callbacks that read into a fresh object, which is checked afterwards. Loading and saving
 * add the file access around these two.
 */
#include "synthesis/drive_file.h"

namespace v2k::synthesis {
namespace {

using D = DriveData;
// This order is the order on disk. Moving an entry would make existing files load with values
// exchanged, and the checks in DecodeDriveData would not notice.
constexpr std::array kSettings = {&D::KrtOptN, &D::KrtOpt, &D::Krt,  &D::KrtN, &D::KrsOptN,
                                  &D::KrsOpt,  &D::Krs,    &D::KrsN, &D::Trs,  &D::Trt};
constexpr std::array kElements = {&D::Roc, &D::Coc,  &D::Ctos, &D::Rtos,
                                  &D::Rdt, &D::Csos, &D::Rsos, &D::Rtg};

/// The layout of the file, for reading and writing alike.
void ForEachField(auto& drive, const auto& onReal, const auto& onByte) {
    for (int i = 0; i < kParameterCount; ++i) onReal(drive.params[i]);
    onByte(drive.params.regulatorType);
    // The spare bytes travel both ways, so a file that is loaded and saved again keeps them.
    onByte(drive.spare[0]);
    for (const auto field : kSettings) onReal(drive.*field);
    onByte(drive.feedbackKind);
    onByte(drive.spare[1]);
    for (const auto field : kElements) onReal(drive.*field);
    for (std::size_t i = 2; i < drive.spare.size(); ++i) onByte(drive.spare[i]);
}

}  // namespace

Bytes EncodeDriveData(const DriveData& drive) {
    Bytes bytes;
    ForEachField(
        drive, [&](Real48 value) { AppendReal(bytes, value); },
        [&](auto value) { AppendByte(bytes, static_cast<int>(value)); });
    return bytes;
}

std::optional<DriveData> DecodeDriveData(BytesView bytes) {
    ByteReader reader(bytes);
    DriveData drive;
    ForEachField(
        drive, [&](Real48& value) { value = reader.ReadReal(); },
        [&]<typename Byte>(Byte& value) { value = static_cast<Byte>(reader.ReadByte()); });
    const RegulatorType type = drive.params.regulatorType;
    // Both enumerations come straight from file bytes, and feedbackKind later picks a row of the
    // table in FeedbackLinks, so a value beyond the last kind must stop here.
    if (reader.Overran() || (type != RegulatorType::P && type != RegulatorType::PI) ||
        drive.feedbackKind > FeedbackKind::OutputSpeedTwice) {
        return std::nullopt;
    }
    return drive;
}

Result<DriveData> LoadDriveData(const FileName& file) {
    const auto bytes = ReadFile(file, kDriveFileSize);
    if (!bytes) return bytes.Error();
    if (const auto drive = DecodeDriveData(*bytes)) return *drive;
    return DamagedFile();
}

std::error_code SaveDriveData(const Path& path, const DriveData& drive, Durability durability) {
    return WriteFile(path, EncodeDriveData(drive), durability);
}

}  // namespace v2k::synthesis
