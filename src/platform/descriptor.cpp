/*
 * Partial writes are repeated until the bytes run out or a call makes no progress.
 */
#include "platform/descriptor.h"

#include <unistd.h>

#include <cerrno>

namespace v2k {

std::size_t Descriptor::Write(BytesView bytes) const {
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t count = write(number_, bytes.data() + written, bytes.size() - written);
        if (count <= 0) break;
        written += count;
    }
    return written;
}

// The number becomes -1 before close runs, so a second call does nothing and succeeds.
bool Descriptor::Close() { return number_ < 0 || close(std::exchange(number_, -1)) == 0; }

std::error_code LastError() { return {errno, std::generic_category()}; }

}  // namespace v2k
