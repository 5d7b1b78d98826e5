// The editor's screen and keys. The screen always shows the picture of the grid, so what the user
// sees is what is compiled and saved.
#pragma once

#include "analyser/scheme_document.h"
#include "platform/screen_context.h"
#include "toolkit/status_line.h"

namespace v2k::analyser {

StatusLineText EditorStatusLine();

/// The drawing, with the digit of a compile error in the corner, and the status line.
void ShowEditorScreen(ScreenContext& screen, const SchemeDocument& scheme);

/// Until F10; then the drawing is compiled, and the screen shows the editor's drawing with the
/// compile result.
void RunSchemeEditor(ScreenContext& screen, SchemeDocument& scheme);

}  // namespace v2k::analyser
