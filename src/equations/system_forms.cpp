/*
 * Asks for the size of a linear system, then edits all its coefficients in one form. The fields
 * are bound to the caller's variables, and the form writes them back only when it is accepted.
 * Neither function looks at the result of RunFormDialog, so after Esc the old values simply stand.
 */
#include "equations/system_forms.h"

namespace v2k::equations {
namespace {

/// The columns that the fields of one equation share.
constexpr int kRoom = 76;

/// The prompt, with its field in the row below; together they take `width` columns.
void AddCell(kit::Screen& screen, kit::FormWindow& form, int width, TextView letters,
             const Text& indices, Real48& value) {
    // The field is placed relative to the output position, so it is added before the indices move
    // that on.
    form.AddInputField(letters, value, {.column = 1, .row = 1, .width = width - 1});
    screen.PutString(PadRight(indices, width - static_cast<int>(letters.size())));
}

}  // namespace

int AskSystemSize(kit::Screen& screen, SizeForm& values) {
    while (true) {
        kit::FormWindow form(screen, {4, 11, 30, 2});
        form.AddInputField("число уравнений:"_cp, values.size, {.column = 20, .width = 8});
        form.WindowNewLine();
        form.AddCheckBox("Печать"_cp, values.print);
        form.RunFormDialog();
        // After Esc this is the number from before: none counts as 0 and brings the form back,
        // while a valid one is returned.
        const int n = kit::GetIntFieldUnclamped(values.size.value.value_or(0));
        if (n >= 1 && n <= kMostEquations) return n;
    }
}

void EditCoefficients(kit::Screen& screen, ComplexSystem& system) {
    const int n = static_cast<int>(system.size());
    // An unknown takes two cells in a row, and the right side two more. For n = 2 that makes 6
    // cells of 12 columns, in a window 73 wide and 4 high.
    const int cells = 2 * n + 2;
    const int width = kRoom / cells;
    kit::FormWindow form(screen, {6, 11, width * cells + 1, 2 * n});
    for (int i = 0; i < n; ++i) {
        form.WindowGotoXY(1, 2 * i + 1);
        const Text row = IntegerText(i + 1);
        for (int j = 0; j < n; ++j) {
            const Text indices = row + IntegerText(j + 1);
            AddCell(screen, form, width, "А"_cp, indices, system[i][j].re);
            AddCell(screen, form, width, "jВ"_cp, indices, system[i][j].im);
        }
        AddCell(screen, form, width, "C"_cp, row, system[i].back().re);
        AddCell(screen, form, width, "jD"_cp, row, system[i].back().im);
    }
    form.RunFormDialog();
}

}  // namespace v2k::equations
