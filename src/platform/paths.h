// File names: the host's paths against the names that users type and files store, which are in code
// page 866 and pay no regard to case.
#pragma once

#include <concepts>
#include <filesystem>
#include <optional>
#include <vector>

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

/// ResolvePath of each, with each directory listed at most once. A path that matches nothing
/// counts as spelled for the ones after it, as if each were written before the next is resolved.
std::vector<Path> ResolvePaths(std::vector<Path> paths);

/// The name by which the file functions take a file. A name that a user typed or a file stored is
/// resolved; one spelled as on the disk already, because ResolvePath gave it or because the
/// program always names that file so itself, is taken as it stands, since resolving a name that
/// does not exist yet lists its directory.
class FileName {
public:
    template <typename Name>
    requires std::constructible_from<Path, const Name&> FileName(const Name& name) : path_(name) {}

    static FileName Spelled(const Path& path) {
        FileName name(path);
        name.spelled_ = true;
        return name;
    }

    Path OnDisk() const { return spelled_ ? path_ : ResolvePath(path_); }
    /// The path as it was given, and whether it is spelled as on the disk already.
    const Path& AsGiven() const { return path_; }
    bool IsSpelled() const { return spelled_; }

private:
    Path path_;
    bool spelled_ = false;
};

struct ListedEntry {
    enum Kind { Directory, PlainFile, Other, Unknown };
    std::string name;
    /// What the listing tells; a link, and an entry that the file system does not describe, are
    /// Unknown.
    Kind kind = Unknown;
};

/// The entries of a directory, without "." and ".."; empty where it cannot be read. Unlike the
/// standard library's listing it builds no full path for each entry, which costs more than the
/// listing itself.
std::optional<std::vector<ListedEntry>> ListDirectory(const Path& directory);

/// Absolute and without "." and ".."; a relative path starts in `base`.
Path FullPath(const Path& path, const Path& base);

/// With the wildcards * and ?, without regard to case. A final ".*" also matches no extension.
bool MatchesMask(const Path& name, const Path& mask);

/// MatchesMask for many names, with the mask folded once.
class NameMask {
public:
    explicit NameMask(const Path& mask);
    bool Matches(std::string_view name) const;

private:
    std::u32string pattern_;
};

/// Empty when the directory has been removed.
Path CurrentDirectory();

/// Where the running program's file lies.
Path ProgramDirectory();

}  // namespace v2k
