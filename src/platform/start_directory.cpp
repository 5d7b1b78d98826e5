/*
 * Settles the directory at the first call, inherited value first, so later directory changes don't
 * alter it.
 */
#include "platform/start_directory.h"

#include <cstdlib>

namespace v2k {

const Path& StartDirectory() {
    static const Path directory = [] {
        const char* const inherited = std::getenv(kStartVariable);
        return inherited != nullptr ? Path(inherited) : CurrentDirectory();
    }();
    return directory;
}

}  // namespace v2k
