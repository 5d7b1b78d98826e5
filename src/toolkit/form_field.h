// An input field of a form: its working copy of a variable, and the rules for what may be typed.
#pragma once

#include <variant>

#include "base/geometry.h"
#include "base/number_format.h"

namespace v2k {

struct FieldLayout {
    /// From the first column of the prompt to that of the input area.
    int column = 0;
    int width = 0;
    /// From the prompt's row to that of the input area.
    int row = 0;
};

struct IntegerRange {
    int minimum = 0;
    int maximum = 0;
};

inline constexpr int kLongestField = 80;

/// "*n" in a field that takes references is stored as this plus n.
inline constexpr int kReferenceBase = -16384;

struct IntegerValue {
    int* variable = nullptr;
    IntegerRange range;
    bool takesReferences = false;
    int value = 0;
};

struct RealValue {
    Real48* variable = nullptr;
    Real48 value;
};

struct StringValue {
    Text* variable = nullptr;
};

struct FormField {
    std::variant<IntegerValue, RealValue, StringValue> binding;
    FieldLayout layout;
    int longest = kLongestField;
    Text text;
    /// Until then a number keeps all its digits, not just those that the text shows.
    bool edited = false;

    bool IsNumber() const { return !std::holds_alternative<StringValue>(binding); }
    bool Accepts(char typed) const;

    /// Takes the variable's value. An integer variable out of its range is reset first.
    void Load(const NumberStyle& style);
    /// Turns the text into the working value, or says what is wrong with it.
    std::optional<Text> Validate();
    /// Gives the working value to the variable.
    void Store() const;
};

Text IntegerFieldText(int value);

}  // namespace v2k
