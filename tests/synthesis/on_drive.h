// A program of the drive, running in a work directory of its own.
#pragma once

#include "support/running.h"
#include "synthesis/drive_file.h"
#include "synthesis/drives.h"

namespace v2k::test {

struct WorkDir : TempDir {
    explicit WorkDir(const DriveData& drive = {}) { Put("norma.v2k", EncodeDriveData(drive)); }

    DriveData Drive(const Path& name = "norma.v2k") const {
        return DecodeDriveData(Get(name)).value();
    }
    Launch With(const Arguments& arguments) const { return {arguments, Root()}; }
};

/// From the item on which the data form opens, types a value into a field, counted from 0.
inline void Fill(Running& program, int field, std::string_view value) {
    program.Repeat(Down, field + 1);
    program.Type(value);
}

}  // namespace v2k::test
