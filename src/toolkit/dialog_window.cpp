#include "toolkit/dialog_window.h"

#include "toolkit/status_line.h"

namespace v2k {
namespace {

WindowDef WithDialogColors(const WindowDef& def) {
    WindowColors defaults = {.item = Colors(kBlack, kCyan), .currentItem = Colors(kWhite, kBrown)};
    if (def.colors.text == 0 && def.colors.frame == 0) {
        defaults.text = defaults.frame = Colors(kWhite, kGreen);
    }
    return def.WithDefaultColors(defaults);
}

StatusLineText DialogHint() {
    return {{{key::Right, "─→"_cp},
             {key::Left, "←─"_cp},
             {key::Up, "↑"_cp},
             {key::Down, "↓"_cp},
             {key::Tab, "Tab"_cp},
             {key::ShiftTab, "Shift+Tab"_cp},
             {key::Esc, "Esc"_cp}},
            " Выход"_cp};
}

}  // namespace

DialogWindow::DialogWindow(ScreenContext& screen, const WindowDef& def, TextView title)
    : TextWindow(screen, WithDialogColors(def), title) {
    OpenTextArea();
}

void DialogWindow::OpenTextArea() const {
    Rect area = Interior();
    ++area.width;
    SetOutputWindow(Screen(), area);
}

TextView DialogWindow::WriteDialogText(TextView text) {
    for (text = WriteWindowText(Screen(), text); !text.empty();
         text = WriteWindowText(Screen(), text)) {
        if (markup::Take(text, markup::kNextRow)) {
            SetCursorPos(Screen(), {leftColumn_, CursorPos(Screen()).y + 1});
            continue;
        }
        leftColumn_ = CursorPos(Screen()).x;
        if (markup::Take(text, markup::kItem)) {
            WriteMarkedItem(text);
        } else if (!markup::Take(text, markup::kMarkColumn)) {
            break;
        }
    }
    return text;
}

void DialogWindow::WriteMarkedItem(TextView& text) {
    const TextView label = markup::TakeLabel(text);
    if (markup::Take(text, markup::kItem)) {
        AddButton(itemCounter_ + 1, label);
    } else {
        AddDialogItem(itemCounter_ + 1, label);
    }
}

int DialogWindow::AddItem(DialogItem item, TextView text) {
    item.at = CursorPos(Screen());
    item.width = static_cast<int>(text.size());
    ++itemCounter_;
    WriteInto(Screen(), OutputWindow(Screen()), Palette().item, text);
    return items_.Insert(std::move(item));
}

void DialogWindow::AddDialogItem(int number, TextView text, ItemHandler handler) {
    AddItem({.number = number, .handler = std::move(handler)}, text);
}

void DialogWindow::AddButton(int number, TextView text) {
    const auto handler = [this](const InputEvent& arrival) { return HandleButtonItem(arrival); };
    current_ = AddItem({.number = number, .handler = handler}, text);
    DrawButtonShadow(CurrentItem().Cells(), true);
    SetCursorPos(Screen(), CurrentItem().at + Point{CurrentItem().width + 1, 0});
}

void DialogWindow::DrawButtonShadow(Rect button, bool visible) const {
    const Color ground = BackOf(Palette().text);
    const Attribute colors = Colors(visible ? kBlack : ground, ground);
    WriteAt(Screen(), ToScreen({button.Right() + 1, button.y}), "▄"_cp, colors);
    WriteAt(Screen(), ToScreen({button.x + 1, button.y + 1}), Text(button.width, U'▀'_cp), colors);
}

InputEvent DialogWindow::HandleButtonItem(const InputEvent& arrival) {
    if (arrival.kind != EventKind::OnItem) return ReadItemEvent();
    const Rect button = CurrentItem().Cells();
    const Point at = ToScreen(button.TopLeft());
    const SavedRect face = SaveScreenRect(Screen(), button.MovedTo(at));
    DrawButtonShadow(button, false);
    PutCell(Screen(), at, {' ', Palette().text});
    RestoreScreenRect(Screen(), face, at + Point{1, 0});
    InputEvent event = ReadItemEvent();
    while (event.kind == EventKind::Held) event = ReadItemEvent();
    RestoreScreenRect(Screen(), face, ToScreen(button.TopLeft()));
    DrawButtonShadow(button, true);
    return event;
}

InputEvent DialogWindow::ReadItemEvent() { return MouseItemEvent(ReadWindowEvent()); }

InputEvent DialogWindow::MouseItemEvent(const InputEvent& event) const {
    if (!event.IsRawMouse() || event.kind == EventKind::Held) return event;
    const Point at = FromScreen(event.cell);
    const auto hit = items_.Find([=](const DialogItem& item) { return item.Cells().Contains(at); });
    if (!hit) return event;
    switch (event.kind) {
        case EventKind::Released: return event.TurnedInto(EventKind::Chosen, *hit);
        case EventKind::DoubleClick: return event.TurnedInto(EventKind::DoubleChosen, *hit);
        default: return event.TurnedInto(EventKind::OnItem, *hit);
    }
}

int DialogWindow::RunDialog(int initial) {
    const PushedCursorShape shape(Screen(), CursorShape::Hidden);
    const StatusLine hint(Screen(), DialogHint());
    StartOn(initial);
    for (InputEvent event;;) {
        const ItemHandler& handler = CurrentItem().handler;
        event = handler ? handler(event) : ReadItemEvent();
        if (const auto result = ActOn(event)) return *result;
    }
}

void DialogWindow::StartOn(int initial) {
    const int wanted = initial != 0 ? initial : CurrentItem().number;
    if (initial == 0 && CurrentItem().enabled) return MoveAndAim(current_);
    const auto found = items_.Find([=](const DialogItem& item) { return item.number == wanted; });
    MoveAndAim(found.value_or(items_.Last()));
}

std::optional<int> DialogWindow::ActOn(const InputEvent& event) {
    switch (event.kind) {
        case EventKind::Key: return ActOnKey(event.key);
        case EventKind::OnItem: MoveTo(event.item); break;
        case EventKind::Chosen: MoveTo(event.item); return CurrentItem().number;
        case EventKind::DoubleChosen:
            MoveTo(event.item);
            ForgetPress(Screen());
            Pause(Screen(), kPressTime);
            return CurrentItem().number;
        default: break;
    }
    return std::nullopt;
}

std::optional<int> DialogWindow::ActOnKey(Key pressed) {
    if (pressed == key::Enter || pressed == key::CtrlEnter) return CurrentItem().number;
    if (pressed == key::Esc) return kCancelled;
    if (pressed == key::Tab || pressed == key::Right) ItemRight();
    if (pressed == key::ShiftTab || pressed == key::Left) ItemLeft();
    if (pressed == key::Up) MoveTo(items_.Above(current_, aim_));
    if (pressed == key::Down) MoveTo(items_.Below(current_, aim_));
    if (pressed == key::Home) MoveTo(0);
    return std::nullopt;
}

void DialogWindow::MoveAndAim(int index) {
    MoveTo(index);
    aim_ = CurrentItem().at.x + CurrentItem().width;
}

void DialogWindow::MoveTo(int index) {
    PaintCurrentItem(Palette().item);
    current_ = index;
    PaintCurrentItem(Palette().currentItem);
}

void DialogWindow::PaintCurrentItem(Attribute colors) const {
    FillAttribute(Screen(), ToScreen(CurrentItem().at), CurrentItem().width, colors);
    SetScreenCursor(Screen(), ToScreen(CurrentItem().at));
}

}  // namespace v2k
