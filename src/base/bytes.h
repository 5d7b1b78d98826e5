// Raw bytes: what files, the printer and the console's streams carry, as a type of its own so that
// they never pass for a text by accident. The fields that binary files are made of are written and
// read one by one.
#pragma once

#include <compare>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "base/char_run.h"
#include "base/real48.h"

namespace v2k {

class Bytes;

/// A run of bytes that somebody else holds.
class BytesView : public CharRunView<BytesView> {
public:
    constexpr BytesView() = default;
    constexpr BytesView(const char* data, size_type size) : CharRunView({data, size}) {}
    BytesView(const Bytes& bytes);  // NOLINT(google-explicit-constructor): a view of what it holds
};

/// Bytes of its own. A file that holds a text gives its bytes up to the text, without a copy.
class Bytes : public CharRun<Bytes, BytesView> {
public:
    Bytes() = default;
    // NOLINTNEXTLINE(google-explicit-constructor): a copy of the same kind of thing
    Bytes(BytesView bytes) : CharRun(std::string(bytes.data(), bytes.size())) {}
    Bytes(size_type count, char byte) : CharRun(std::string(count, byte)) {}
    Bytes(std::initializer_list<char> bytes) : CharRun(std::string(bytes)) {}
    template <typename Iterator>
    Bytes(Iterator first, Iterator last) : CharRun(std::string(first, last)) {}

    BytesView substr(size_type offset, size_type count = BytesView::npos) const {
        return BytesView(*this).substr(offset, count);
    }
    Bytes& replace(size_type offset, size_type count, size_type times, char byte) {
        chars_.replace(offset, count, times, byte);
        return *this;
    }

private:
    friend Bytes BytesFromUtf8(std::string utf8);
    friend std::string Utf8FromBytes(Bytes bytes);
};

inline BytesView::BytesView(const Bytes& bytes) : CharRunView({bytes.data(), bytes.size()}) {}

inline Bytes operator+(BytesView a, BytesView b) { return Bytes(a).append(b); }
inline Bytes operator+(BytesView a, char b) { return Bytes(a) += b; }
inline Bytes operator+(char a, BytesView b) { return Bytes(1, a).append(b); }
inline Bytes operator+(Bytes&& a, BytesView b) { return std::move(a.append(b)); }
inline Bytes operator+(Bytes&& a, char b) { return std::move(a += b); }

// UTF-8 is the host's encoding: of its terminal, its window, its file names and its arguments. A
// file or a stream of the host gives its bytes up to UTF-8 and takes them back without a copy.
inline Bytes BytesFromUtf8(std::string utf8) {
    Bytes bytes;
    bytes.chars_ = std::move(utf8);
    return bytes;
}
inline std::string Utf8FromBytes(Bytes bytes) { return std::move(bytes.chars_); }
inline BytesView Utf8BytesOf(std::string_view utf8) { return {utf8.data(), utf8.size()}; }
inline std::string_view Utf8Of(BytesView bytes) { return {bytes.data(), bytes.size()}; }

/// Bytes as they are spelled, control bytes and zeros included: "\033K\0"_bytes.
constexpr BytesView operator""_bytes(const char* bytes, std::size_t size) { return {bytes, size}; }

/// What ends a line in a text file and on the printer.
inline constexpr BytesView kLineEnd = "\r\n"_bytes;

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
