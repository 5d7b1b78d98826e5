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

#include "base/real48.h"

namespace v2k {

class Bytes;

/// A run of bytes that somebody else holds.
class BytesView {
public:
    using size_type = std::size_t;
    using const_iterator = std::string_view::const_iterator;
    static constexpr size_type npos = std::string_view::npos;

    constexpr BytesView() = default;
    constexpr BytesView(const char* data, size_type size) : bytes_(data, size) {}
    BytesView(const Bytes& bytes);  // NOLINT(google-explicit-constructor): a view of what it holds

    constexpr size_type size() const { return bytes_.size(); }
    constexpr bool empty() const { return bytes_.empty(); }
    constexpr const char* data() const { return bytes_.data(); }
    constexpr const_iterator begin() const { return bytes_.begin(); }
    constexpr const_iterator end() const { return bytes_.end(); }
    constexpr char operator[](size_type index) const { return bytes_[index]; }
    constexpr char front() const { return bytes_.front(); }
    constexpr char back() const { return bytes_.back(); }

    constexpr BytesView substr(size_type offset, size_type count = npos) const {
        const std::string_view part = bytes_.substr(offset, count);
        return {part.data(), part.size()};
    }
    constexpr void remove_prefix(size_type count) { bytes_.remove_prefix(count); }
    constexpr bool starts_with(BytesView start) const { return bytes_.starts_with(start.bytes_); }
    constexpr size_type find(char byte, size_type from = 0) const {
        return bytes_.find(byte, from);
    }
    constexpr size_type find(BytesView part, size_type from = 0) const {
        return bytes_.find(part.bytes_, from);
    }

    friend constexpr bool operator==(BytesView a, BytesView b) { return a.bytes_ == b.bytes_; }
    friend constexpr auto operator<=>(BytesView a, BytesView b) { return a.bytes_ <=> b.bytes_; }

private:
    std::string_view bytes_;
};

/// Bytes of its own. A file that holds a text gives its bytes up to the text, without a copy.
class Bytes {
public:
    using size_type = std::size_t;
    using iterator = std::string::iterator;
    using const_iterator = std::string::const_iterator;

    Bytes() = default;
    // NOLINTNEXTLINE(google-explicit-constructor): a copy of the same kind of thing
    Bytes(BytesView bytes) : bytes_(bytes.data(), bytes.size()) {}
    Bytes(size_type count, char byte) : bytes_(count, byte) {}
    Bytes(std::initializer_list<char> bytes) : bytes_(bytes) {}
    template <typename Iterator>
    Bytes(Iterator first, Iterator last) : bytes_(first, last) {}

    size_type size() const { return bytes_.size(); }
    bool empty() const { return bytes_.empty(); }
    const char* data() const { return bytes_.data(); }
    char* data() { return bytes_.data(); }
    iterator begin() { return bytes_.begin(); }
    iterator end() { return bytes_.end(); }
    const_iterator begin() const { return bytes_.begin(); }
    const_iterator end() const { return bytes_.end(); }
    char operator[](size_type index) const { return bytes_[index]; }
    char& operator[](size_type index) { return bytes_[index]; }

    BytesView substr(size_type offset, size_type count = BytesView::npos) const {
        return BytesView(*this).substr(offset, count);
    }

    Bytes& append(BytesView bytes) {
        bytes_.append(bytes.data(), bytes.size());
        return *this;
    }
    Bytes& append(size_type count, char byte) {
        bytes_.append(count, byte);
        return *this;
    }
    Bytes& operator+=(BytesView bytes) { return append(bytes); }
    Bytes& operator+=(char byte) {
        bytes_ += byte;
        return *this;
    }
    void push_back(char byte) { bytes_.push_back(byte); }
    void resize(size_type size, char byte = '\0') { bytes_.resize(size, byte); }
    void reserve(size_type size) { bytes_.reserve(size); }
    void clear() { bytes_.clear(); }
    Bytes& erase(size_type offset, size_type count) {
        bytes_.erase(offset, count);
        return *this;
    }
    Bytes& insert(size_type offset, BytesView bytes) {
        bytes_.insert(offset, bytes.data(), bytes.size());
        return *this;
    }
    Bytes& replace(size_type offset, size_type count, size_type times, char byte) {
        bytes_.replace(offset, count, times, byte);
        return *this;
    }

    friend bool operator==(const Bytes& a, const Bytes& b) { return a.bytes_ == b.bytes_; }
    friend bool operator==(const Bytes& a, BytesView b) { return BytesView(a) == b; }

private:
    friend Bytes BytesFromUtf8(std::string utf8);
    friend std::string Utf8FromBytes(Bytes bytes);

    std::string bytes_;
};

inline BytesView::BytesView(const Bytes& bytes) : bytes_(bytes.data(), bytes.size()) {}

inline Bytes operator+(BytesView a, BytesView b) { return Bytes(a).append(b); }
inline Bytes operator+(BytesView a, char b) { return Bytes(a) += b; }
inline Bytes operator+(char a, BytesView b) { return Bytes(1, a).append(b); }
inline Bytes operator+(Bytes&& a, BytesView b) { return std::move(a.append(b)); }
inline Bytes operator+(Bytes&& a, char b) { return std::move(a += b); }

// UTF-8 is the host's encoding: of its terminal, its window, its file names and its arguments. A
// file or a stream of the host gives its bytes up to UTF-8 and takes them back without a copy.
inline Bytes BytesFromUtf8(std::string utf8) {
    Bytes bytes;
    bytes.bytes_ = std::move(utf8);
    return bytes;
}
inline std::string Utf8FromBytes(Bytes bytes) { return std::move(bytes.bytes_); }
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
