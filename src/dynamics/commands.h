// The commands of the menu.
#pragma once

#include "dynamics/workspace.h"

namespace v2k::dynamics {

/// A file that cannot be used changes nothing, and gives the reason.
std::error_code LoadTransferFunction(Workspace& work, const Path& path);
void ChooseTransferFunction(Workspace& work);
void EditTransferFunction(Workspace& work);

void RunStepResponseTable(Workspace& work);
void RunFrequencyResponseTable(Workspace& work);

void ShowPolesGraph(Workspace& work);
void ShowStepGraph(Workspace& work);
void ShowStepAndAmplitudeGraphs(Workspace& work);
void ShowAmplitudeAndPhaseGraphs(Workspace& work);
void ShowLocusGraph(Workspace& work);
void ShowLogAmplitudeGraph(Workspace& work);

void PrintFunction(Workspace& work);
void PrintPoles(Workspace& work);
void PrintStepTable(Workspace& work);
void PrintAnalyticStepResponse(Workspace& work);
void PrintFrequencyTable(Workspace& work);
void PrintSetupDialog(Workspace& work);

}  // namespace v2k::dynamics
