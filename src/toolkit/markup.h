// The control bytes in the texts of windows, dialogs and forms, and builders that spell them.
// Each kind of window stops at a byte that it does not know.
#pragma once

#include "base/text.h"

namespace v2k {

namespace markup {

// Any window. The three moves are followed by a number.
inline constexpr char kSkip = 0x00;
inline constexpr char kRowsUp = 0x15;
inline constexpr char kToColumn = 0x18;
inline constexpr char kToRow = 0x19;

// Dialogs.
inline constexpr char kItem = 0x05;
inline constexpr char kMarkColumn = 0x0B;
inline constexpr char kNextRow = 0x0C;

// Forms.
inline constexpr char kMoreChoices = 0x01;
inline constexpr char kChoice = 0x02;
inline constexpr char kIntegerField = 0x09;
inline constexpr char kRealField = 0x12;
inline constexpr char kStringField = 0x13;
inline constexpr char kReferenceField = 0x1A;

constexpr bool IsControl(char byte) { return static_cast<std::uint8_t>(byte) < ' '; }

/// Removes the text up to the next control byte, and returns it.
inline TextView TakeLabel(TextView& text) {
    std::size_t length = 0;
    while (length < text.size() && !IsControl(text[length])) ++length;
    const TextView label = text.substr(0, length);
    text.remove_prefix(length);
    return label;
}

/// Removes the first byte if it is this one.
inline bool Take(TextView& text, char byte) {
    if (!text.starts_with(byte)) return false;
    text.remove_prefix(1);
    return true;
}

inline Text Enclosed(char opening, TextView text, char closing = kSkip) {
    return opening + Text(text) + closing;
}

}  // namespace markup

inline Text ToColumn(int column) { return {markup::kToColumn, static_cast<char>(column)}; }
inline Text ToRow(int row) { return {markup::kToRow, static_cast<char>(row)}; }

/// One row down, to the column where the last item, field, choice or kMarkColumn began.
inline constexpr TextView kNextRow = TextOf(BytesView(&markup::kNextRow, 1));

inline Text Item(TextView text) { return markup::Enclosed(markup::kItem, text); }
inline Text Button(TextView text) { return markup::Enclosed(markup::kItem, text, markup::kItem); }

inline Text StringField(TextView prompt) { return markup::Enclosed(markup::kStringField, prompt); }
inline Text RealField(TextView prompt) { return markup::Enclosed(markup::kRealField, prompt); }
inline Text IntegerField(TextView prompt) {
    return markup::Enclosed(markup::kIntegerField, prompt);
}

inline Text CheckBox(TextView label) { return markup::Enclosed(markup::kChoice, label); }
/// A group is any number of Radio and then one LastRadio.
inline Text Radio(TextView label) {
    return markup::Enclosed(markup::kChoice, label, markup::kMoreChoices);
}
inline Text LastRadio(TextView label) { return CheckBox(label); }

}  // namespace v2k
