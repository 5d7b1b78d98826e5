// The listings of directories that a program has made, kept for as long as they hold: a program
// that lists a directory to show it and then again to spell a name in it reads it once.
#pragma once

#include <sys/types.h>

#include <map>
#include <mutex>

#include "platform/descriptor.h"
#include "platform/paths.h"

namespace v2k {

/// A listing is kept only while the kernel reports no entry added to its directory, taken from it
/// or renamed in it, on a watch that is set before the listing is read. A program that may not
/// watch one more directory lists it every time.
class ListingMemo {
public:
    using Listing = std::vector<ListedEntry>;
    using Read = std::optional<Listing> (*)(const Path& directory);

    explicit ListingMemo(Read read) : read_(read) {}

    std::optional<Listing> List(const Path& directory);

private:
    struct Kept {
        dev_t device = 0;
        ino_t inode = 0;
        Listing entries;
    };

    /// Forgets every listing, and its watch, after a change to any of the watched directories.
    void ForgetChanged();
    bool Watch(const Path& directory);

    Read read_;
    std::mutex mutex_;
    Descriptor watches_;
    std::map<Path, Kept> kept_;
};

}  // namespace v2k
