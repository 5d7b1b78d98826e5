// The causes that the launcher's lines name, and what the user can do about them: the file
// functions' words, and those of the failures that only the launcher meets.
#pragma once

#include <string>
#include <string_view>
#include <system_error>

namespace v2k::launcher {

/// A few Russian words, in UTF-8.
std::string CauseText(std::error_code error);

/// `otherwise`, unless the cause lies in the limits of the process rather than in the file, where
/// another file would not help.
std::string NextStep(std::error_code error, std::string_view otherwise);

}  // namespace v2k::launcher
