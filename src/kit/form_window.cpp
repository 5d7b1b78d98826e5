/*
 * Puts radio groups, check boxes and input fields into an ItemWindow's ring. Adding a control
 * draws it, makes a working copy of its value, and registers a key handler and a store that writes
 * the copy back. RunFormDialog runs the stores after the ring has ended without Esc and the fields
 * that need a number have one, so the caller's variables change together or not at all. Handlers
 * leave a key in the ring state for the ring to act on, or clear it when they have dealt with it.
 */
#include "kit/form_window.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "base/number_text.h"

namespace v2k::kit {
namespace {

/// From a caption back to the middle of its "(*) " or "[X] ".
constexpr Point kToMark = {-3, 0};
constexpr int kMarkWidth = 4;

// Keys not listed here, such as Left, Right, Home and End, stay with the editor and never reach
// the ring from a field.
bool LeavesField(Key pressed) {
    constexpr std::array kKeys = {key::Up,    key::Down,      key::Tab,
                                  key::Enter, key::CtrlEnter, key::Esc};
    return std::ranges::find(kKeys, pressed) != kKeys.end();
}

}  // namespace

int GetIntField(Real48 value, int least, int most) {
    return RoundClamped(value.Wide(), least, most);
}

int GetIntFieldUnclamped(Real48 value) {
    // The result still fits 16 bits: 40000 becomes 32767. In the default rounding mode halves go
    // to the even neighbour, so 2.5 gives 2.
    return RoundClamped(std::nearbyint(value.Wide()), INT16_MIN, INT16_MAX);
}

std::optional<Real48> FormWindow::Field::Number() const {
    // An untouched field returns the very value it was given, so digits that the shown text leaves
    // out are not lost. After an edit the text decides, and the result is empty if it is no
    // number.
    return shownValue && !editor.Edited() ? shownValue : ParseReal(editor.EditText());
}

FormWindow::FormWindow(Screen& screen, WindowGeometry wanted, TextView title)
    : ItemWindow(screen, wanted, Frame{kDoubleLines, Colors(kWhite, kMagenta), title},
                 screen.Style().formColors) {}

// `chosen` counts from 1, and there must be at least one caption. The caller's variable has to
// live as long as the form can be accepted.
void FormWindow::AddRadioGroup(const std::vector<Text>& captions, int& chosen) {
    const Point start = screen_.OutputPosition();
    const int count = static_cast<int>(captions.size());
    const int width = static_cast<int>(std::ranges::max(captions, {}, &Text::size).size());
    screen_.SetColors(colors_.items);
    for (int button = 1; button <= count; ++button) {
        screen_.MoveCursor(start + Point{0, button - 1});
        screen_.PutString((button == chosen ? "(*) "_cp : "( ) "_cp) +
                          PadRight(captions[button - 1], width));
    }
    // The handler and the store keep this reference, so adding further controls must not move the
    // elements of choices_.
    int& working = choices_.emplace_back(chosen);
    stores_.emplace_back([&] { chosen = working; });
    // The first caption is the ring item of the whole group.
    screen_.MoveCursor(start + Point{kMarkWidth, 0});
    AddRingItem(PadRight(captions.front(), width), kRadioCommand,
                [this, &working, count](auto& state) { RadioKeyHandler(working, count, state); });
    // Output goes on beside the first button: with a widest caption of 5, it resumes 10 columns
    // right of the start.
    screen_.MoveCursor(start + Point{kMarkWidth + width + 1, 0});
}

void FormWindow::AddCheckBox(TextView label, bool& checked) {
    screen_.SetColors(colors_.items);
    screen_.PutString(checked ? "[X] "_cp : "[ ] "_cp);
    int& working = choices_.emplace_back(checked);
    stores_.emplace_back([&] { checked = working != 0; });
    AddRingItem(label, kCheckBoxCommand,
                [this, &working](auto& state) { CheckBoxKeyHandler(working, state); });
}

void FormWindow::AddInputField(TextView label, Real48& value, FieldPlace place) {
    const Field& field =
        AddField(label, screen_.Style().numberText(value, place.width), place, true, value);
    // A number is certain to be there, because RunFormDialog runs no store while a field that
    // needs one lacks it.
    stores_.emplace_back([&] { value = field.Number().value(); });
}

void FormWindow::AddInputField(TextView label, Text& text, FieldPlace place) {
    const Field& field = AddField(label, text, place, false);
    stores_.emplace_back([&] { text = field.editor.EditText(); });
}

void FormWindow::AddInputField(TextView label, TypedNumber& number, FieldPlace place) {
    const Field& field = AddField(label, number.text, place, true);
    // The text is kept as typed along with its number, so a form built again from the same
    // variable shows what the user wrote.
    stores_.emplace_back([&] { number = {field.editor.EditText(), field.Number()}; });
}

// Returns the command of the item that ended the form, or kCancelled after Esc.
int FormWindow::RunFormDialog() {
    for (int start = kCancelled;;) {
        const RingResult result = RunItemRing(start);
        if (!screen_.Style().keepsHighlight) HighlightCurrent(false);
        if (result.key == key::Esc) return kCancelled;
        const auto refused = std::ranges::find_if(
            fields_, [](const Field& field) { return field.needsNumber && !field.Number(); });
        if (refused == fields_.end()) {
            for (const auto& store : stores_) store();
            return result.command;
        }
        // The ring starts again on the first refused field; fields are numbered in the order they
        // were added, so the third one has kFirstFieldCommand + 2.
        start = kFirstFieldCommand + static_cast<int>(refused - fields_.begin());
    }
}

const Text& FormWindow::EditText(int command) const {
    return fields_.at(command - kFirstFieldCommand).editor.EditText();
}

void FormWindow::SetEditText(int command, Text text) {
    Field& field = fields_.at(command - kFirstFieldCommand);
    field.editor.Replace(std::move(text));
    ShowField(field);
}

void FormWindow::ShowField(const Field& field) {
    // AddField draws the field before its label, so the output position has to come back to where
    // the label belongs.
    const KeptPen kept(screen_);
    screen_.SetColors(colors_.items);
    field.editor.Draw(screen_);
    // Drawing may have blanked a marker cell that a neighbour shares, so the markers of all fields
    // are put back.
    for (const Field& other : fields_) other.editor.RestoreMarkers(screen_.Cells());
}

const FormWindow::Field& FormWindow::AddField(TextView label, Text text, FieldPlace place,
                                              bool needsNumber, std::optional<Real48> shownValue) {
    const int command = kFirstFieldCommand + static_cast<int>(fields_.size());
    // The place is measured from the start of the label: with column 20, a label at column 1 has
    // its field at column 21.
    const Point at = screen_.OutputPosition() + Point{place.column, place.row};
    fields_.push_back({{std::move(text), at, place.width, place.longest}, needsNumber, shownValue});
    // The key handler and the store hold on to this element, so fields_ must not move its elements
    // when it grows.
    Field& field = fields_.back();
    ShowField(field);
    AddRingItem(label, command, [this, &field](auto& state) { EditFieldLine(field, state); });
    return field;
}

// Handles one key for the whole group. The ring item is the first caption, so the highlight is
// moved to the chosen caption while waiting and given back to the ring item afterwards.
void FormWindow::RadioKeyHandler(int& chosen, int count, RingKeyState& state) {
    const Point caption = CurrentItem().position + Point{0, chosen - 1};
    const Point mark = caption + kToMark;
    HighlightCurrent(false);
    Highlight(caption, CurrentItem().width, true);
    screen_.MoveCursor(mark);
    state.key = screen_.GetKeyDispatched();
    const int step = state.key == key::Up ? -1 : state.key == key::Down ? 1 : 0;
    // Up on the first button and Down on the last fail this test and keep their key, which is how
    // the user leaves the group.
    if (step != 0 && chosen + step >= 1 && chosen + step <= count) {
        WriteAt(screen_.Cells(), mark, " "_cp);
        WriteAt(screen_.Cells(), mark + Point{0, step}, "*"_cp);
        chosen += step;
        state.key = {};
    }
    Highlight(caption, CurrentItem().width, false);
    HighlightCurrent(true);
}

void FormWindow::CheckBoxKeyHandler(int& checked, RingKeyState& state) {
    const Point mark = CurrentItem().position + kToMark;
    screen_.MoveCursor(mark);
    state.key = screen_.GetKeyDispatched();
    if (state.key != key::Space) return;
    // The working copy holds 0 or 1, so this flips it.
    checked = 1 - checked;
    WriteAt(screen_.Cells(), mark, checked != 0 ? "X"_cp : " "_cp);
}

void FormWindow::EditFieldLine(Field& field, RingKeyState& state) {
    field.editor.Enter();
    while (true) {
        ShowField(field);
        // ShowField puts the output position back, so the cursor is set after it on each pass.
        screen_.MoveCursor(field.editor.Cursor());
        state.key = screen_.Style().hotKeysInFields ? screen_.GetKeyDispatched() : screen_.GetKey();
        if (LeavesField(state.key)) break;
        field.editor.Edit(state.key);
    }
    // Shows the text from its start again after the user has scrolled it.
    if (screen_.Style().rewindsFields) {
        field.editor.Enter();
        ShowField(field);
    }
    // Tab makes the ring go on to the next item. Ctrl+Enter is not changed, so it reaches the ring
    // as it is from any field.
    if (state.key == key::Enter && EnterGoesOn()) state.key = key::Tab;
}

bool FormWindow::IsField(const RingItem& item) const {
    // Fields have consecutive commands, so the range alone tells them from other items.
    return item.command >= kFirstFieldCommand &&
           item.command < kFirstFieldCommand + std::ssize(fields_);
}

/// Otherwise Enter accepts the form.
bool FormWindow::EnterGoesOn() const {
    // On the last item there is nothing to go on to. In a form with a field and a check box in the
    // row below, Enter in the field moves on only if the screen's style lets it reach any later
    // row.
    if (current_ + 1 == ItemCount()) return false;
    const RingItem& next = items_[current_ + 1];
    return IsField(next) ||
           (screen_.Style().enterReachesAnyLaterRow && next.position.y > CurrentItem().position.y);
}

}  // namespace v2k::kit
