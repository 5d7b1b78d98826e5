/*
 * Builds the graph by mapping every element to one edge between two vertices. A function is chosen
 * for the element first, then negated if the edge enters a '-' input, so a junction has nothing
 * left to do but add. One element without a usable function gives up the whole list.
 */
#include "analyser/reduction/working_list.h"

#include <algorithm>

namespace v2k::analyser {
namespace {

Vertex VertexOf(BranchEnd end) {
    return {.isJunction = end.kind != EndKind::Node, .number = end.number};
}

std::optional<WideFunction> FunctionOf(const Branch& branch, const Branch& output,
                                       const LetterFunctions& functions) {
    // Tested first, since another output would otherwise go on to get 1 or a function from the
    // map.
    if (branch.IsOutput() && branch != output) return ZeroTransferFunction();
    if (!branch.NeedsFunction()) return UnitTransferFunction();
    const auto found = functions.find(branch.letter);
    if (found == functions.end() || !found->second.HasDenominator()) return std::nullopt;
    return Widened(found->second);
}

}  // namespace

std::optional<WorkingList> BuildWorkingList(const ElementList& elements, const Branch& output,
                                            const LetterFunctions& functions) {
    WorkingList list;
    for (const Branch& branch : elements) {
        std::optional<WideFunction> function = FunctionOf(branch, output, functions);
        if (!function) return std::nullopt;
        if (branch.to.kind == EndKind::JunctionMinus) function = Negated(std::move(*function));
        list.push_back({VertexOf(branch.from), VertexOf(branch.to), std::move(*function)});
    }
    // CompileScheme hands over its elements last first, so this brings back the order of the
    // trace.
    std::ranges::reverse(list);
    return list;
}

}  // namespace v2k::analyser
