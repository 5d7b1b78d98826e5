// Forms: radio groups, check boxes and input fields, each bound to a variable of the caller's. The
// variables change together when the form is accepted, and not at all when it is cancelled.
#pragma once

#include <deque>

#include "kit/edit_field.h"
#include "kit/item_window.h"

namespace v2k::kit {

/// What RunFormDialog gives for Esc.
inline constexpr int kCancelled = 0;
/// The commands of a form's items; the fields count on from the first in the order of adding.
inline constexpr int kRadioCommand = 1;
inline constexpr int kCheckBoxCommand = 10;
inline constexpr int kFirstFieldCommand = 21;

/// Where a field's text stands, counted from the first cell of its label.
struct FieldPlace {
    int column = 0;
    int row = 0;
    int width = 0;
    /// The most characters that the text can have.
    int longest = 80;
};

/// A text field that must hold a number to be accepted; at first it may hold a hint instead.
struct TypedNumber {
    Text text;
    std::optional<Real48> value;
};

/// A field's value as the nearest integer, halves away from zero, within [least, most].
int GetIntField(Real48 value, int least, int most);
/// The nearest integer, halves to the even neighbour; it stops at the ends of 16 bits.
int GetIntFieldUnclamped(Real48 value);

/// Items are added at the output position. The bound variables must outlive the form.
class FormWindow : public ItemWindow {
public:
    FormWindow(Screen& screen, WindowGeometry wanted, TextView title = {});

    /// One button a row; `chosen` counts from 1. The output position ends right of the first row.
    void AddRadioGroup(const std::vector<Text>& captions, int& chosen);
    void AddCheckBox(TextView label, bool& checked);
    /// A number that the user does not edit keeps its value, whatever digits the field showed.
    void AddInputField(TextView label, Real48& value, FieldPlace place);
    void AddInputField(TextView label, Text& text, FieldPlace place);
    void AddInputField(TextView label, TypedNumber& number, FieldPlace place);

    /// Gives kCancelled, or the command of the item on which the form was accepted. A field that
    /// should hold a number and does not brings the user back to it.
    int RunFormDialog();

    /// The text being edited in the field with this command, for a caller that runs the ring
    /// itself.
    const Text& EditText(int command) const;
    void SetEditText(int command, Text text);

private:
    struct Field {
        EditField editor;
        bool needsNumber = false;
        /// What the text stands for as long as it is not edited.
        std::optional<Real48> shownValue;

        std::optional<Real48> Number() const;
    };

    /// Draws the field's text, without harming its neighbours.
    void ShowField(const Field& field);
    const Field& AddField(TextView label, Text text, FieldPlace place, bool needsNumber,
                          std::optional<Real48> shownValue = std::nullopt);
    void RadioKeyHandler(int& chosen, int count, RingKeyState& state);
    void CheckBoxKeyHandler(int& checked, RingKeyState& state);
    void EditFieldLine(Field& field, RingKeyState& state);
    bool IsField(const RingItem& item) const;
    bool EnterGoesOn() const;

    // Deques, since the handlers refer to their elements.
    std::deque<Field> fields_;
    /// The working values of the radio groups and check boxes.
    std::deque<int> choices_;
    /// Each copies one working value into its variable.
    std::vector<std::function<void()>> stores_;
};

}  // namespace v2k::kit
