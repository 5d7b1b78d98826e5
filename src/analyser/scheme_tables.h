// The two lists of the menu "Таблица".
#pragma once

#include "analyser/scheme_document.h"

namespace v2k::analyser {

/// The compiled branches, to look at.
void ShowMainTable(const ElementList& elements);

/// The letters that need a function; choosing one opens its link.
void EditTypeTable(SchemeDocument& scheme);

}  // namespace v2k::analyser
