// The command "Анализ": the calculation, the form "Характеристики", and the result files.
#pragma once

#include "analyser/scheme_document.h"
#include "platform/screen_context.h"
#include "toolkit/printer.h"

namespace v2k::analyser {

/// Reads no key before the form opens, unless the calculation fails.
void RunCalculation(ScreenContext& screen, SchemeDocument& scheme, Printer& printer);

}  // namespace v2k::analyser
