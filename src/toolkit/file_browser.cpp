#include "toolkit/file_browser.h"

#include <algorithm>

namespace v2k {
namespace {

struct SplitName {
    std::string stem;
    /// With its dot.
    std::string extension;
};

SplitName Split(const Path& name) {
    const std::string& text = name.native();
    const auto dot = std::min(text.rfind('.'), text.size());
    return {text.substr(0, dot), text.substr(dot)};
}

}  // namespace

FileBrowser::FileBrowser(const Path& proposal) { List(FullPath(proposal, CurrentDirectory())); }

Text FileBrowser::CellText(std::optional<int> entry, int width) const {
    return FitToWidth(entry ? TextFromPath(entries_.at(*entry).name) : Text(), width);
}

std::optional<Path> FileBrowser::AcceptName(TextView typed) {
    const Path path = PathOf(typed);
    auto [stem, extension] = Split(path.filename());
    if (stem.empty()) stem = "*";
    if (extension.size() <= 1) extension = ".*";
    if ((stem + extension).find_first_of("*?") == std::string::npos) return ResolvePath(path);
    List(path.parent_path() / (stem + extension));
    return std::nullopt;
}

std::optional<Path> FileBrowser::AcceptEntry(int entry) {
    const Path path = EntryPath(entry);
    if (!entries_[entry].isDirectory) return path;
    List((path / Mask()).lexically_normal());
    return std::nullopt;
}

/// The field cannot spell every name, so what the user left of its text stands for the real thing.
Path FileBrowser::PathOf(TextView typed) const {
    if (typed == NameText()) return directory_ / name_;
    const Text shownDirectory = TextFromPath(directory_ / "");
    typed = TrimRight(TrimLeft(typed));
    if (typed.starts_with(shownDirectory)) typed.remove_prefix(shownDirectory.size());
    return FullPath(PathFromText(typed), directory_);
}

Path FileBrowser::Mask() const {
    const std::string extension = Split(name_).extension;
    return extension == ".*" ? name_ : Path('*' + extension);
}

void FileBrowser::List(const Path& path) {
    directory_ = ResolvePath(path.parent_path());
    name_ = path.filename();
    entries_ = ReadDirectory(FileName::Spelled(directory_), Mask());
    name_ = Spelling(name_);
}

/// As ResolvePath spells the name, mostly without listing the directory once more: a name in
/// another case that the listing shows is the one it would find.
Path FileBrowser::Spelling(const Path& name) const {
    std::error_code error;
    if (name.empty() ||
        std::filesystem::exists(std::filesystem::symlink_status(directory_ / name, error)))
        return name;
    const bool listable =
        name.native().find_first_of("*?") == std::string::npos && !name.native().starts_with('.');
    const DirEntry* found = nullptr;
    for (const DirEntry& entry : entries_) {
        const bool better = !found || entry.name < found->name;
        if (listable && better && MatchesMask(entry.name, name)) found = &entry;
    }
    return found ? found->name : ResolvePath(directory_ / name).filename();
}

}  // namespace v2k
