// The rules of choosing a file, without the window: what the name field says, what is listed, and
// where a typed name or a chosen entry leads.
#pragma once

#include "platform/files.h"

namespace v2k {

/// No path of the host is longer.
inline constexpr int kLongestPath = 4096;

class FileBrowser {
public:
    /// A file or a pattern such as "*.prf"; a relative one lies in the current directory.
    explicit FileBrowser(const Path& proposal);

    Text NameText() const { return TextFromPath(directory_ / name_); }
    const std::vector<DirEntry>& Entries() const { return entries_; }
    /// Blanks without an entry; a long name is cut.
    Text CellText(std::optional<int> entry, int width) const;
    Path EntryPath(int entry) const { return directory_ / entries_.at(entry).name; }

    /// Each gives the full path of the chosen file, or else moves on to another listing. A name
    /// with a wildcard or without an extension is a pattern to list.
    std::optional<Path> AcceptName(TextView typed);
    std::optional<Path> AcceptEntry(int entry);

private:
    Path PathOf(TextView typed) const;
    Path Mask() const;
    void List(const Path& path);
    Path Spelling(const Path& name) const;

    Path directory_;
    Path name_;
    std::vector<DirEntry> entries_;
};

}  // namespace v2k
