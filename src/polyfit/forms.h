// The program's text screens: the menu, the two forms and the two lists.
#pragma once

#include "polyfit/point_editor.h"

namespace v2k::polyfit {

/// In the order of the menu.
enum class Command {
    None,
    EnterPoints,
    EditWindowSize,
    RemovePoints,
    ShowPointList,
    FitPolynomial,
    ShowCoefficients,
    Quit,
};

/// Opens on the last command, which is marked. None for Esc.
Command ChooseCommand(Command last);

// Esc leaves the values as they were.

void EditWindowSize(FitWindowLimits& limits);
void ChoosePowers(PowerFlags& chosen);

void ShowPointList(const FitPointList& points);
void ShowCoefficients(const FitTerms& terms);

}  // namespace v2k::polyfit
