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
    const Path path = directory_ / entries_.at(entry).name;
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
    const Path resolved = ResolvePath(path);
    directory_ = resolved.parent_path();
    name_ = resolved.filename();
    entries_ = ReadDirectory(directory_, Mask());
}

}  // namespace v2k
