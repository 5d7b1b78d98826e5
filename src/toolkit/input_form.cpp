// Running a form.
#include "toolkit/input_form.h"

#include <utility>

#include "toolkit/status_line.h"

namespace v2k {
namespace {

bool IsChoice(const DialogItem& item) {
    return item.kind == ItemKind::CheckBox || item.kind == ItemKind::Radio;
}

// The mark sits between brackets, with a blank before the label: for a label at column 10 the
// brackets are at 6 and 8 and the mark at 7.
Point MarkOf(const DialogItem& choice) { return choice.at - Point{3, 0}; }

/// The events on which a field is checked and left, Esc aside.
bool LeavesField(const InputEvent& event) {
    if (event.kind != EventKind::Key) return true;
    return event.key.IsExtended() || event.Is(key::Tab) || event.Is(key::Enter) ||
           event.Is(key::CtrlEnter);
}

}  // namespace

void InputForm::ShowFieldValues() {
    for (FormField& field : fields_) field.Load(style_.numbers);
    for (ChoiceBinding& choice : choices_) {
        // A flag becomes 0 or 1 here, so check boxes and radio groups share one integer working
        // value.
        choice.value = std::visit([](auto* variable) -> int { return *variable; }, choice.variable);
        const bool noSuchButton = choice.value < 1 || choice.value > choice.buttons;
        // Only the working value falls back; the variable follows when the run is stored. With
        // three buttons, a 5 becomes 1 under the default style. Check boxes have no buttons and
        // are passed over.
        if (choice.buttons > 0 && noSuchButton) choice.value = style_.radioFallback;
    }
    for (const DialogItem& item : Items()) {
        if (item.kind == ItemKind::Field) DrawRestingField(item);
    }
    DrawMarks();
}

int InputForm::RunForm(int initial) {
    OpenTextArea();
    ShowFieldValues();
    const int result = RunDialog(initial);
    PaintCurrentItem(Palette().item);
    // Cancelling reloads the copies from the variables, which drops the edits and shows the old
    // values again.
    result == kCancelled ? ShowFieldValues() : StoreValues();
    return result;
}

void InputForm::StoreValues() {
    for (const FormField& field : fields_) field.Store();
    for (const ChoiceBinding& choice : choices_) {
        std::visit([&](auto* variable) { *variable = choice.value; }, choice.variable);
    }
}

InputEvent InputForm::ReadItemEvent() {
    const InputEvent event = DialogWindow::ReadItemEvent();
    // The base class has the first say. What is still a raw mouse event is tested against marks
    // and input areas, so that pointing there counts as pointing at the item. Held events pass
    // through unchanged.
    if (!event.IsRawMouse() || event.kind == EventKind::Held) return event;
    const Point at = FromScreen(event.cell);
    const auto hit = Items().Find([&](const auto& item) { return MouseTarget(item).Contains(at); });
    return hit ? event.TurnedInto(EventKind::OnItem, *hit) : event;
}

/// With the column at each end that shows whether the text goes on.
Rect InputForm::InputArea(const DialogItem& item) const {
    const FieldLayout& layout = fields_.at(item.link).layout;
    // With the prompt at column 5, an offset of 6 and a width of 31, the area starts at column 10
    // and is 33 wide: the text takes columns 11 to 41, and the arrows 10 and 42.
    return {item.at.x + layout.column - 1, item.at.y + layout.row, layout.width + 2, 1};
}

/// What belongs to an item besides its text.
Rect InputForm::MouseTarget(const DialogItem& item) const {
    if (IsChoice(item)) return {MarkOf(item).x - 1, item.at.y, 3, 1};
    return item.kind == ItemKind::Field ? InputArea(item) : Rect{};
}

void InputForm::DrawField(const DialogItem& item, const LineEditor& editor,
                          Attribute colors) const {
    const Rect area = InputArea(item);
    const Point at = ToScreen(area.TopLeft());
    const Text frame = (editor.MoreToTheLeft() ? U'◀'_cp : ' ') + Blanks(area.width - 2) +
                       (editor.MoreToTheRight() ? U'▶'_cp : ' ');
    // The frame goes first, because its blanks wipe the whole area, including what a longer text
    // left behind; drawn second, it would erase the text.
    WriteAt(Screen(), at, frame, Palette().field);
    WriteAt(Screen(), at + Point{1, 0}, editor.Visible(), colors);
}

/// It too shows that its text goes on: the head of a number is not that number.
void InputForm::DrawRestingField(const DialogItem& item) {
    DrawField(item, LineEditor(fields_.at(item.link)), Palette().field);
}

void InputForm::DrawMarks() const {
    for (const DialogItem& item : Items()) {
        if (!IsChoice(item)) continue;
        const int value = choices_.at(item.link).value;
        const bool radio = item.kind == ItemKind::Radio;
        const bool marked = radio ? value == item.number : value != 0;
        // Unmarked items get a blank, which removes the mark from the button that had it before.
        WriteAt(Screen(), ToScreen(MarkOf(item)), !marked ? " "_cp : radio ? "*"_cp : "X"_cp);
    }
}

InputEvent InputForm::HandleChoiceItem() {
    const PushedCursorShape shape(Screen(), CursorShape::Underline);
    SetCursorPos(Screen(), MarkOf(CurrentItem()));
    const InputEvent event = ReadItemEvent();
    // A click counts when the button has been released over the current item, not when it goes
    // down.
    const bool clicked = event.previous == EventKind::Released &&
                         event.kind != EventKind::Outside && event.item == CurrentIndex();
    if (!clicked && !event.Is(key::Space)) return event;
    const DialogItem& item = CurrentItem();
    int& value = choices_.at(item.link).value;
    // A radio button gives the group its own number, so choosing it again changes nothing; a check
    // box flips between 0 and 1.
    value = item.kind == ItemKind::Radio ? item.number : 1 - value;
    DrawMarks();
    const bool chooses = clicked && item.kind == ItemKind::Radio && style_.radioClickChooses;
    // A press that was used up here comes back as an empty event, unless the style lets a radio
    // click choose.
    return chooses ? event.TurnedInto(EventKind::Chosen, event.item) : InputEvent{};
}

InputEvent InputForm::HandleFieldItem() {
    const PushedCursorShape shape(Screen(), CursorShape::Underline);
    LineEditor editor(fields_.at(CurrentItem().link));
    const InputEvent event = EditFieldText(editor);
    // This must come before EnterNextNumberField, which may change the current item; the field
    // just left would otherwise keep its editing look.
    DrawRestingField(CurrentItem());
    return event.Is(key::Enter) && EnterNextNumberField() ? InputEvent{} : event;
}

/// Returns the event that leaves the field: Esc, or any other once the text is valid.
InputEvent InputForm::EditFieldText(LineEditor& editor) {
    const DialogItem& item = CurrentItem();
    FormField& field = fields_.at(item.link);
    std::optional<StatusLine> message;
    while (true) {
        DrawField(item, editor, editor.Untouched() ? Palette().untouchedField : Palette().field);
        SetCursorPos(Screen(), InputArea(item).TopLeft() + Point{1 + editor.Cursor(), 0});
        const InputEvent event = ReadItemEvent();
        // A message stays up while the next event is awaited and goes as soon as that event
        // arrives.
        message.reset();
        // Esc leaves before the check, so a field with invalid text can still be abandoned.
        if (event.Is(key::Esc)) return event;
        // The editor is asked before LeavesField, or extended keys that it uses for editing would
        // leave the field.
        if (event.kind == EventKind::None || editor.Edit(event.key)) continue;
        if (LeavesField(event)) {
            // A complaint keeps the loop going, so the user stays in the field until the text is
            // valid or Esc is pressed.
            const auto complaint = field.Validate();
            if (!complaint) return event;
            message.emplace(Screen(), StatusLineText{.text = Blanks(9) + *complaint});
        } else if (event.key.IsPrintable() && field.Accepts(event.key.Character())) {
            editor.Type(event.key.Character());
        } else {
            message.emplace(Screen(), StatusLineText{.text = "     Клавиша не используется"_cp});
        }
    }
}

// Lets Enter walk through a run of number fields. On false, such as before a string field or a
// check box, HandleFieldItem passes Enter on to its caller.
bool InputForm::EnterNextNumberField() {
    const int next = Items().Next(CurrentIndex());
    const DialogItem& item = Items()[next];
    if (item.kind != ItemKind::Field || !fields_.at(item.link).IsNumber()) return false;
    if (!Items().IsOnward(CurrentIndex(), next)) return false;
    MoveAndAim(next);
    return true;
}

}  // namespace v2k
