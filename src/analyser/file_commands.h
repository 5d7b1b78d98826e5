// The commands of the menu "Файл", and the questions that guard an unsaved scheme.
#pragma once

#include "analyser/scheme_document.h"
#include "platform/screen_context.h"
#include "toolkit/printer.h"

namespace v2k::analyser {

void LoadScheme(ScreenContext& screen, SchemeDocument& scheme);
/// False when the user cancels or the files cannot be written.
bool SaveScheme(ScreenContext& screen, SchemeDocument& scheme);

void ExportSchemeText(ScreenContext& screen, const SchemeDocument& scheme);
void PrintScheme(const SchemeDocument& scheme, Printer& printer);

/// Both are true when the scheme is saved, now or before, or the user gives it up.
bool ConfirmExit(ScreenContext& screen, SchemeDocument& scheme);
bool ConfirmDiscard(ScreenContext& screen, SchemeDocument& scheme);

}  // namespace v2k::analyser
