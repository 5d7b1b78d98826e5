// What the user is told when a file fails: which file, why, and what to do.
#pragma once

#include "platform/files.h"

namespace v2k {

Text ReadFailureText(const Path& path, std::error_code error);
Text WriteFailureText(const Path& path, std::error_code error);

}  // namespace v2k
