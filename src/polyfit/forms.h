// The program's text screens: the menu, the two forms and the two lists.
#pragma once

#include "platform/screen_context.h"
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
Command ChooseCommand(ScreenContext& screen, Command last);

// Esc leaves the values as they were.

void EditWindowSize(ScreenContext& screen, FitWindowLimits& limits);
void ChoosePowers(ScreenContext& screen, PowerFlags& chosen);

void ShowPointList(ScreenContext& screen, const FitPointList& points);
void ShowCoefficients(ScreenContext& screen, const FitTerms& terms);

}  // namespace v2k::polyfit
