/*
 * Carries a value between a bound variable, the text of its field and a working value, with the
 * steps chosen by the type held in the binding. Load fills the working value and the text,
 * Validate parses edited text into the working value, and Store writes back. Store checks nothing:
 * after a failed Validate it would write the previous working value. A string has no separate
 * working value, so its text is stored as it stands.
 */
#include "toolkit/form_field.h"

#include <utility>

#include "base/number_text.h"

namespace v2k {
namespace {

constexpr TextLiteral kNoNumber = "Необходимо ввести число"_cp;
constexpr TextLiteral kNotConverted = "Ощибка преобразования строки в число"_cp;

// A range of 1 to 10 has a span of 9, so n may run from -9 to 10.
bool IsValidReference(int n, IntegerRange range) {
    const int span = range.maximum - range.minimum;
    return n >= -span && n <= span + 1;
}

// The reset goes into the variable itself, so cancelling the form does not undo it. With a range
// of 1 to 10, a 0 becomes 1, or kReferenceBase where references are taken; there -16381, which is
// *3, is kept.
void LoadInteger(IntegerValue& field) {
    int& variable = *field.variable;
    const bool plain = variable >= field.range.minimum && variable <= field.range.maximum;
    const bool reference =
        field.takesReferences && IsValidReference(variable - kReferenceBase, field.range);
    if (!plain && !reference)
        variable = field.takesReferences ? kReferenceBase : field.range.minimum;
    field.value = variable;
}

// `text` comes without its mark. A mark alone means n = 0, and -2 gives -16386.
std::optional<Text> ValidateReference(TextView text, IntegerValue& field) {
    const auto n = text.empty() ? 0 : ParseInteger(text);
    if (!n) return kNotConverted;
    if (!IsValidReference(*n, field.range)) return "Конструкция выходит за допустимый диaпазон"_cp;
    field.value = kReferenceBase + *n;
    return std::nullopt;
}

// Reads the first character, so `text` must not be empty; Validate turns blank input away
// beforehand.
std::optional<Text> ValidateIntegerField(TextView text, IntegerValue& field) {
    if (text.front() == '*' || text.front() == '?') return ValidateReference(text.substr(1), field);
    const auto n = ParseInteger(text);
    const auto [minimum, maximum] = field.range;
    if (!n) return kNotConverted;
    if (*n < minimum) return "Число не может быть меньше "_cp + IntegerText(minimum);
    if (*n > maximum) return "Число не может быть больше "_cp + IntegerText(maximum);
    field.value = *n;
    return std::nullopt;
}

std::optional<Text> ValidateRealField(TextView text, RealValue& field) {
    const auto x = ParseReal(text);
    if (!x) return kNotConverted;
    field.value = *x;
    return std::nullopt;
}

}  // namespace

// Judges a character without regard to its place, so a sign can be typed in mid-number; the
// parsing in Validate has the last word.
bool FormField::Accepts(char typed) const {
    if (!IsNumber()) return true;
    TextView signs = "-.Ee"_cp;
    if (const auto* integer = std::get_if<IntegerValue>(&binding)) {
        signs = integer->takesReferences ? "*+-?"_cp : "-"_cp;
    }
    return (typed >= '0' && typed <= '9') || signs.find(typed) != TextView::npos;
}

void FormField::Load(const NumberStyle& style) {
    edited = false;
    if (auto* integer = std::get_if<IntegerValue>(&binding)) {
        LoadInteger(*integer);
        text = IntegerFieldText(integer->value);
    } else if (auto* real = std::get_if<RealValue>(&binding)) {
        real->value = *real->variable;
        // The text is limited to the field's width while `value` holds the number itself, so
        // storing an unedited field loses no digits.
        text = FormatReal(real->value, layout.width, style);
    } else {
        text = *std::get<StringValue>(binding).variable;
    }
}

std::optional<Text> FormField::Validate() {
    if (!edited || !IsNumber()) return std::nullopt;
    const TextView typed = TrimLeft(text);
    if (typed.empty()) return kNoNumber;
    if (auto* real = std::get_if<RealValue>(&binding)) return ValidateRealField(typed, *real);
    return ValidateIntegerField(typed, std::get<IntegerValue>(binding));
}

void FormField::Store() const {
    if (const auto* integer = std::get_if<IntegerValue>(&binding)) {
        *integer->variable = integer->value;
    } else if (const auto* real = std::get_if<RealValue>(&binding)) {
        *real->variable = real->value;
    } else {
        *std::get<StringValue>(binding).variable = text;
    }
}

// -16381 is shown as *3 and kReferenceBase itself as a lone asterisk.
Text IntegerFieldText(int value) {
    if (value >= 0) return IntegerText(value);
    return value == kReferenceBase ? "*"_cp : '*' + IntegerText(value - kReferenceBase);
}

}  // namespace v2k
