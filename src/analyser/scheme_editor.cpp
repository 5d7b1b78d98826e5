#include "analyser/scheme_editor.h"

#include <algorithm>

#include "analyser/grid_editing.h"
#include "analyser/scheme/scheme_picture.h"
#include "toolkit/text_window.h"
#include "toolkit/wait_key.h"

namespace v2k::analyser {
namespace {

constexpr Attribute kEditorColors = Colors(kYellow, kBlue);

void ShowGrid(const SchemeGrid& grid, CompileError error, Point cursor) {
    int row = 0;
    for (const Text& text : SchemePicture(grid))
        WriteAt(TheScreen(), {1, ++row}, text, kEditorColors);
    PutCell(TheScreen(), {1, 1}, {static_cast<char>(error), kEditorColors});
    SetScreenCursor(TheScreen(), ScreenCellOf(cursor));
}

void RedrawScheme(const SchemeDocument& scheme) {
    ShowGrid(scheme.grid, scheme.compiled.error, scheme.cursor);
}

std::optional<GridCell> DirectionOf(std::uint8_t code) {
    switch (code) {
        case key::Up.Code(): return kLineUp;
        case key::Down.Code(): return kLineDown;
        case key::Left.Code(): return kLineLeft;
        case key::Right.Code(): return kLineRight;
        default: return std::nullopt;
    }
}

char ReadLetter() {
    InputEvent event = WaitEvent();
    while (event.kind != EventKind::Key || !CanBeLetter(event.key.Character())) event = WaitEvent();
    return event.key.Character();
}

void EnterElement(SchemeDocument& scheme, ElementKind kind) {
    if (!CanPlaceElement(scheme.grid, scheme.cursor)) return;
    SchemeGrid unnamed = scheme.grid;
    PlaceElement(unnamed, scheme.cursor, kind, ' ');
    ShowGrid(unnamed, scheme.compiled.error, scheme.cursor);
    PlaceElement(scheme.grid, scheme.cursor, kind, ReadLetter());
}

void PaintLineLabel(Attribute colors) { FillAttribute(TheScreen(), {13, kRows}, 10, colors); }

void RunLineMode(SchemeDocument& scheme) {
    if (!CanStartLine(scheme.grid, scheme.cursor)) return;
    PaintLineLabel(Colors(kLightGreen, kMagenta));
    for (auto code = WaitKey(); code != key::Esc.Code(); code = WaitKey()) {
        if (const auto direction = DirectionOf(code)) {
            scheme.cursor = ExtendLine(scheme.grid, scheme.cursor, *direction);
            RedrawScheme(scheme);
        }
    }
    PaintLineLabel(Colors(kBlack, kLightGray));
}

void ShowPalette(const TextWindow& window, int current) {
    for (int type = 0; type < std::ssize(kJunctionPalette); ++type) {
        const Attribute colors = type == current ? Colors(kBlue, kBrown) : Colors(kBrown, kCyan);
        const auto [top, glyph, bottom] = kJunctionPalette.at(type);
        Point at = window.ToScreen({2 + 2 * type, 2});
        for (const char character : {top, glyph, bottom}) {
            PutCell(TheScreen(), {at.x, at.y++}, {character, colors});
        }
    }
}

std::optional<int> ChooseJunctionType() {
    const TextWindow window({.width = 17, .height = 5}, "Выбор сумматора"_cp);
    const PushedCursorShape shape(TheScreen(), CursorShape::Hidden);
    for (int type = 0;;) {
        ShowPalette(window, type);
        const std::uint8_t code = WaitKey();
        if (code == key::Enter.Code()) return type;
        if (code == key::Esc.Code()) return std::nullopt;
        if (const auto direction = DirectionOf(code)) {
            type += *direction == kLineUp || *direction == kLineLeft ? -1 : 1;
            type = std::clamp<int>(type, 0, kJunctionPalette.size() - 1);
        }
    }
}

void EnterJunction(SchemeDocument& scheme) {
    if (!CanPlaceJunction(scheme.grid, scheme.cursor)) return;
    if (const auto type = ChooseJunctionType()) PlaceJunction(scheme.grid, scheme.cursor, *type);
}

/// False for a key that does not edit.
bool Edit(SchemeDocument& scheme, std::uint8_t code) {
    switch (code) {
        case key::F3.Code(): EnterElement(scheme, ElementKind::Plain); break;
        case key::F4.Code(): RunLineMode(scheme); break;
        case key::F5.Code(): EnterElement(scheme, ElementKind::Input); break;
        case key::F6.Code(): EnterElement(scheme, ElementKind::Output); break;
        case key::F7.Code(): EnterJunction(scheme); break;
        case key::F8.Code(): DeleteAt(scheme.grid, scheme.cursor); break;
        default: return false;
    }
    return true;
}

}  // namespace

StatusLineText EditorStatusLine() {
    return {{{key::F3, "Ф3 Элемент"_cp},
             {key::F4, "Ф4 Линия"_cp},
             {key::F5, "Ф5 Вход"_cp},
             {key::F6, "Ф6 Выход"_cp},
             {key::F7, "Ф7 Сумматор"_cp},
             {key::F8, "Ф8 Удалить"_cp},
             {key::F10, "Ф10 Меню"_cp}}};
}

void ShowEditorScreen(const SchemeDocument& scheme) {
    RedrawScheme(scheme);
    DrawStatusLine();
}

void RunSchemeEditor(SchemeDocument& scheme) {
    const PushedCursorShape shape(TheScreen(), CursorShape::Underline);
    RedrawScheme(scheme);
    for (auto code = WaitKey(); code != key::F10.Code(); code = WaitKey()) {
        if (const auto direction = DirectionOf(code)) {
            scheme.cursor = MovedCursor(scheme.grid, scheme.cursor, *direction);
        } else if (Edit(scheme, code)) {
            scheme.recalculationNeeded = scheme.unsaved = true;
        }
        RedrawScheme(scheme);
    }
    scheme.compiled = CompileScheme(scheme.grid);
}

}  // namespace v2k::analyser
