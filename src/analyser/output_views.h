// The windows that show one output's result: its tables, its formula and its coefficients.
#pragma once

#include "analyser/output_record.h"
#include "platform/keys.h"
#include "platform/screen_context.h"
#include "toolkit/printer.h"

namespace v2k::analyser {

// A table goes on by a row for each key. The rows that were seen become the output's curves. A mere
// gain has neither tables nor a formula.

void ComputeStepResponseTable(ScreenContext& screen, OutputRecord& output);
void ComputeFrequencyResponseTable(ScreenContext& screen, OutputRecord& output);
/// Those that are wanted and have no curve yet.
void ComputeMissingTables(ScreenContext& screen, OutputRecord& output);

void ShowAnalyticResponse(ScreenContext& screen, const OutputRecord& output);

/// The key P prints them.
void ShowCoefficients(ScreenContext& screen, const OutputRecord& output, Printer& printer);

/// For an order that no file holds.
Text OrderTooHighText(const OutputRecord& output);

bool IsPrintKey(std::optional<Key> pressed);

}  // namespace v2k::analyser
