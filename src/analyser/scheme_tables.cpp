#include "analyser/scheme_tables.h"

#include "analyser/link_dialog.h"
#include "toolkit/list_window.h"

namespace v2k::analyser {
namespace {

class TableWindow : public ListWindow {
public:
    TableWindow(ScreenContext& screen, TextView title, TextView heading, std::size_t rows,
                RowFormatter format)
        : ListWindow(screen, {.x = 63, .y = 2, .width = 16, .height = 21}, title) {
        WriteFormText(heading + kNewLine);
        SetupListWindow({.rows = 20, .textWidth = 16, .stride = 17}, std::move(format));
        FillListWindow(static_cast<int>(rows));
    }
};

Text EndText(BranchEnd end) {
    constexpr TextView kKindLetters = " УС-"_cp;
    return kKindLetters.at(static_cast<int>(end.kind)) + FormatRealRight(end.number, 2);
}

Text FormatMainTableRow(const Branch& branch) {
    return Text{' ', branch.letter} + " │ "_cp + EndText(branch.from) + " │ "_cp +
           EndText(branch.to);
}

Text FormatTypeTableRow(const LetterFile& row) {
    return Text{' ', row.letter} + " │Ввод Пер Фун"_cp;
}

void EditLink(ScreenContext& screen, SchemeDocument& scheme, LetterFile& row) {
    const Text name = EditTypeLink(screen, row.name, scheme.home).value_or(row.name);
    scheme.unsaved |= name != row.name;
    row.name = name;
    // Even a cancelled dialog may have changed what a file holds.
    scheme.recalculationNeeded = true;
}

}  // namespace

void ShowMainTable(ScreenContext& screen, const ElementList& elements) {
    TableWindow window(screen, "Основная таблица"_cp, "ФУН│ВХОД │ВЫХОД"_cp, elements.size(),
                       [&](std::optional<int> row) -> Text {
                           return row ? FormatMainTableRow(elements[*row]) : "   │     │     "_cp;
                       });
    window.RunForm(kListCellNumber);
}

void EditTypeTable(ScreenContext& screen, SchemeDocument& scheme) {
    if (scheme.compiled.elements.empty()) return;
    UpdateTypesTable(scheme);
    TableWindow window(screen, "Tаблица типов"_cp, "ФУН│    ТИП"_cp, scheme.types.size(),
                       [&](std::optional<int> row) -> Text {
                           return row ? FormatTypeTableRow(scheme.types[*row]) : "   │"_cp;
                       });
    constexpr int kCurrentItem = 0;
    while (window.RunForm(kCurrentItem) != kCancelled) {
        if (const auto row = window.CurrentRecord()) EditLink(screen, scheme, scheme.types[*row]);
    }
}

}  // namespace v2k::analyser
