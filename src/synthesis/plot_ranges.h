// What the loop check's plot spans. It is edited with the drive's data, but not stored with it.
#pragma once

#include <optional>

#include "synthesis/drive_model.h"

namespace v2k::synthesis {

struct Range {
    Real48 from, to;

    Extended Span() const { return to.Wide() - from.Wide(); }
};

struct PlotRanges {
    Range gamma = {1, 20};
    Range C = {0, 5000};
    /// T12, which the plot calls Ty.
    Range Ty = {0, 0.02};
};

/// Why no boundary can be searched for or drawn in these ranges, if that is so.
std::optional<Refusal> CheckRanges(const PlotRanges& ranges);

}  // namespace v2k::synthesis
