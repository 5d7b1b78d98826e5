// File names: the host's paths against the names that users type and files store, which are in code
// page 866 and pay no regard to case.
#pragma once

#include <filesystem>
#include <optional>

#include "base/text.h"

namespace v2k {

using Path = std::filesystem::path;

/// A typed or stored name as a path; a backslash reads as a slash.
Path PathFromText(TextView name);

/// For showing: a character outside the code page becomes '?'.
Text TextFromPath(const Path& path);

/// For storing: empty unless PathFromText would give the same path back.
std::optional<Text> StorableName(const Path& path);

/// The path as it is spelled on the disk: each name is matched exactly, else without regard to
/// case. Names that match nothing stay as they are.
Path ResolvePath(const Path& path);

/// Absolute and without "." and ".."; a relative path starts in `base`.
Path FullPath(const Path& path, const Path& base);

/// With the wildcards * and ?, without regard to case. A final ".*" also matches no extension.
bool MatchesMask(const Path& name, const Path& mask);

/// Empty when the directory has been removed.
Path CurrentDirectory();

/// Where the running program's file lies.
Path ProgramDirectory();

}  // namespace v2k
