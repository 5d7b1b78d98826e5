#include "platform/listing_memo.h"

#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>

namespace v2k {
namespace {

/// What makes a listing untrue; a file that only changes what it holds leaves it true.
constexpr std::uint32_t kEntryChanges = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO |
                                        IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR;
/// A program that walks through directories keeps only the last few.
constexpr std::size_t kMostKept = 8;

const char* NameOf(const Path& directory) { return directory.empty() ? "." : directory.c_str(); }

}  // namespace

std::optional<ListingMemo::Listing> ListingMemo::List(const Path& directory) {
    const std::scoped_lock lock(mutex_);
    struct stat status = {};
    if (stat(NameOf(directory), &status) != 0) return read_(directory);
    ForgetChanged();
    // The name may lead to another directory since; the watch follows the one that was listed.
    const auto kept = kept_.find(directory);
    if (kept != kept_.end() && kept->second.device == status.st_dev &&
        kept->second.inode == status.st_ino) {
        return kept->second.entries;
    }
    // A change while the directory is read is reported as well, so that the listing goes.
    if (!Watch(directory)) return read_(directory);
    std::optional<Listing> listing = read_(directory);
    if (listing) kept_[directory] = {status.st_dev, status.st_ino, *listing};
    return listing;
}

void ListingMemo::ForgetChanged() {
    if (!watches_) return;
    alignas(inotify_event) std::array<char, 4096> events = {};
    const ssize_t count = read(watches_.Number(), events.data(), events.size());
    if (count < 0 && errno == EAGAIN) return;
    // Whatever changed, and even a queue that overflowed, makes every listing go with its watch.
    kept_.clear();
    watches_ = Descriptor();
}

bool ListingMemo::Watch(const Path& directory) {
    if (kept_.size() >= kMostKept) {
        kept_.clear();
        watches_ = Descriptor();
    }
    if (!watches_) watches_ = Descriptor(inotify_init1(IN_NONBLOCK | IN_CLOEXEC));
    return watches_ && inotify_add_watch(watches_.Number(), NameOf(directory), kEntryChanges) >= 0;
}

}  // namespace v2k
