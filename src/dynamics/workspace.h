// What the commands of the program work on: the function under study, the ranges, the last tables,
// the screen and the printer.
#pragma once

#include "dynamics/response_tables.h"
#include "kit/boxes.h"
#include "kit/direct_video_screen.h"
#include "numeric/transfer_function_file.h"
#include "toolkit/printer.h"

namespace v2k::dynamics {

struct Workspace {
    explicit Workspace(ScreenContext& cells) : screen(cells) {}

    kit::DirectVideoScreen screen;
    Printer printer{screen.Cells(), [this] { return kit::AskToRetryPrinting(screen); }};

    int order = 0;
    /// Those above the order keep their values, and come back when it is raised.
    std::array<CoefficientPair, kMaxFileOrder + 1> pairs{};
    /// Of the function's denominator, found when the function was loaded or typed: those from
    /// which h(t) is computed, so that the list, the plane and the ranges agree with it.
    FoundRoots poles;
    /// Prepared from those poles, for the same function.
    std::optional<StepResponse> stepResponse;

    Range times;
    Range frequencies = {0.01, 100};
    int pointCount = 50;

    /// A table outlives its function: only running it again replaces it.
    std::optional<StepTable> stepTable;
    std::optional<FrequencyTable> frequencyTable;

    TransferFunction Function() const { return {{pairs.begin(), pairs.begin() + order + 1}}; }
};

// Each gives what a command needs, or else tells the user what to do first.

bool RequireFunction(Workspace& work);
std::optional<StepResponse> RequireStepResponse(Workspace& work);
bool RequireStepTable(Workspace& work);
bool RequireFrequencyTable(Workspace& work);

}  // namespace v2k::dynamics
