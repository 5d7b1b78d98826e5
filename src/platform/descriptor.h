// An open file of the operating system that closes itself.
#pragma once

#include <system_error>
#include <utility>

#include "base/bytes.h"

namespace v2k {

class Descriptor {
public:
    Descriptor() = default;
    explicit Descriptor(int number) : number_(number) {}
    Descriptor(Descriptor&& other) noexcept : number_(std::exchange(other.number_, -1)) {}
    Descriptor& operator=(Descriptor other) noexcept {
        std::swap(number_, other.number_);
        return *this;
    }
    ~Descriptor() { Close(); }

    explicit operator bool() const { return number_ >= 0; }
    int Number() const { return number_; }

    /// The count of bytes written; errno tells why it is short.
    std::size_t Write(BytesView bytes) const;
    /// False when the last bytes turn out not to have been written.
    bool Close();

private:
    int number_ = -1;
};

/// errno, as an error code.
std::error_code LastError();

}  // namespace v2k
