/*
 * Runs the editor as nested key loops over one SchemeDocument. RunSchemeEditor() moves the cursor
 * or hands the key to Edit(), whose commands change the grid and may wait for further keys
 * themselves, then redraws the scheme. The grid is compiled only when F10 ends the loop, so the
 * error digit shown while editing is that of the last compilation.
 */
#include "analyser/scheme_editor.h"

#include <algorithm>

#include "analyser/grid_editing.h"
#include "analyser/scheme/scheme_picture.h"
#include "toolkit/text_window.h"
#include "toolkit/wait_key.h"

namespace v2k::analyser {
namespace {

constexpr Attribute kEditorColors = Colors(kYellow, kBlue);

/// The digit of a compile error, over the drawing's first cell.
void ShowCompileError(ScreenContext& screen, CompileError error) {
    // The value of None is a blank, so showing it wipes an earlier digit.
    PutCell(screen, {1, 1}, {static_cast<char>(error), kEditorColors});
}

void ShowGrid(ScreenContext& screen, const SchemeGrid& grid, CompileError error, Point cursor) {
    int row = 0;
    for (const Text& text : SchemePicture(grid)) WriteAt(screen, {1, ++row}, text, kEditorColors);
    // Must follow the picture, whose first row would cover the digit.
    ShowCompileError(screen, error);
    SetScreenCursor(screen, ScreenCellOf(cursor));
}

void RedrawScheme(ScreenContext& screen, const SchemeDocument& scheme) {
    ShowGrid(screen, scheme.grid, scheme.compiled.error, scheme.cursor);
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

char ReadLetter(ScreenContext& screen) {
    InputEvent event = WaitEvent(screen);
    // Waits on through events that are not keys and through characters with the values 0, 4, 8 and
    // 12, which a letter column would take for a line.
    while (event.kind != EventKind::Key || !CanBeLetter(event.key.Character()))
        event = WaitEvent(screen);
    return event.key.Character();
}

void EnterElement(ScreenContext& screen, SchemeDocument& scheme, ElementKind kind) {
    if (!CanPlaceElement(scheme.grid, scheme.cursor)) return;
    // A copy shows the element with a blank letter while the user is asked for the real one; a
    // blank counts as a letter, so the shape appears. The document's own grid is changed only
    // after the key has come.
    SchemeGrid unnamed = scheme.grid;
    PlaceElement(unnamed, scheme.cursor, kind, ' ');
    ShowGrid(screen, unnamed, scheme.compiled.error, scheme.cursor);
    PlaceElement(scheme.grid, scheme.cursor, kind, ReadLetter(screen));
}

void PaintLineLabel(ScreenContext& screen, Attribute colors) {
    // The position and width are fixed here and not taken from EditorStatusLine(), so they depend
    // on the labels there keeping their places.
    FillAttribute(screen, {13, kRows}, 10, colors);
}

void RunLineMode(ScreenContext& screen, SchemeDocument& scheme) {
    if (!CanStartLine(scheme.grid, scheme.cursor)) return;
    PaintLineLabel(screen, Colors(kLightGreen, kMagenta));
    // Only Esc leaves this mode. Keys without a direction are ignored, F10 among them, so the
    // label always gets its usual colours back before the editor can end.
    for (auto code = WaitKey(screen); code != key::Esc.Code(); code = WaitKey(screen)) {
        if (const auto direction = DirectionOf(code)) {
            // ExtendLine() gets the grid to draw in and returns where the cursor goes, so the next
            // arrow key continues from there.
            scheme.cursor = ExtendLine(scheme.grid, scheme.cursor, *direction);
            RedrawScheme(screen, scheme);
        }
    }
    PaintLineLabel(screen, Colors(kBlack, kLightGray));
}

void ShowPalette(ScreenContext& screen, const TextWindow& window, int current) {
    for (int type = 0; type < std::ssize(kJunctionPalette); ++type) {
        const Attribute colors = type == current ? Colors(kBlue, kBrown) : Colors(kBrown, kCyan);
        const auto [top, glyph, bottom] = kJunctionPalette.at(type);
        // Each type takes one column, with a gap between: type 0 stands at x = 2 and type 7 at x =
        // 16, each filling rows 2 to 4.
        Point at = window.ToScreen({2 + 2 * type, 2});
        for (const char character : {top, glyph, bottom}) {
            PutCell(screen, {at.x, at.y++}, {character, colors});
        }
    }
}

std::optional<int> ChooseJunctionType(ScreenContext& screen) {
    const TextWindow window(screen, {.width = 17, .height = 5}, "Выбор сумматора"_cp);
    const PushedCursorShape shape(screen, CursorShape::Hidden);
    // The number counted here is an index into kJunctionPalette, and it is returned as such.
    for (int type = 0;;) {
        ShowPalette(screen, window, type);
        const std::uint8_t code = WaitKey(screen);
        if (code == key::Enter.Code()) return type;
        if (code == key::Esc.Code()) return std::nullopt;
        if (const auto direction = DirectionOf(code)) {
            type += *direction == kLineUp || *direction == kLineLeft ? -1 : 1;
            // Stops at the ends without wrapping: Up at 0 gives -1 and returns to 0, Right at 7
            // gives 8 and returns to 7.
            type = std::clamp<int>(type, 0, kJunctionPalette.size() - 1);
        }
    }
}

void EnterJunction(ScreenContext& screen, SchemeDocument& scheme) {
    // Checked before the window opens, so no type is asked for where a junction cannot go.
    if (!CanPlaceJunction(scheme.grid, scheme.cursor)) return;
    if (const auto type = ChooseJunctionType(screen))
        PlaceJunction(scheme.grid, scheme.cursor, *type);
}

/// False for a key that does not edit.
bool Edit(ScreenContext& screen, SchemeDocument& scheme, std::uint8_t code) {
    // The result tells whether the key belongs to a command, not whether the grid changed: it is
    // true even after Esc in the junction window.
    switch (code) {
        case key::F3.Code(): EnterElement(screen, scheme, ElementKind::Plain); break;
        case key::F4.Code(): RunLineMode(screen, scheme); break;
        case key::F5.Code(): EnterElement(screen, scheme, ElementKind::Input); break;
        case key::F6.Code(): EnterElement(screen, scheme, ElementKind::Output); break;
        case key::F7.Code(): EnterJunction(screen, scheme); break;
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

void ShowEditorScreen(ScreenContext& screen, const SchemeDocument& scheme) {
    RedrawScheme(screen, scheme);
    DrawStatusLine(screen);
}

void RunSchemeEditor(ScreenContext& screen, SchemeDocument& scheme) {
    const PushedCursorShape shape(screen, CursorShape::Underline);
    RedrawScheme(screen, scheme);
    for (auto code = WaitKey(screen); code != key::F10.Code(); code = WaitKey(screen)) {
        // Arrow keys are tested first and only move the cursor, so they leave both flags alone.
        if (const auto direction = DirectionOf(code)) {
            scheme.cursor = MovedCursor(scheme.grid, scheme.cursor, *direction);
        } else if (Edit(screen, scheme, code)) {
            scheme.recalculationNeeded = scheme.unsaved = true;
        }
        // Runs after every key, so it also paints the scheme again after the junction window or an
        // element preview.
        RedrawScheme(screen, scheme);
    }
    // Replaces the elements and the error together, even if nothing was edited. UpdateTypesTable()
    // reads this result, so it must run after the editor has returned to see the new letters.
    scheme.compiled = CompileScheme(scheme.grid);
    ShowCompileError(screen, scheme.compiled.error);
}

}  // namespace v2k::analyser
