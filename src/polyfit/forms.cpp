/*
 * Shows the text screens on which the user picks a command, edits values and reads results. The
 * forms are bound to variables by pointer before they run, so RunForm changes the caller's values
 * directly and its result matters only to the menu. The two lists write running text into a
 * TextWindow and wait for a key before it goes out of scope.
 */
#include "polyfit/forms.h"

#include "polyfit/fit_text.h"
#include "toolkit/input_form.h"
#include "toolkit/wait_key.h"

namespace v2k::polyfit {
namespace {

constexpr FormStyle kFitForm = {
    .numbers = kFitNumbers, .radioFallback = 0, .radioClickChooses = true};

/// From this line of the point list on, each waits for a key.
constexpr int kFirstPausedLine = 19;

}  // namespace

// The result of RunForm is cast straight to Command, so the labels must keep the order of the
// enumeration: "5. Расчет" stands for FitPolynomial, whose value is 5.
Command ChooseCommand(ScreenContext& screen, Command last) {
    int marked = static_cast<int>(last);
    InputForm menu(screen, {.x = 27, .y = 5, .width = 26, .height = 9}, {}, kFitForm);
    menu.BindChoices({&marked});
    for (const TextLiteral label :
         {"1. Ввод  точки "_cp, "2. Размер окна"_cp, "3. Удаление точек "_cp, "4. Вывод точек "_cp,
          "5. Расчет "_cp, "6. Вывод результатов"_cp}) {
        menu.WriteFormText(kNewLine + Radio(label));
    }
    menu.WriteFormText(kNewLine + LastRadio("7. Выход "_cp));
    return static_cast<Command>(menu.RunForm(marked));
}

void EditWindowSize(ScreenContext& screen, FitWindowLimits& limits) {
    constexpr int kAccept = 1;
    InputForm form(screen, {.x = 25, .y = 5, .width = 30, .height = 11}, "Размеры граф окна"_cp,
                   kFitForm);
    // The pointers stand in the order of the prompts below; change both together, or a value
    // appears under the wrong name.
    form.AddRealFields({&limits.xMin, &limits.xMax, &limits.yMin, &limits.yMax},
                       {.column = 6, .width = 8});
    for (const TextView prompt : {"Xmin "_cp, "Xmax "_cp, "Ymin "_cp, "Ymax "_cp}) {
        form.WriteFormText(kNewLine + Blanks(7) + RealField(prompt) + kNewLine);
    }
    form.WriteFormText(kNewLine + Blanks(7));
    form.AddButton(kAccept, "Ввод"_cp);
    form.WriteFormText(Blanks(5));
    form.AddButton(kCancelled, "Отказ"_cp);
    form.RunForm(kAccept);
}

void ChoosePowers(ScreenContext& screen, PowerFlags& chosen) {
    InputForm form(screen, {.x = 20, .y = 2, .width = 25, .height = 22}, "Диалог"_cp, kFitForm);
    for (int power = 0; power < kFitTermCount; ++power) {
        form.BindChoices({&chosen[power]});
        form.WriteFormText(Blanks(5) + CheckBox(IntegerText(power) + " степень"_cp) + kNewLine);
    }
    form.RunForm(1);
}

void ShowPointList(ScreenContext& screen, const FitPointList& points) {
    const TextWindow window(screen, {.x = 20, .y = 2, .width = 28, .height = 21});
    int line = 0;
    for (const FitPoint& point : points) {
        WriteLine(screen, PointLine(point));
        if (++line >= kFirstPausedLine) WaitAnyKey(screen);
    }
    WaitAnyKey(screen);
}

void ShowCoefficients(ScreenContext& screen, const FitTerms& terms) {
    const TextWindow window(screen, {.x = 25, .y = 2, .width = 30, .height = 22});
    for (int power = kFitTermCount - 1; power >= 0; --power) {
        // The line break comes first, so that none follows the last line, where it could scroll
        // the list.
        Write(screen, kNewLine + CoefficientLine(power, terms[power]));
    }
    WaitAnyKey(screen);
}

}  // namespace v2k::polyfit
