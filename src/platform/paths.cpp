#include "platform/paths.h"

#include <dirent.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>

namespace v2k {
namespace {

namespace fs = std::filesystem;

char32_t Lowered(char32_t c) {
    if ((c >= U'A' && c <= U'Z') || (c >= U'А' && c <= U'Я')) return c + 0x20;
    return c >= U'Ѐ' && c <= U'Џ' ? c + 0x50 : c;
}

std::u32string Folded(std::string_view name) {
    std::u32string folded;
    for (std::string_view rest = name; !rest.empty();) {
        const auto firstByte = static_cast<std::uint8_t>(rest.front());
        const char32_t character = TakeCharacter(rest);
        // Malformed names must still differ from each other; no character has these codes.
        folded += character == kMalformedCharacter ? 0xDC00 + firstByte : Lowered(character);
    }
    return folded;
}

bool Matches(std::u32string_view name, std::u32string_view mask) {
    // Only the latest star ever has to take back what it matched.
    std::optional<std::pair<std::size_t, std::size_t>> retry;
    std::size_t m = 0;
    for (std::size_t n = 0; n < name.size();) {
        if (m < mask.size() && mask[m] == U'*') {
            retry = {n, ++m};
        } else if (m < mask.size() && (mask[m] == U'?' || mask[m] == name[n])) {
            ++n;
            ++m;
        } else if (retry) {
            n = ++retry->first;
            m = retry->second;
        } else {
            return false;
        }
    }
    return mask.find_first_not_of(U'*', m) == std::u32string_view::npos;
}

bool Exists(const Path& path) {
    std::error_code error;
    return fs::exists(fs::symlink_status(path, error));
}

/// Without "." and "..", and without an empty name but before the first slash or after the last.
bool IsNormal(std::string_view path) {
    for (std::size_t start = 0; start < path.size();) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        const std::string_view name = path.substr(start, end - start);
        const bool inner = start != 0 && end != path.size();
        if (name == "." || name == ".." || (name.empty() && inner)) return false;
        start = end + 1;
    }
    return true;
}

bool IsPlainName(const Path& name) { return !name.empty() && name != "." && name != ".."; }

ListedEntry::Kind KindOf(unsigned char type) {
    switch (type) {
        case DT_DIR: return ListedEntry::Directory;
        case DT_REG: return ListedEntry::PlainFile;
        case DT_LNK:
        case DT_UNKNOWN: return ListedEntry::Unknown;
        default: return ListedEntry::Other;
    }
}

/// Names by their folded form; of names that fold alike, the first in order.
using Spellings = std::map<std::u32string, std::string>;

/// The entries of `directory` that are any of `names` without regard to case. Names that fold
/// alike are as long in bytes, so the others need not be folded.
Spellings SpellingsIn(const Path& directory, const std::vector<std::string>& names) {
    std::set<std::u32string> wanted;
    std::set<std::size_t> lengths;
    for (const std::string& name : names) {
        wanted.insert(Folded(name));
        lengths.insert(name.size());
    }
    Spellings spellings;
    auto listed = ListDirectory(directory).value_or(std::vector<ListedEntry>());
    for (auto& [name, kind] : listed) {
        if (!lengths.contains(name.size())) continue;
        std::u32string folded = Folded(name);
        if (!wanted.contains(folded)) continue;
        const auto [known, added] = spellings.try_emplace(std::move(folded), name);
        if (!added && name < known->second) known->second = std::move(name);
    }
    return spellings;
}

/// The entry of `directory` that is `name` without regard to case, for a name not spelled exactly.
Path SpellingIn(const Path& directory, const Path& name) {
    if (!IsPlainName(name)) return name;
    const Spellings spellings = SpellingsIn(directory, {name.native()});
    return spellings.empty() ? name : Path(spellings.begin()->second);
}

}  // namespace

std::optional<std::vector<ListedEntry>> ListDirectory(const Path& directory) {
    const std::unique_ptr<DIR, int (*)(DIR*)> listing(
        opendir(directory.empty() ? "." : directory.c_str()), closedir);
    if (!listing) return std::nullopt;
    std::vector<ListedEntry> entries;
    while (const dirent* const entry = readdir(listing.get())) {
        const std::string_view name = entry->d_name;
        if (name == "." || name == "..") continue;
        entries.push_back({std::string(name), KindOf(entry->d_type)});
    }
    return entries;
}

Path PathFromText(TextView name) {
    std::string utf8 = ToUtf8(name);
    std::ranges::replace(utf8, '\\', '/');
    return utf8;
}

Text TextFromPath(const Path& path) { return FromUtf8(path.native()); }

std::optional<Text> StorableName(const Path& path) {
    if (path.native().find('\\') != std::string::npos) return std::nullopt;
    return FromUtf8Exactly(path.native());
}

Path ResolvePath(const Path& path) {
    if (Exists(path)) return path;
    // Only the directories from the first one that is not spelled exactly are listed; a parent
    // that exists costs one look instead of one for every directory above it.
    const Path parent = path.parent_path();
    if (parent.empty() || parent == path) return SpellingIn(parent, path);
    const Path resolved = ResolvePath(parent);
    const Path name = path.filename();
    // The exact spelling wins; it was looked for already when the parent is spelled as it stands.
    if (resolved != parent && Exists(resolved / name)) return resolved / name;
    return resolved / SpellingIn(resolved, name);
}

std::vector<Path> ResolvePaths(std::vector<Path> paths) {
    std::map<Path, Path> directories;
    // The names that only a listing can spell, in their order, by the directory they lie in.
    std::map<Path, std::vector<std::pair<Path*, std::string>>> unspelled;
    for (Path& path : paths) {
        if (Exists(path)) continue;
        const Path name = path.filename();
        if (!IsPlainName(name)) {
            path = ResolvePath(path);
            continue;
        }
        auto [directory, fresh] = directories.try_emplace(path.parent_path());
        if (fresh) directory->second = ResolvePath(path.parent_path());
        path = directory->second / name;
        if (directory->second == directory->first || !Exists(path)) {
            unspelled[directory->second].emplace_back(&path, name.native());
        }
    }
    for (const auto& [directory, names] : unspelled) {
        std::vector<std::string> wanted;
        for (const auto& [path, name] : names) wanted.push_back(name);
        Spellings spellings = SpellingsIn(directory, wanted);
        // A name that is new stands for the file that it is about to be, as it would if the
        // paths were resolved and written one by one.
        for (const auto& [path, name] : names) {
            *path = directory / spellings.try_emplace(Folded(name), name).first->second;
        }
    }
    return paths;
}

Path FullPath(const Path& path, const Path& base) {
    // Most paths are normal already, and finding that out costs less than normalising them.
    if (!path.native().starts_with('/') && IsNormal(path.native()) &&
        base.native().starts_with('/') && IsNormal(base.native())) {
        return base / path;
    }
    return (base / path).lexically_normal();
}

bool MatchesMask(const Path& name, const Path& mask) {
    return NameMask(mask).Matches(name.native());
}

NameMask::NameMask(const Path& mask) : pattern_(Folded(mask.native())) {}

bool NameMask::Matches(std::string_view name) const {
    const std::u32string folded = Folded(name);
    return v2k::Matches(folded, pattern_) ||
           (pattern_.ends_with(U".*") && v2k::Matches(folded + U'.', pattern_));
}

Path CurrentDirectory() {
    std::error_code error;
    return fs::current_path(error);
}

Path ProgramDirectory() {
    // The file that the process runs is the one it started from, wherever it has been moved since.
    static const Path directory = fs::read_symlink("/proc/self/exe").parent_path();
    return directory;
}

}  // namespace v2k
