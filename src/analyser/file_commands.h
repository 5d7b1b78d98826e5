// The commands of the menu "Файл", and the questions that guard an unsaved scheme.
#pragma once

#include "analyser/scheme_document.h"
#include "toolkit/printer.h"

namespace v2k::analyser {

void LoadScheme(SchemeDocument& scheme);
/// False when the user cancels or the files cannot be written.
bool SaveScheme(SchemeDocument& scheme);

void ExportSchemeText(const SchemeDocument& scheme);
void PrintScheme(const SchemeDocument& scheme, Printer& printer);

/// Both are true when the scheme is saved, now or before, or the user gives it up.
bool ConfirmExit(SchemeDocument& scheme);
bool ConfirmDiscard(SchemeDocument& scheme);

}  // namespace v2k::analyser
