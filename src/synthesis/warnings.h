// The box "I'm sorry!..", with its answers "Продолжить" and "Отменить", and what it warns of.
#pragma once

#include "platform/screen_context.h"
#include "synthesis/tunings.h"
#include "synthesis/windows.h"

namespace v2k::synthesis {

/// True for "Продолжить".
bool AskToContinue(ScreenContext& screen, const WindowDef& window, const Lines& message);

/// A value outside its limits passes when the user insists; one that is not positive never does.
bool AdmitParameter(ScreenContext& screen, const ParameterRow& row, Real48 value);

/// A doubtful tuning passes when the user insists; an impossible one never does.
bool AdmitTuning(ScreenContext& screen, Suitability suitability);

}  // namespace v2k::synthesis
