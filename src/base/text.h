// Texts in code page 866, the one encoding of every screen, text file and stored name. A text is a
// type of its own, apart from UTF-8 and from raw bytes, so that the compiler finds each place where
// one would pass for another.
//
// Three kinds of runs of chars meet in the programs:
// - Text and TextView: code page 866, one byte a character. Made from `_cp` literals, which the
//   compiler recodes from the UTF-8 of the source, and from other texts.
// - std::string and std::string_view: UTF-8, the host's encoding: of its terminal and window, its
//   file names, arguments, environment and standard output. A plain "..." literal is UTF-8.
// - Bytes and BytesView (base/bytes.h): what a file, the printer or a stream carries.
// They turn into each other only through named conversions, at the edge where the programs meet the
// host: ToUtf8 and FromUtf8 where a text is shown by the console or goes to the standard output,
// PathFromText and TextFromPath where a name meets the disk, TextFromBytes and BytesFromText where
// a text file is read or written, BytesOf where a text goes to the printer.
//
// Text keeps to what the programs use: building, cutting, searching and comparing. It holds a
// std::string, so it costs what a std::string costs and no more; a conversion that moves a file's
// bytes into a text takes over their memory.
#pragma once

#include <array>
#include <compare>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/bytes.h"
#include "base/char_run.h"
#include "base/code_page.h"

namespace v2k {

class Text;
struct TextLiteral;

/// Code page 866 that somebody else holds.
class TextView : public CharRunView<TextView> {
public:
    constexpr TextView() = default;

    constexpr char at(size_type index) const { return chars_.at(index); }
    constexpr void remove_suffix(size_type count) { chars_.remove_suffix(count); }

    using CharRunView::find;
    using CharRunView::starts_with;
    constexpr size_type rfind(char c, size_type from = npos) const { return chars_.rfind(c, from); }
    constexpr size_type find_first_of(TextView set, size_type from = 0) const {
        return chars_.find_first_of(set.chars_, from);
    }
    constexpr size_type find_first_not_of(char c, size_type from = 0) const {
        return chars_.find_first_not_of(c, from);
    }
    constexpr size_type find_first_not_of(TextView set, size_type from = 0) const {
        return chars_.find_first_not_of(set.chars_, from);
    }
    constexpr size_type find_last_not_of(char c, size_type from = npos) const {
        return chars_.find_last_not_of(c, from);
    }
    constexpr bool starts_with(char c) const { return chars_.starts_with(c); }
    constexpr bool ends_with(char c) const { return chars_.ends_with(c); }
    constexpr bool ends_with(TextView end) const { return chars_.ends_with(end.chars_); }

private:
    friend class Text;
    friend struct TextLiteral;
    friend constexpr TextView TextOf(BytesView bytes);
    friend constexpr TextView AsciiText(std::string_view ascii);

    constexpr explicit TextView(std::string_view chars) : CharRunView(chars) {}
};

/// Code page 866 of its own.
class Text : public CharRun<Text, TextView> {
public:
    static constexpr size_type npos = TextView::npos;

    Text() = default;
    /// Explicit, since it allocates.
    explicit Text(TextView text) : CharRun(std::string(text.chars_)) {}
    Text(size_type count, char character) : CharRun(std::string(count, character)) {}
    Text(std::initializer_list<char> characters) : CharRun(std::string(characters)) {}
    // NOLINTNEXTLINE(google-explicit-constructor): a literal is a text
    Text(const TextLiteral& literal);

    // NOLINTNEXTLINE(google-explicit-constructor): a view of what it holds
    operator TextView() const { return TextView(std::string_view(chars_)); }

    /// For the C library's reading of numbers, whose digits and signs read alike in the code page.
    const char* c_str() const { return chars_.c_str(); }

    Text substr(size_type offset, size_type count = npos) const {
        return Text(View().substr(offset, count));
    }
    size_type find(char c, size_type from = 0) const { return View().find(c, from); }
    size_type find(TextView part, size_type from = 0) const { return View().find(part, from); }
    size_type rfind(char c, size_type from = npos) const { return View().rfind(c, from); }
    size_type find_first_not_of(char c, size_type from = 0) const {
        return View().find_first_not_of(c, from);
    }
    bool starts_with(char c) const { return View().starts_with(c); }
    bool starts_with(TextView start) const { return View().starts_with(start); }
    bool ends_with(char c) const { return View().ends_with(c); }
    bool ends_with(TextView end) const { return View().ends_with(end); }

