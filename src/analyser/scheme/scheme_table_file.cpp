/*
 * Writes both lists as one run of records without a header: letter, kind byte, name length, name.
 * The position in kRecordKinds is the kind byte, and its member pointer picks the list, so both
 * directions work from the same table. A function 'A' with the name "f.prf" becomes 'A', 0, 5 and
 * the five characters.
 */
#include "analyser/scheme/scheme_table_file.h"

#include <algorithm>
#include <array>

namespace v2k::analyser {
namespace {

struct RecordKind {
    std::vector<LetterFile> SchemeTable::*list;
    std::size_t longestName;
};

/// By the kind byte of a record. The other kinds are reserved.
constexpr std::array<RecordKind, 2> kRecordKinds = {{
    {&SchemeTable::functions, kMaxFunctionNameLength},
    {&SchemeTable::outputs, kMaxResultNameLength},
}};
constexpr std::size_t kReservedBodySize = 2;

}  // namespace

std::optional<Bytes> EncodeSchemeTable(const SchemeTable& table) {
    Bytes bytes;
    for (std::size_t kind = 0; kind < kRecordKinds.size(); ++kind) {
        for (const auto& [letter, name] : table.*kRecordKinds[kind].list) {
            // One name over its limit refuses the whole table. The limits also keep each length
            // within its single byte.
            if (name.size() > kRecordKinds[kind].longestName) return std::nullopt;
            bytes += letter;
            AppendByte(bytes, static_cast<int>(kind));
            AppendByte(bytes, static_cast<int>(name.size()));
            bytes += BytesOf(name);
        }
    }
    return bytes;
}

std::optional<SchemeTable> DecodeSchemeTable(BytesView bytes) {
    if (bytes.size() > kMaxTableFileSize) return std::nullopt;
    SchemeTable table;
    ByteReader reader(bytes);
    while (!reader.AtEnd()) {
        const auto letter = static_cast<char>(reader.ReadByte());
        const std::size_t kind = reader.ReadByte();
        if (kind >= kRecordKinds.size()) {
            // A reserved record has no length byte, just a body of fixed size; skipping it keeps
            // the reader at the start of the next record.
            reader.ReadBytes(kReservedBodySize);
            continue;
        }
        const std::size_t length = reader.ReadByte();
        if (length > kRecordKinds[kind].longestName) return std::nullopt;
        (table.*kRecordKinds[kind].list)
            .push_back({letter, Text(TextOf(reader.ReadBytes(length)))});
    }
    // Asked once, after the loop: a record cut short may already be in a list, but the table is
    // then dropped.
    if (reader.Overran()) return std::nullopt;
    std::ranges::reverse(table.functions);
    std::ranges::reverse(table.outputs);
    return table;
}

}  // namespace v2k::analyser
