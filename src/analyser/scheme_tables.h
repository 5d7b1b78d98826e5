// The two lists of the menu "Таблица".
#pragma once

#include "analyser/scheme_document.h"
#include "platform/screen_context.h"

namespace v2k::analyser {

/// The compiled branches, to look at.
void ShowMainTable(ScreenContext& screen, const ElementList& elements);

/// The letters that need a function; choosing one opens its link.
void EditTypeTable(ScreenContext& screen, SchemeDocument& scheme);

}  // namespace v2k::analyser