    void pop_back() { chars_.pop_back(); }
    using CharRun::insert;
    Text& insert(size_type offset, size_type count, char character) {
        chars_.insert(offset, count, character);
        return *this;
    }
    Text& replace(size_type offset, size_type count, TextView text) {
        chars_.replace(offset, count, text.chars_);
        return *this;
    }

    friend std::strong_ordering operator<=>(const Text& a, const Text& b) {
        return a.chars_ <=> b.chars_;
    }
    friend std::strong_ordering operator<=>(const Text& a, TextView b) { return a.View() <=> b; }

private:
    friend Bytes BytesFromText(Text text);
    friend Text TextFromBytes(Bytes bytes);
    friend Text FromAscii(std::string ascii);

    TextView View() const { return *this; }
};

/// What a `_cp` literal is: a constant view, which a Text takes without being told.
struct TextLiteral : TextView {
    template <typename Recoded>
    constexpr explicit TextLiteral(const Recoded& recoded)
        : TextView(std::string_view(recoded.bytes.data(), recoded.size)) {}
};

inline Text::Text(const TextLiteral& literal)
    : CharRun(std::string(literal.data(), literal.size())) {}

inline Text operator+(TextView a, TextView b) { return Text(a).append(b); }
inline Text operator+(TextView a, char b) { return Text(a) += b; }
inline Text operator+(char a, TextView b) { return Text(1, a).append(b); }
inline Text operator+(Text&& a, TextView b) { return std::move(a.append(b)); }
inline Text operator+(Text&& a, char b) { return std::move(a += b); }
inline Text operator+(Text&& a, const Text& b) { return std::move(a.append(b)); }
inline Text operator+(Text&& a, Text&& b) { return std::move(a.append(b)); }
inline Text operator+(TextView a, const Text& b) { return Text(a).append(b); }
inline Text operator+(TextView a, Text&& b) { return std::move(b.insert(0, a)); }
inline Text operator+(char a, Text&& b) { return std::move(b.insert(0, 1, a)); }

namespace code_page {

/// A UTF-8 literal, recoded by the compiler; a character outside the code page does not compile.
template <std::size_t N>
struct Recoded {
    constexpr Recoded(const char (&utf8)[N]) {
        for (std::string_view rest(utf8, N - 1); !rest.empty();) {
            bytes[size++] = ByteOfPicture(TakeCharacter(rest)).value();
        }
    }
    std::array<char, N> bytes{};
    std::size_t size = 0;
};

}  // namespace code_page

template <code_page::Recoded literal>
constexpr TextLiteral operator""_cp() {
    return TextLiteral(literal);
}

/// One character: U'│'_cp.
constexpr char operator""_cp(char32_t character) { return ByteOfPicture(character).value(); }

inline constexpr TextLiteral kNewLine = "\r\n"_cp;

std::string ToUtf8(char32_t character);
std::string ToUtf8(TextView text);
/// A character that the code page lacks becomes '?'.
Text FromUtf8(std::string_view utf8);
/// Empty when the code page lacks one of the characters.
std::optional<Text> FromUtf8Exactly(std::string_view utf8);

/// The digits, signs and letters with which the standard library writes numbers, which read the
/// same in the code page. Anything else in them is a fault of the caller's.
constexpr TextView AsciiText(std::string_view ascii) { return TextView(ascii); }
Text FromAscii(std::string ascii);
/// The decimal digits of a whole number, with a minus before a negative one.
Text IntegerText(long long value);

// A text file holds code page 866: its bytes become a text, and a text its bytes, without a copy.
inline Bytes BytesFromText(Text text) { return BytesFromUtf8(std::move(text.chars_)); }
inline Text TextFromBytes(Bytes bytes) {
    Text text;
    text.chars_ = Utf8FromBytes(std::move(bytes));
    return text;
}
inline BytesView BytesOf(TextView text) { return {text.data(), text.size()}; }
constexpr TextView TextOf(BytesView bytes) {
    return TextView(std::string_view(bytes.data(), bytes.size()));
}

/// No blanks for a count below 1.
Text Blanks(int count);
/// Padding leaves a longer text as it is.
Text PadRight(TextView text, int width);
Text PadLeft(TextView text, int width);
Text Centered(TextView text, int width);
/// Padded or cut to exactly this width.
Text FitToWidth(TextView text, int width);
TextView TrimLeft(TextView text);
TextView TrimRight(TextView text);

/// Lines end in LF or CR LF; the last one needs no end.
std::vector<Text> SplitLines(TextView text);
/// Breaks each line at blanks, or inside a word that is wider than the width.
std::vector<Text> WrapLines(TextView text, int width);

}  // namespace v2k
