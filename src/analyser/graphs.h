// The command "График": choosing among the computed curves, and drawing them.
#pragma once

#include "analyser/scheme_document.h"
#include "platform/display.h"
#include "platform/screen_context.h"
#include "toolkit/printer.h"

namespace v2k::analyser {

struct GraphSettings {
    VideoMode mode;
    /// The numbers in the form, as the user last left them.
    CurvePair chosen;
};

/// May leave the text screen black.
void ShowGraphs(ScreenContext& screen, const SchemeDocument& scheme, GraphSettings& settings,
                Printer& printer);

}  // namespace v2k::analyser
