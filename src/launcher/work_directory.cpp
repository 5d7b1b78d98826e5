#include "launcher/work_directory.h"

#include <algorithm>
#include <cstdlib>

#include "launcher/protocol.h"
#include "launcher/result_names.h"
#include "launcher/run_program.h"
#include "platform/clock.h"

namespace v2k::launcher {
namespace {

namespace fs = std::filesystem;

constexpr int kDirectoryNumbers = 65536;
constexpr std::size_t kLargestSchemeFile = 65536;

/// TMP and TEMP are the names that the package has always read; TMPDIR is the host's own.
Path ParentDirectory() {
    for (const char* variable : {"TMP", "TEMP", "TMPDIR"}) {
        const char* const value = std::getenv(variable);
        if (value != nullptr && *value != '\0') return FullPath(value, StartDirectory());
    }
    return StartDirectory();
}

Path CreateWorkDir(const Path& parent) {
    std::error_code error;
    const std::int64_t first = TickCount();
    for (std::int64_t n = first; n < first + kDirectoryNumbers; ++n) {
        Path path = parent / ('D' + std::to_string(n % kDirectoryNumbers) + ".V2K");
        if (fs::create_directory(path, error)) {
            fs::permissions(path, fs::perms::owner_all, error);
            return path;
        }
        if (error && error != std::errc::file_exists) break;
    }
    throw Failure{"Не удалось создать рабочий каталог в " + parent.string() + ": " +
                  ToUtf8(FileErrorText(error)) + ". Укажите другой в переменной TMP."};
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

/// A copy, because the two may lie on different disks.
std::error_code CopyToNewFile(const Path& from, const Path& to) {
    std::error_code error;
    std::error_code ignored;
    fs::copy_file(from, to, error);
    if (error && error != std::errc::file_exists) fs::remove(to, ignored);
    return error;
}

}  // namespace

WorkDirectory::WorkDirectory() : path_(CreateWorkDir(ParentDirectory())) {
    fs::current_path(path_);
    ownFiles_.emplace(protocol::kWorkDataFile);
    for (int number = 1; number <= protocol::kResultCount; ++number) {
        ownFiles_.emplace(protocol::ResultName(number));
    }
    CopySchemes();
}

WorkDirectory::~WorkDirectory() {
    bool rescued = true;
    for (const auto& [stem, family] : UsersWork()) rescued = Rescue(stem, family) && rescued;
    std::error_code error;
    fs::current_path(StartDirectory(), error);
    if (!rescued) return;
    fs::remove_all(path_, error);
    if (error) ReportLine("Не удалось убрать рабочий каталог. Удалите его: " + path_.string());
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

/// A scheme that is missing is no reason not to tune a drive; the analyser will name it.
void WorkDirectory::CopySchemes() {
    const Path source = ProgramDirectory() / "V2K";
    for (const DirEntry& entry : ReadDirectory(source, "?2k-??.?t?")) {
        const Result<Bytes> bytes = ReadFile(source / entry.name, kLargestSchemeFile);
        if (bytes && !WriteFile(path_ / entry.name, *bytes, Durability::Scratch)) {
            schemes_[entry.name] = *bytes;
        }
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
        if (IsUsersWork(name)) families[name.stem()].push_back(name);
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
        const std::error_code error = CopyToNewFile(path_ / name, target);
        rescued = rescued && !error;
        ReportLine("Файл " + name.string() +
                   (error ? " не перенесен: " + ToUtf8(FileErrorText(error)) +
                                ". Заберите его из " + path_.string()
                          : " перенесен из рабочего каталога в " + target.string()));
    }
    return rescued;
}

}  // namespace v2k::launcher
