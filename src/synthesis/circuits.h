// The drawings of the regulators and of the feedback link, each with its formulas.
#pragma once

#include "synthesis/report.h"

namespace v2k::synthesis {

enum class Loop { Current, Speed };

Lines FeedbackLinkDrawing(FeedbackKind kind);
Lines PIRegulatorDrawing(Loop loop);
/// Only the speed regulator can be of this type.
Lines PRegulatorDrawing();

}  // namespace v2k::synthesis
