#include "analyser/reduction/output_functions.h"

#include "analyser/reduction/cancellation.h"
#include "analyser/reduction/reduction_rules.h"

namespace v2k::analyser {
namespace {

std::optional<ReductionFailure> FaultOf(const CompiledScheme& scheme) {
    if (scheme.error != CompileError::None) return ReductionFailure::NotCompiled;
    Text letters;
    for (const Branch& branch : scheme.elements) {
        if (!branch.IsOutput()) continue;
        if (letters.find(branch.letter) != Text::npos) return ReductionFailure::RepeatedOutput;
        letters += branch.letter;
    }
    if (letters.empty()) return ReductionFailure::NoOutput;
    return std::nullopt;
}

std::optional<TransferFunction> FinalFunction(WorkingList list, const ProgressListener& progress) {
    std::optional<WideFunction> reduced = ReduceScheme(std::move(list));
    if (!reduced) return std::nullopt;
    return Narrowed(CancelCommonRoots(std::move(*reduced), progress.rootFound));
}

}  // namespace

Result<std::vector<OutputFunction>, ReductionFailure> ReduceOutputs(
    const CompiledScheme& scheme, const LetterFunctions& functions,
    const ProgressListener& progress) {
    if (const auto fault = FaultOf(scheme)) return *fault;
    std::vector<OutputFunction> results;
    for (const Branch& output : scheme.elements) {
        if (!output.IsOutput()) continue;
        std::optional<WorkingList> list = BuildWorkingList(scheme.elements, output, functions);
        if (!list) return ReductionFailure::MissingFunction;
        if (progress.outputStarts) progress.outputStarts(output.letter);
        const std::optional<TransferFunction> function = FinalFunction(std::move(*list), progress);
        if (!function) return ReductionFailure::Unsolvable;
        results.push_back({output.letter, *function, FindRoots(function->Denominator())});
    }
    return results;
}

}  // namespace v2k::analyser
