/*
 * Leads the user through the degree, the coefficients and the range of X, in that order, since the
 * degree sets the rows of the coefficient form and the coefficients decide whether a range is
 * needed. The forms work on the caller's polynomial, so coefficients above a lowered degree stay
 * stored. While the coefficient form is open, two hot keys switch the current row between a
 * constant and a polynomial in X.
 */
#include "equations/sweep_forms.h"

#include "equations/hot_key_status_line.h"
#include "equations/sweep_texts.h"
#include "kit/boxes.h"
#include "kit/form_window.h"

namespace v2k::equations {
namespace {

constexpr Point kFirstForm = {20, 3};
constexpr Point kSideForm = {47, 3};

/// "a( 2)="
Text TermPrompt(char letter, int power) {
    // The inner parentheses matter: letter + '(' alone would add two characters as integers.
    return letter + ('(' + PadLeft(IntegerText(power), 2)) + ")="_cp;
}

// Both texts are four characters wide, so either one overwrites the other completely.
TextView KindMarker(const Coefficient& a) { return a.xDegree != 0 ? "F(X)"_cp : "    "_cp; }

int AskDegree(kit::Screen& screen, Rect where, int fieldWidth, int degree, int least) {
    Real48 value = degree;
    kit::FormWindow form(screen, where);
    form.AddInputField(" Степень полинома "_cp, value, {.column = 20, .width = fieldWidth});
    form.RunFormDialog();
    return kit::GetIntField(value, least, kHighestDegree);
}

void EditPolynomialInX(kit::Screen& screen, Coefficient& a) {
    kit::FormWindow form(screen, {kSideForm.x, kSideForm.y, 25, a.xDegree + 1},
                         "Ввод многочлена oт X"_cp);
    for (int j = a.xDegree; j >= 0; --j) {
        form.AddInputField(TermPrompt('c', j), a.inX[j], {.column = 10, .width = 10});
        form.WindowNewLine();
    }
    form.RunFormDialog();
}

enum class Kind { Constant, InX };

void EditCoefficientKind(kit::Screen& screen, const kit::RingItem& row, ParametricPolynomial& input,
                         Kind kind) {
    // Rows run from the highest power down: with degree 3 the first field's command gives index 3,
    // the third gives 1.
    Coefficient& a = input.coefficients[input.degree + kit::kFirstFieldCommand - row.command];
    screen.MoveCursor(row.position + Point{row.width, 0});
    // Degree 0 typed under F(X) also makes the coefficient constant, and no second form opens.
    a.xDegree = kind == Kind::Constant
                    ? 0
                    : AskDegree(screen, {kSideForm.x, kSideForm.y, 25, 1}, 3, a.xDegree, 0);
    screen.PutString(KindMarker(a));
    if (a.xDegree != 0) EditPolynomialInX(screen, a);
}

void EditCoefficients(kit::Screen& screen, ParametricPolynomial& input) {
    kit::FormWindow form(screen, {7, 3, 22, input.degree + 1}, "Ввод многочлена"_cp);
    for (int i = input.degree; i >= 0; --i) {
        Coefficient& a = input.coefficients[i];
        form.AddInputField(TermPrompt('a', i), a.constant, {.column = 11, .width = 10});
        screen.PutString(KindMarker(a));
        form.WindowNewLine();
    }
    const auto make = [&](Kind kind) {
        // The kind is copied because make's parameter is gone when the key is pressed; the rest is
        // captured by reference.
        return [&, kind] { EditCoefficientKind(screen, form.CurrentItem(), input, kind); };
    };
    // Declared after the form, so it is destroyed first and its hot keys are unregistered while
    // the form they refer to still exists.
    const HotKeyStatusLine status(screen, {{" Ф3-сonst  Ф4-F(X)"_cp, key::F3, make(Kind::Constant)},
                                           {"  КЛЮЧ-Продолжить "_cp, key::F4, make(Kind::InX)}});
    form.RunFormDialog();
}

/// False when the range is refused. It stays to be corrected; Esc returns to the one before.
bool AskRange(kit::Screen& screen, ParametricPolynomial& input, const SweepRange& before) {
    SweepRange& range = input.range;
    constexpr kit::FieldPlace kPlace = {.column = 20, .width = 6};
    kit::FormWindow form(screen, {kFirstForm.x, kFirstForm.y, 30, 3}, "Изменение пaраметра X"_cp);
    form.AddInputField("Начальное значение"_cp, range.start, kPlace);
    form.WindowNewLine();
    form.AddInputField("Конечное  значение"_cp, range.end, kPlace);
    form.WindowNewLine();
    form.AddInputField(" Шаг   изменения  "_cp, range.step, kPlace);
    if (form.RunFormDialog() == kit::kCancelled) range = before;
    const auto fault = FindRangeFault(input);
    if (fault) kit::ShowMessage(screen, RangeFaultText(*fault, input.degree));
    return !fault;
}

}  // namespace

void EditPolynomial(kit::Screen& screen, ParametricPolynomial& input) {
    input.degree = AskDegree(screen, {kFirstForm.x, kFirstForm.y, 30, 1}, 8, input.degree, 1);
    EditCoefficients(screen, input);
    // Taken once, before the first attempt, so Esc after several refused ranges still returns to
    // this one. It is checked like any other, and new coefficients may make it faulty, in which
    // case the form opens again.
    const SweepRange before = input.range;
    for (bool done = !input.DependsOnX(); !done;) done = AskRange(screen, input, before);
}

}  // namespace v2k::equations
