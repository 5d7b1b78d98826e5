// Building a form: its bindings and its text.
#include "toolkit/input_form.h"

namespace v2k {
namespace {

constexpr WindowColors kFormColors = {.text = Colors(kWhite, kMagenta),
                                      .frame = Colors(kWhite, kMagenta),
                                      .currentItem = Colors(kWhite, kLightGray),
                                      .untouchedField = Colors(kWhite, kGreen),
                                      .field = Colors(kWhite, kBlue)};

bool IsFieldMark(char mark) {
    return mark == markup::kIntegerField || mark == markup::kRealField ||
           mark == markup::kStringField || mark == markup::kReferenceField;
}

}  // namespace

InputForm::InputForm(ScreenContext& screen, const WindowDef& def, TextView title,
                     const FormStyle& style)
    : DialogWindow(screen, def.WithDefaultColors(kFormColors), title), style_(style) {
    if (style.walksInOrderWritten) Items().WalkInOrderAdded();
}

// The position in `fields_` is what ties a binding to its mark. The three kinds of field share
// that one list, so the calls must follow the order of the marks across kinds as well. The
// pointers are kept and must stay valid while the form is in use.
void InputForm::AddIntegerFields(const std::vector<int*>& variables, FieldLayout layout,
                                 IntegerRange range) {
    for (int* variable : variables) fields_.push_back({IntegerValue{variable, range}, layout});
}

void InputForm::AddRealFields(const std::vector<Real48*>& variables, FieldLayout layout) {
    for (Real48* variable : variables) fields_.push_back({RealValue{variable}, layout});
}

void InputForm::AddStringFields(const std::vector<Text*>& variables, FieldLayout layout,
                                int longest) {
    for (Text* variable : variables) fields_.push_back({StringValue{variable}, layout, longest});
}

// A radio group takes one variable for all its buttons, which are counted later as the text is
// written.
void InputForm::BindChoices(const std::vector<ChoiceVariable>& variables) {
    for (const ChoiceVariable& variable : variables) choices_.push_back({variable});
}

void InputForm::WriteFormText(TextView text) {
    // WriteDialogText hands back what remains from the next mark that it does not deal with
    // itself. The counters are members, so a later call goes on numbering where this one stopped.
    // A mark unknown here ends the writing, and the rest of the text is dropped.
    for (text = WriteDialogText(text); !text.empty(); text = WriteDialogText(text)) {
        const char mark = text.front();
        text.remove_prefix(1);
        const TextView label = markup::TakeLabel(text);
        if (mark == markup::kChoice) {
            AddChoiceItem(label, markup::Take(text, markup::kMoreChoices));
        } else if (IsFieldMark(mark)) {
            AddFieldItem(mark, label);
        } else {
            return;
        }
    }
}

void InputForm::AddFieldItem(char mark, TextView prompt) {
    // The link counts from 0 and the item number from 1: the first mark gets link 0 and number 21.
    const int link = fieldCounter_++;
    if (mark == markup::kReferenceField) {
        // More marks than bindings make at() throw, and a reference mark on a field not bound to
        // an integer makes std::get throw.
        std::get<IntegerValue>(fields_.at(link).binding).takesReferences = true;
    }
    AddItem({.number = kFieldNumberBase + fieldCounter_,
             .kind = ItemKind::Field,
             .link = link,
             .handler = [this](const InputEvent&) { return HandleFieldItem(); }},
            prompt);
}

void InputForm::AddChoiceItem(TextView label, bool groupGoesOn) {
    // The last button of a group has no sign that more follow, so the group left open by the one
    // before it is what makes it a radio button. For three buttons the first opens the group, the
    // second keeps it open and the third closes it; they share one link and are numbered 1, 2 and
    // 3.
    const bool radio = groupOpen_ || groupGoesOn;
    // Tests the state left by the previous item, so it has to run before groupOpen_ is updated.
    if (!groupOpen_) ++choiceCounter_;
    groupOpen_ = groupGoesOn;
    const int link = choiceCounter_ - 1;
    // The three characters and the blank after them must precede the label, since MarkOf finds the
    // mark by counting back from it.
    WriteInto(Screen(), OutputWindow(Screen()), Palette().field, radio ? "( )"_cp : "[ ]"_cp);
    Write(Screen(), " "_cp);
    AddItem({.number = radio ? ++choices_.at(link).buttons : choiceCounter_,
             .kind = radio ? ItemKind::Radio : ItemKind::CheckBox,
             .link = link,
             .handler = [this](const InputEvent&) { return HandleChoiceItem(); }},
            label);
}

}  // namespace v2k
