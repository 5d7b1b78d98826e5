// Reading, replacing and listing files. Every path goes through ResolvePath, unless it is spelled
// as on the disk already.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <ctime>
#include <optional>
#include <span>
#include <vector>

#include "base/bytes.h"
#include "base/result.h"
#include "platform/paths.h"

namespace v2k {

/// At most `limit` bytes of a plain file, from `offset` on.
Result<Bytes> ReadFile(const FileName& file, std::size_t limit, std::uint64_t offset = 0);

// A file is replaced by a draft written beside it and then renamed into its place, so that a
// program killed at any moment leaves under the file's name the old file or the new one, whole,
// and at most a draft beside it (see IsDraftName). Files committed together may be left some old
// and some new. On a file system that cannot exchange two names, a kill may leave the old file at
// a draft's name instead of its own. A lasting file is also on the disk before its name changes,
// so that it outlives a crash of the machine; a scratch file, which the programs can make again,
// is not waited for, and after such a crash it may be missing, empty or old.

enum class Durability {
    /// What a user made. A link is written through: the file that it leads to is replaced.
    Lasting,
    /// What the programs make in their own directory, by the dozen. A link of the name is
    /// replaced itself, never written through.
    Scratch,
};

/// Replaces the file whole or not at all. A read-only file is not replaced.
[[nodiscard]] std::error_code WriteFile(const FileName& file, BytesView bytes,
                                        Durability durability = Durability::Lasting);

/// Makes a file under a name that nothing has yet, whole or not at all: where anything has that
/// name, even a link, the error is file_exists and nothing changes.
[[nodiscard]] std::error_code WriteNewFile(const Path& file, BytesView bytes,
                                           Durability durability = Durability::Lasting);

/// Copies a directory with all that it holds to a name that nothing has yet, whole or not at all:
/// where anything has that name the error is file_exists. A copy cut off leaves at most a draft
/// beside the name.
[[nodiscard]] std::error_code CopyDirectoryToNew(const Path& from, const Path& to);

/// A new version of a file that lies complete beside it, for files that must change together:
/// prepare them all, then commit them all with CommitTogether. One that is not committed
/// disappears.
class PreparedFile {
public:
    PreparedFile(const FileName& file, BytesView bytes,
                 Durability durability = Durability::Lasting);
    PreparedFile(const PreparedFile&) = delete;
    PreparedFile& operator=(const PreparedFile&) = delete;
    ~PreparedFile();

    /// Why it could not be prepared, or else why it could not be put in place.
    std::error_code Error() const { return error_; }
    [[nodiscard]] std::error_code Commit();

private:
    friend std::error_code CommitTogether(std::span<PreparedFile* const> files);

    std::error_code Prepare(BytesView bytes);
    /// What the name is now; for a lasting file also the mode that the new one is to keep.
    std::error_code LookAtScratch();
    std::error_code LookAtLasting(std::optional<mode_t>& mode);
    /// Puts the new version in place; the old one, if any, stays at the draft's name.
    std::error_code Place();
    std::error_code PlaceScratch();
    /// Gives the draft the target's name, taking it over where `replaces_`.
    std::error_code Put();
    /// Undoes Place.
    void PutBack();
    /// Lets the old version go, and makes the change last where it must.
    void Finish();

    Path target_;
    Path draft_;
    Durability durability_;
    std::error_code error_;
    bool placed_ = false;
    bool replaces_ = false;
};

/// Commits the files in their order. Where one fails, those placed before it get their old
/// contents back, and those that were new go again: all of them change, or none.
[[nodiscard]] std::error_code CommitTogether(std::span<PreparedFile* const> files);

/// Removes a file or a link. One that is not there is no error; a directory is refused.
[[nodiscard]] std::error_code RemoveFile(const Path& file);

/// The name of a prepared file, such as a killed program leaves behind.
bool IsDraftName(const Path& name);

struct DirEntry {
    Path name;
    bool isDirectory = false;
};

struct FileFacts {
    std::uint64_t size = 0;
    std::time_t modified = 0;
};

/// Empty when there is no such file or directory.
std::optional<FileFacts> FactsOf(const Path& file);

/// The directories and then the plain files that match the mask, each sorted by name; ".." leads,
/// except at the root. Hidden entries are left out, and an unreadable directory is empty.
std::vector<DirEntry> ReadDirectory(const FileName& directory, const Path& mask);

/// The error for a file that could be read but does not hold what it should.
std::error_code DamagedFile();

/// The cause, in a few Russian words: a system error's, or the message of an error code of another
/// category, which is Russian UTF-8.
Text FileErrorText(std::error_code error);

}  // namespace v2k
