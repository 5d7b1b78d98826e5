// The prepared schemes hold no numbers: each block names a link file. These are those files.
// "v" names are in absolute and "n" names in normalised units; "1k" is the one-mass system's own.
#pragma once

#include <map>
#include <string>

#include "numeric/transfer_function.h"
#include "synthesis/drive_model.h"

namespace v2k::synthesis {

/// By file name, such as "v2k-tp.prf".
using LinkFileSet = std::map<std::string, TransferFunction>;

/// The input that drives the schemes: a step of the rated torque, or a step to the rated speed.
enum class Pass { Load, Reference };

/// Every block of every scheme, and the closed current loop. Refuses a drive that is not tuned.
OrRefusal<LinkFileSet> AllLinks(const DriveData& drive);

/// The weights of the schemes' two inputs.
LinkFileSet InputLinks(const DriveParameters& params, Pass pass);

}  // namespace v2k::synthesis
