// The .ott file: the .prf file of each function letter, and the result file of each output.
#pragma once

#include <optional>
#include <vector>

#include "base/bytes.h"
#include "base/text.h"

namespace v2k::analyser {

inline constexpr std::size_t kMaxFunctionNameLength = 75;
inline constexpr std::size_t kMaxResultNameLength = 80;
/// More than a table of every possible letter takes: a longer file is not a table.
inline constexpr std::size_t kMaxTableFileSize = 65535;

struct LetterFile {
    char letter = ' ';
    /// Empty when the letter has no file.
    Text name;

    friend bool operator==(const LetterFile&, const LetterFile&) = default;
};

/// Both lists run newest first.
struct SchemeTable {
    std::vector<LetterFile> functions;
    std::vector<LetterFile> outputs;

    friend bool operator==(const SchemeTable&, const SchemeTable&) = default;
};

/// In the order of the lists. Empty when a name is too long for the format.
std::optional<Bytes> EncodeSchemeTable(const SchemeTable& table);

/// The record read last is the newest, so each list comes back reversed. Empty when the file is
/// cut short or too long, or a name is.
std::optional<SchemeTable> DecodeSchemeTable(BytesView bytes);

}  // namespace v2k::analyser
