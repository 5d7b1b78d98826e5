/*
 * Refuses plot ranges that are empty, reversed or start too low, naming the first rule broken, so
 * several bad ranges are corrected one after another.
 */
#include "synthesis/plot_ranges.h"

namespace v2k::synthesis {

std::optional<Refusal> CheckRanges(const PlotRanges& ranges) {
    const auto refuse = [](TextView rule) {
        return Refusal{"Исправьте диапазон графика. Должно быть:\n"_cp + rule};
    };
    const auto& [gamma, C, Ty] = ranges;
    // Equal ends are refused too, which keeps Span() above zero.
    if (gamma.from < 1 || gamma.to <= gamma.from) return refuse("1 <= Gamma от < Gamma до"_cp);
    if (C.from < 0 || C.to <= C.from) return refuse("0 <= С от < С до"_cp);
    if (Ty.from < 0 || Ty.to <= Ty.from) return refuse("0 <= Ty от < Ty до"_cp);
    return std::nullopt;
}

}  // namespace v2k::synthesis
