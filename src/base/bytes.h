// The fields that binary files are made of, written and read one by one.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/real48.h"

namespace v2k {

using Bytes = std::string;
using BytesView = std::string_view;

void AppendByte(Bytes& bytes, int value);
/// 16 bits, the low byte first.
void AppendWord(Bytes& bytes, int value);
void AppendReal(Bytes& bytes, Real48 value);

/// Reading past the end gives zeros and is remembered, so a decoder asks Overran() just once.
class ByteReader {
public:
    explicit ByteReader(BytesView bytes) : rest_(bytes) {}

    std::uint8_t ReadByte();
    std::uint16_t ReadWord();
    Real48 ReadReal();
    /// Fewer bytes than asked for when the end comes first.
    BytesView ReadBytes(std::size_t count);

    bool AtEnd() const { return rest_.empty(); }
    bool Overran() const { return overran_; }

private:
    BytesView rest_;
    bool overran_ = false;
};

}  // namespace v2k
