#include "platform/files.h"

#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <optional>
#include <tuple>
#include <utility>

#include "platform/descriptor.h"

namespace v2k {
namespace {

namespace fs = std::filesystem;

constexpr const char* kDraftPrefix = ".v2k-";

std::error_code UnlessPlainFile(const struct stat& status) {
    if (S_ISREG(status.st_mode)) return {};
    return make_error_code(S_ISDIR(status.st_mode) ? std::errc::is_a_directory
                                                   : std::errc::permission_denied);
}

/// The file that a link leads to; the link itself when it leads nowhere.
Path LinkTarget(const Path& link) {
    std::error_code error;
    const Path target = fs::canonical(link, error);
    return error ? link : target;
}

/// This process's number, asked for once, and again in a forked child: a draft's name holds it, so
/// that two processes that write beside each other never try the same name.
pid_t ProcessNumber() {
    static std::atomic<pid_t> number = 0;
    [[maybe_unused]] static const int forgottenInAChild =
        pthread_atfork(nullptr, nullptr, [] { number = 0; });
    if (number == 0) number = getpid();
    return number;
}

Path NewDraftBeside(const Path& target) {
    static std::atomic<int> count = 0;
    return target.parent_path() /
           (kDraftPrefix + std::to_string(ProcessNumber()) + '-' + std::to_string(++count));
}

bool IsUnsupported(int error) { return error == EINVAL || error == ENOSYS || error == EOPNOTSUPP; }

/// Gives each file the other's name. Where the file system cannot exchange names, a third name
/// carries one of them over, and for that moment `b` is missing.
bool Swap(const Path& a, const Path& b) {
    if (renameat2(AT_FDCWD, a.c_str(), AT_FDCWD, b.c_str(), RENAME_EXCHANGE) == 0) return true;
    if (!IsUnsupported(errno)) return false;
    const Path aside = NewDraftBeside(b);
    if (rename(b.c_str(), aside.c_str()) != 0) return false;
    if (rename(a.c_str(), b.c_str()) != 0) {
        const int error = errno;
        rename(aside.c_str(), b.c_str());
        errno = error;
        return false;
    }
    return rename(aside.c_str(), a.c_str()) == 0;
}

/// Gives the draft a name that nothing has yet. Where the file system cannot refuse a name that
/// is taken, a second name made for the draft refuses it.
bool MoveToNew(const Path& from, const Path& to) {
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (!IsUnsupported(errno)) return false;
    if (link(from.c_str(), to.c_str()) == 0) {
        unlink(from.c_str());
        return true;
    }
    if (errno != EPERM && !IsUnsupported(errno)) return false;
    // Nor a second name: a look before the move, which leaves a moment for another writer.
    struct stat taken = {};
    if (lstat(to.c_str(), &taken) == 0) {
        errno = EEXIST;
        return false;
    }
    return rename(from.c_str(), to.c_str()) == 0;
}

/// A new file beside the target, holding the bytes; `mode` where it is to have the old one's.
Result<Path> WriteDraft(const Path& target, BytesView bytes, Durability durability,
                        std::optional<mode_t> mode) {
    Descriptor file;
    Path draft;
    do {
        draft = NewDraftBeside(target);
        file = Descriptor(open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    } while (!file && errno == EEXIST);
    if (!file) return LastError();
    const bool written =
        (!mode || fchmod(file.Number(), *mode) == 0) && file.Write(bytes) == bytes.size() &&
        (durability != Durability::Lasting || fsync(file.Number()) == 0) && file.Close();
    if (written) return draft;
    const std::error_code error = LastError();
    unlink(draft.c_str());
    return error;
}

/// Until its directory is on the disk too, a crash may still show the old name's old file.
void MakeNameLast(const Path& file) {
    const Path parent = file.has_parent_path() ? file.parent_path() : Path(".");
    const Descriptor directory(open(parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (directory) fsync(directory.Number());
}

/// Only the root is its own parent.
bool HasParent(const Path& directory) {
    struct stat self = {};
    struct stat parent = {};
    if (stat(directory.c_str(), &self) != 0 || stat((directory / "..").c_str(), &parent) != 0) {
        return false;
    }
    return self.st_dev != parent.st_dev || self.st_ino != parent.st_ino;
}

/// A directory or a plain file, as the listing tells or else a look at it; empty for anything else.
std::optional<DirEntry> Describe(const Path& directory, const ListedEntry& listed) {
    if (listed.kind == ListedEntry::Directory) return DirEntry{listed.name, true};
    if (listed.kind == ListedEntry::PlainFile) return DirEntry{listed.name, false};
    struct stat status = {};
    if (listed.kind == ListedEntry::Other || stat((directory / listed.name).c_str(), &status) != 0)
        return std::nullopt;
    if (!S_ISDIR(status.st_mode) && !S_ISREG(status.st_mode)) return std::nullopt;
    return DirEntry{listed.name, S_ISDIR(status.st_mode)};
}

/// Leaves the time of access alone where the file is ours to say so: the programs read the same
/// files over and over, and after each change the time would cost a write of the file's record.
Descriptor OpenForReading(const Path& path) {
    // Without O_NONBLOCK, opening a pipe would wait for ever.
    constexpr int kFlags = O_RDONLY | O_NONBLOCK | O_CLOEXEC;
    Descriptor file(open(path.c_str(), kFlags | O_NOATIME));
    if (!file && errno == EPERM) file = Descriptor(open(path.c_str(), kFlags));
    return file;
}

/// A name that is there as it is given is its own resolution: only one that is not costs a look
/// at its directory.
Descriptor OpenAsResolved(const FileName& name) {
    Descriptor file = OpenForReading(name.AsGiven());
    if (file || name.IsSpelled()) return file;
    const int error = errno;
    const Path resolved = name.OnDisk();
    if (resolved == name.AsGiven()) {
        errno = error;
        return file;
    }
    return OpenForReading(resolved);
}

}  // namespace

Result<Bytes> ReadFile(const FileName& name, std::size_t limit, std::uint64_t offset) {
    const Descriptor file = OpenAsResolved(name);
    struct stat status = {};
    if (!file || fstat(file.Number(), &status) != 0) return LastError();
    if (const auto error = UnlessPlainFile(status)) return error;
    const auto size = static_cast<std::uint64_t>(status.st_size);
    Bytes bytes(std::min<std::uint64_t>(limit, size - std::min(size, offset)), '\0');
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t count = pread(file.Number(), &bytes[done], bytes.size() - done,
                                    static_cast<off_t>(offset + done));
        if (count < 0) return LastError();
        if (count == 0) bytes.resize(done);
        done += count;
    }
    return bytes;
}

std::error_code WriteFile(const FileName& file, BytesView bytes, Durability durability) {
    return PreparedFile(file, bytes, durability).Commit();
}

std::error_code WriteNewFile(const Path& file, BytesView bytes, Durability durability) {
    const Result<Path> draft = WriteDraft(file, bytes, durability, std::nullopt);
    if (!draft) return draft.Error();
    if (!MoveToNew(*draft, file)) {
        const std::error_code error = LastError();
        unlink(draft->c_str());
        return error;
    }
    if (durability == Durability::Lasting) MakeNameLast(file);
    return {};
}

std::error_code CopyDirectoryToNew(const Path& from, const Path& to) {
    Path draft;
    int made = -1;
    do {
        draft = NewDraftBeside(to);
        made = mkdir(draft.c_str(), 0777);
    } while (made != 0 && errno == EEXIST);
    if (made != 0) return LastError();
    std::error_code error;
    fs::copy(from, draft, fs::copy_options::recursive | fs::copy_options::copy_symlinks, error);
    if (!error && !MoveToNew(draft, to)) error = LastError();
    std::error_code ignored;
    if (error) fs::remove_all(draft, ignored);
    return error;
}

PreparedFile::PreparedFile(const FileName& file, BytesView bytes, Durability durability)
    : target_(file.OnDisk()), durability_(durability) {
    error_ = Prepare(bytes);
}

PreparedFile::~PreparedFile() {
    if (!draft_.empty()) unlink(draft_.c_str());
}

std::error_code PreparedFile::LookAtScratch() {
    struct stat old = {};
    if (lstat(target_.c_str(), &old) != 0) {
        // Gone since the name was found taken: it is free again.
        replaces_ = false;
        return errno == ENOENT ? std::error_code() : LastError();
    }
    replaces_ = true;
    // A link of the name is replaced like a file: what it leads to is not the programs' own.
    if (S_ISLNK(old.st_mode)) return {};
    if (const auto error = UnlessPlainFile(old)) return error;
    // The superuser may write anything, but a file marked read-only is not meant to change.
    if ((old.st_mode & 0222) == 0) return make_error_code(std::errc::permission_denied);
    return {};
}

std::error_code PreparedFile::LookAtLasting(std::optional<mode_t>& mode) {
    struct stat old = {};
    replaces_ = lstat(target_.c_str(), &old) == 0;
    // Replacing a link itself would cut it off from the file that the user means.
    if (replaces_ && S_ISLNK(old.st_mode)) {
        target_ = LinkTarget(target_);
        replaces_ = stat(target_.c_str(), &old) == 0;
    }
    if (!replaces_) return {};
    if (const auto error = UnlessPlainFile(old)) return error;
    // The superuser may write anything, but a file marked read-only is not meant to change.
    if ((old.st_mode & 0222) == 0) return make_error_code(std::errc::permission_denied);
    if (access(target_.c_str(), W_OK) != 0) return LastError();
    mode = old.st_mode & 0777;
    return {};
}

std::error_code PreparedFile::Prepare(BytesView bytes) {
    // The programs' own files keep the mode that the programs give them.
    std::optional<mode_t> mode;
    if (durability_ == Durability::Lasting) {
        if (const std::error_code error = LookAtLasting(mode)) return error;
    }
    Result<Path> draft = WriteDraft(target_, bytes, durability_, mode);
    if (!draft) return draft.Error();
    draft_ = std::move(*draft);
    return {};
}

std::error_code PreparedFile::Commit() {
    PreparedFile* const self = this;
    return CommitTogether({&self, 1});
}

std::error_code PreparedFile::Place() {
    if (!error_) error_ = durability_ == Durability::Scratch ? PlaceScratch() : Put();
    return error_;
}

std::error_code PreparedFile::PlaceScratch() {
    // Most scratch names are free, and the move that takes one tells when it is not, so that
    // no look is needed before it.
    replaces_ = false;
    if (const std::error_code error = Put(); error != std::errc::file_exists) return error;
    if (const std::error_code error = LookAtScratch()) return error;
    return Put();
}

std::error_code PreparedFile::Put() {
    // Renaming over a file makes ext4 write the new one out first, which takes milliseconds. An
    // exchange is as atomic, a lasting file is on the disk already, and the old one stays at hand.
    // A link is exchanged as it is, never the file that it leads to.
    if (!(replaces_ ? Swap(draft_, target_) : MoveToNew(draft_, target_))) return LastError();
    if (!replaces_) draft_.clear();
    placed_ = true;
    return {};
}

void PreparedFile::PutBack() {
    if (!placed_) return;
    if (replaces_) {
        Swap(draft_, target_);
    } else {
        unlink(target_.c_str());
    }
    placed_ = false;
}

void PreparedFile::Finish() {
    if (!draft_.empty()) unlink(draft_.c_str());
    draft_.clear();
    if (durability_ == Durability::Lasting) MakeNameLast(target_);
}

std::error_code CommitTogether(std::span<PreparedFile* const> files) {
    for (PreparedFile* const file : files) {
        if (const std::error_code error = file->Place()) {
            for (PreparedFile* const placed : files) placed->PutBack();
            return error;
        }
    }
    for (PreparedFile* const file : files) file->Finish();
    return {};
}

std::error_code RemoveFile(const Path& file) {
    // Unlinking refuses a directory by itself, so no look before it is needed.
    return unlink(file.c_str()) == 0 || errno == ENOENT ? std::error_code() : LastError();
}

bool IsDraftName(const Path& name) { return name.native().starts_with(kDraftPrefix); }

std::vector<DirEntry> ReadDirectory(const FileName& directory, const Path& mask) {
    const Path resolved = directory.OnDisk();
    const auto listed = ListDirectory(resolved);
    if (!listed) return {};
    const NameMask matching(mask);
    std::vector<DirEntry> entries;
    for (const ListedEntry& listedEntry : *listed) {
        if (listedEntry.name.starts_with('.')) continue;
        // Most entries are files that the mask leaves out; they need no entry made for them.
        const bool plainFile = listedEntry.kind == ListedEntry::PlainFile;
        if (plainFile && !matching.Matches(listedEntry.name)) continue;
        const auto entry = Describe(resolved, listedEntry);
        if (entry && (entry->isDirectory || plainFile || matching.Matches(entry->name.native()))) {
            entries.push_back(*entry);
        }
    }
    std::ranges::sort(entries, [](const DirEntry& a, const DirEntry& b) {
        return a.isDirectory != b.isDirectory ? a.isDirectory : a.name < b.name;
    });
    if (HasParent(resolved)) entries.insert(entries.begin(), DirEntry{"..", true});
    return entries;
}

std::optional<FileFacts> FactsOf(const Path& file) {
    struct stat status = {};
    if (stat(file.c_str(), &status) != 0) return std::nullopt;
    const auto size = S_ISREG(status.st_mode) ? static_cast<std::uint64_t>(status.st_size) : 0;
    return FileFacts{size, status.st_mtime};
}

std::error_code DamagedFile() { return make_error_code(std::errc::bad_message); }

Text FileErrorText(std::error_code error) {
    // A file format's own causes tell themselves; the rest are the system's.
    if (error.category() != std::generic_category() && error.category() != std::system_category())
        return FromUtf8(error.message());
    switch (error.value()) {
        case ENOENT: return "нет такого файла или каталога"_cp;
        case ENOTDIR: return "в пути стоит файл, а не каталог"_cp;
        case EACCES:
        case EPERM:
        case EROFS: return "нет доступа"_cp;
        case ENOSPC:
        case EDQUOT:
        case EFBIG: return "нет места на диске"_cp;
        case EISDIR: return "это каталог"_cp;
        case ENAMETOOLONG: return "слишком длинное имя"_cp;
        case EBADMSG: return "файл поврежден"_cp;
        case ELOOP: return "ссылки на файл идут по кругу"_cp;
        case EMFILE:
        case ENFILE: return "открыто слишком много файлов"_cp;
        default: return "ошибка ввода-вывода"_cp;
    }
}

}  // namespace v2k
