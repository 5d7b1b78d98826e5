#include "launcher/work_directory.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>

#include "launcher/causes.h"
#include "launcher/run_program.h"
#include "platform/clock.h"
#include "platform/descriptor.h"
#include "platform/start_directory.h"
#include "protocol/protocol.h"
#include "protocol/result_names.h"

namespace v2k::launcher {
namespace {

namespace fs = std::filesystem;

constexpr int kDirectoryNumbers = 65536;
constexpr std::size_t kLargestSchemeFile = 65536;
constexpr const char* kSchemeMask = "?2k-??.?t?";

struct Parent {
    Path path;
    /// The variable that named it; empty for the start directory.
    std::string variable;
};

/// TMP and TEMP are the names that the package has always read; TMPDIR is the host's own.
Parent ParentDirectory() {
    for (const char* variable : {"TMP", "TEMP", "TMPDIR"}) {
        const char* const value = std::getenv(variable);
        if (value != nullptr && *value != '\0')
            return {FullPath(value, StartDirectory()), variable};
    }
    return {StartDirectory(), ""};
}

/// Private from its first instant, and never one that was there before, whoever made it.
Path CreateWorkDir(const Parent& parent, std::int64_t first) {
    std::error_code error;
    for (std::int64_t n = first; n < first + kDirectoryNumbers; ++n) {
        Path path = parent.path / ('D' + std::to_string(n % kDirectoryNumbers) + ".V2K");
        if (mkdir(path.c_str(), S_IRWXU) == 0) {
            // A umask may have taken some of the owner's rights, and nothing more.
            chmod(path.c_str(), S_IRWXU);
            return path;
        }
        error = LastError();
        if (error != std::errc::file_exists) break;
    }
    const std::string variable = parent.variable.empty() ? "TMP" : parent.variable;
    throw Failure{"Не удалось создать рабочий каталог в " + parent.path.string() + ": " +
                  CauseText(error) + ". " +
                  NextStep(error, (parent.variable.empty() ? "Укажите каталог в переменной "
                                                           : "Укажите другой в переменной ") +
                                      variable + ".")};
}

/// The stem, or the stem with a number, under which no file of the family is in the directory.
Path FreeStem(const Path& directory, const Path& stem, const std::vector<Path>& family) {
    Path candidate = directory / stem;
    const auto taken = [&](const Path& name) {
        std::error_code missing;
        const Path path = ResolvePath(Path(candidate) += name.extension());
        return fs::exists(fs::symlink_status(path, missing));
    };
    for (int number = 1; std::ranges::any_of(family, taken); ++number) {
        candidate = directory / (stem.string() + '-' + std::to_string(number));
    }
    return candidate;
}

bool IsDirectory(const Path& path) {
    std::error_code missing;
    return fs::is_directory(fs::symlink_status(path, missing));
}

/// Another file system, mounted inside the work directory, is not ours to move or to empty.
bool IsMountPoint(const Path& path) {
    struct statx own = {};
    struct statx above = {};
    if (statx(AT_FDCWD, path.c_str(), AT_SYMLINK_NOFOLLOW, STATX_BASIC_STATS, &own) != 0 ||
        statx(AT_FDCWD, path.parent_path().c_str(), 0, STATX_BASIC_STATS, &above) != 0) {
        return false;
    }
    // A mount of the same disk elsewhere shows only in the attribute.
    return (own.stx_attributes & own.stx_attributes_mask & STATX_ATTR_MOUNT_ROOT) != 0 ||
           own.stx_dev_major != above.stx_dev_major || own.stx_dev_minor != above.stx_dev_minor;
}

/// Files that a user saves in the work directory are drives, schemes and reports.
constexpr std::size_t kLargestRescuedFile = std::size_t{1} << 30;

/// A copy, because the two may lie on different disks; never over anything that is there.
std::error_code CopyToNew(const Path& from, const Path& to) {
    // Whole or not at all, under a name that nothing had: a launcher killed meanwhile leaves no
    // half of a copy, and the original stays in the work directory.
    if (IsDirectory(from)) return CopyDirectoryToNew(from, to);
    const Result<Bytes> bytes = ReadFile(FileName::Spelled(from), kLargestRescuedFile);
    if (!bytes) return bytes.Error();
    return WriteNewFile(to, *bytes, Durability::Lasting);
}

/// What could not be removed, and why.
struct Leftover {
    Path path;
    std::error_code error;
};

std::optional<Leftover> RemoveTree(const Path& path);

/// As much as can go; the first that cannot is told.
std::optional<Leftover> RemoveEntries(const Path& directory, const std::set<Path>& kept) {
    std::error_code error;
    std::vector<Path> entries;
    for (fs::directory_iterator entry(directory, error), end; !error && entry != end;
         entry.increment(error)) {
        if (!kept.contains(entry->path().filename())) entries.push_back(entry->path());
    }
    if (error) return Leftover{directory, error};
    std::optional<Leftover> first;
    for (const Path& entry : entries) {
        std::optional<Leftover> left = RemoveTree(entry);
        if (!first) first = std::move(left);
    }
    return first;
}

std::optional<Leftover> RemoveTree(const Path& path) {
    std::optional<Leftover> left;
    if (IsDirectory(path)) {
        if (IsMountPoint(path)) {
            return Leftover{path, std::make_error_code(std::errc::device_or_resource_busy)};
        }
        left = RemoveEntries(path, {});
    }
    // An empty directory goes even where it could not be listed.
    std::error_code error;
    fs::remove(path, error);
    if (!error) return std::nullopt;
    return left ? left : Leftover{path, error};
}

}  // namespace

WorkDirectory::WorkDirectory(const ScreenContext& screen, bool& leftBehind)
    : path_(CreateWorkDir(ParentDirectory(), TickCount(screen))), leftBehind_(leftBehind) {
    ownFiles_.emplace(protocol::kWorkDataFile);
    for (int number = 1; number <= protocol::kResultCount; ++number) {
        ownFiles_.emplace(protocol::ResultName(number));
    }
    try {
        std::error_code error;
        fs::current_path(path_, error);
        if (error) {
            throw Failure{"Не удалось перейти в рабочий каталог " + path_.string() + ": " +
                          CauseText(error) + '.'};
        }
        CopySchemes();
    } catch (const Failure&) {
        std::error_code ignored;
        fs::current_path(StartDirectory(), ignored);
        leftBehind_ = !RemoveAllBut({}) || leftBehind_;
        throw;
    }
}

WorkDirectory::~WorkDirectory() {
    std::set<Path> kept;
    for (const auto& [stem, family] : UsersWork()) {
        if (!Rescue(stem, family)) kept.insert(family.begin(), family.end());
    }
    std::error_code error;
    fs::current_path(StartDirectory(), error);
    if (!RemoveAllBut(kept) || !kept.empty()) leftBehind_ = true;
}

bool WorkDirectory::RemoveAllBut(const std::set<Path>& kept) const {
    const std::optional<Leftover> left =
        kept.empty() ? RemoveTree(path_) : RemoveEntries(path_, kept);
    if (left) {
        ReportLine("Не удалось удалить " + left->path.string() + ": " + CauseText(left->error) +
                   ". Удалите рабочий каталог " + path_.string() + " сами.");
    }
    return !left;
}

WorkDirectory::WritingLinks::~WritingLinks() {
    for (const Path& name : work_.Names()) {
        if (name.extension() == ".prf" && !before_.contains(name)) work_.ownFiles_.insert(name);
    }
}

std::set<Path> WorkDirectory::Names() const {
    std::set<Path> names;
    for (ListedEntry& entry : ListDirectory(path_).value_or(std::vector<ListedEntry>())) {
        names.insert(std::move(entry.name));
    }
    return names;
}

/// A scheme that is missing is no reason not to tune a drive; the analyser will name it. One that
/// is there and cannot be copied is, since nothing would tell why the analyser does not find it.
void WorkDirectory::CopySchemes() {
    const Path source = ProgramDirectory() / "V2K";
    const auto fail = [&](std::error_code error) {
        throw Failure{"Не удалось скопировать схемы из " + source.string() + ": " +
                      CauseText(error) + ". " + NextStep(error, "Соберите пакет заново.")};
    };
    std::error_code error;
    std::vector<Path> names;
    for (fs::directory_iterator entry(source, error), end; !error && entry != end;
         entry.increment(error)) {
        const Path name = entry->path().filename();
        if (MatchesMask(name, kSchemeMask) && !IsDirectory(entry->path())) names.push_back(name);
    }
    if (error && error != std::errc::no_such_file_or_directory) fail(error);
    for (const Path& name : names) {
        const Result<Bytes> bytes = ReadFile(FileName::Spelled(source / name), kLargestSchemeFile);
        if (!bytes) fail(bytes.Error());
        if (const std::error_code written =
                WriteFile(FileName::Spelled(path_ / name), *bytes, Durability::Scratch)) {
            fail(written);
        }
        schemes_[name] = *bytes;
    }
}

bool WorkDirectory::IsUsersWork(const Path& name) const {
    const auto scheme = schemes_.find(name);
    if (scheme == schemes_.end()) return !ownFiles_.contains(name) && !IsDraftName(name);
    const Result<Bytes> bytes = ReadFile(path_ / name, kLargestSchemeFile);
    return !bytes || *bytes != scheme->second;
}

WorkDirectory::Families WorkDirectory::UsersWork() const {
    Families families;
    const std::set<Path> names = Names();
    for (const Path& name : names) {
        if (IsUsersWork(name) && !IsMountPoint(path_ / name)) families[name.stem()].push_back(name);
    }
    // Half of an edited scheme is no use without its other half.
    for (const Path& name : names) {
        if (!schemes_.contains(name) || IsUsersWork(name)) continue;
        const Path other =
            Path(name).replace_extension(name.extension() == ".ctc" ? ".ott" : ".ctc");
        if (names.contains(other) && IsUsersWork(other)) families[name.stem()].push_back(name);
    }
    return families;
}

bool WorkDirectory::Rescue(const Path& stem, const std::vector<Path>& family) const {
    const Path newStem = FreeStem(StartDirectory(), stem, family);
    bool rescued = true;
    for (const Path& name : family) {
        const Path target = Path(newStem) += name.extension();
        const std::error_code error = CopyToNew(path_ / name, target);
        rescued = rescued && !error;
        ReportLine(
            (IsDirectory(path_ / name) ? "Каталог " : "Файл ") + name.string() +
            (error ? " не перенесен: " + CauseText(error) + ". Заберите его из " + path_.string()
                   : " перенесен из рабочего каталога в " + target.string()));
    }
    return rescued;
}

}  // namespace v2k::launcher
