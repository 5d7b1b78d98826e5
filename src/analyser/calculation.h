// From a compiled scheme and its link files to the result of each output.
#pragma once

#include "analyser/reduction/output_functions.h"
#include "analyser/scheme_document.h"

namespace v2k::analyser {

/// The form of the results has room for no more.
inline constexpr int kMostOutputs = 10;

struct CalculationFailure {
    Text message;
    /// If a link failed: which one, why, and where it is mended.
    Text detail;
};

/// Leaves one record for each output that is drawn, with a fresh result and no curves. A failure
/// changes nothing.
std::optional<CalculationFailure> Calculate(SchemeDocument& scheme,
                                            const ProgressListener& progress = {});

}  // namespace v2k::analyser
