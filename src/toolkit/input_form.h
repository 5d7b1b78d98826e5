// A dialog with input fields, check boxes and radio groups. Bind the variables first, in the order
// of their marks in the text; then write the text; then run. The form edits copies, and changes the
// variables only when a run is not cancelled.
#pragma once

#include "toolkit/dialog_window.h"
#include "toolkit/line_editor.h"

namespace v2k {

/// The k-th field's item is numbered this plus k, counting from 1. A check box has its place among
/// the choices for a number, and a radio button its place in its group.
inline constexpr int kFieldNumberBase = 20;

struct FormStyle {
    NumberStyle numbers;
    /// What a radio variable that names no button becomes; 0 leaves the group without a mark.
    int radioFallback = 1;
    /// For a form that is a menu: a click on a radio button marks it and ends the run.
    bool radioClickChooses = false;
    /// Tab and Enter take the items in the order in which the text gave them, which for fields is
    /// the order of binding, and not by the rows.
    bool walksInOrderWritten = false;
};

class InputForm : public DialogWindow {
public:
    /// A check box's flag, or the number, from 1, of a group's marked button.
    using ChoiceVariable = std::variant<bool*, int*>;

    InputForm(ScreenContext& screen, const WindowDef& def, TextView title = {},
              const FormStyle& style = {});

    void AddIntegerFields(const std::vector<int*>& variables, FieldLayout layout,
                          IntegerRange range);
    void AddRealFields(const std::vector<Real48*>& variables, FieldLayout layout);
    void AddStringFields(const std::vector<Text*>& variables, FieldLayout layout,
                         int longest = kLongestField);
    void BindChoices(const std::vector<ChoiceVariable>& variables);

    void WriteFormText(TextView text);

    /// Shows the variables as they are now. Every run begins with this.
    void ShowFieldValues();
    /// As RunDialog.
    int RunForm(int initial);

    InputEvent ReadItemEvent() override;

private:
    struct ChoiceBinding {
        ChoiceVariable variable;
        int value = 0;
        /// Zero for a check box.
        int buttons = 0;
    };

    void AddFieldItem(char mark, TextView prompt);
    void AddChoiceItem(TextView label, bool groupGoesOn);

    Rect InputArea(const DialogItem& item) const;
    Rect MouseTarget(const DialogItem& item) const;
    void DrawField(const DialogItem& item, const LineEditor& editor, Attribute colors) const;
    void DrawRestingField(const DialogItem& item);
    void DrawMarks() const;

    InputEvent HandleChoiceItem();
    InputEvent HandleFieldItem();
    InputEvent EditFieldText(LineEditor& editor);
    bool EnterNextNumberField();
    void StoreValues();

    FormStyle style_;
    std::vector<FormField> fields_;
    std::vector<ChoiceBinding> choices_;
    // The marks met so far in the text.
    int fieldCounter_ = 0;
    int choiceCounter_ = 0;
    bool groupOpen_ = false;
};

}  // namespace v2k
