// "Реальные элементы": a circuit, its settings, and a form for its resistors and capacitors.
#pragma once

#include "platform/screen_context.h"
#include "synthesis/drive_data.h"

namespace v2k::synthesis {

/// Numbered as the items of their menu.
enum class Circuit { FeedbackLink = 1, CurrentRegulator, SpeedRegulator };

/// The settings are recomputed from the elements that the user accepts.
void ExamineElement(ScreenContext& screen, DriveData& drive, Circuit circuit);

}  // namespace v2k::synthesis
