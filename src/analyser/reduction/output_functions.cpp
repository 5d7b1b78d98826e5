#include "analyser/reduction/output_functions.h"

#include "analyser/reduction/cancellation.h"
#include "analyser/reduction/reduction_rules.h"
#include "numeric/memo.h"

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

ReductionFailure FailureOf(Unsolved unsolved) {
    switch (unsolved) {
        case Unsolved::LoopGainOfOne: return ReductionFailure::LoopGainOfOne;
        case Unsolved::OrderTooHigh: return ReductionFailure::OrderTooHigh;
        case Unsolved::CoefficientsOutOfRange: return ReductionFailure::CoefficientsOutOfRange;
        case Unsolved::NoRuleApplies: break;
    }
    return ReductionFailure::NoRuleApplies;
}

Result<TransferFunction, ReductionFailure> FinalFunction(WorkingList list,
                                                         const ProgressListener& progress) {
    Result<WideFunction, Unsolved> reduced = ReduceScheme(std::move(list));
    if (!reduced) return FailureOf(reduced.Error());
    const auto narrow = Narrowed(CancelCommonRoots(std::move(*reduced), progress.rootFound));
    if (!narrow) return ReductionFailure::CoefficientsOutOfRange;
    return *narrow;
}

}  // namespace

Result<std::vector<OutputFunction>, ReductionFailure> ReduceOutputs(
    const CompiledScheme& scheme, const LetterFunctions& functions,
    const ProgressListener& progress) {
    if (const auto fault = FaultOf(scheme)) return *fault;
    // The outputs are reduced from the same functions, and meet the same work.
    const RememberingScope remembering;
    std::vector<OutputFunction> results;
    for (const Branch& output : scheme.elements) {
        if (!output.IsOutput()) continue;
        std::optional<WorkingList> list = BuildWorkingList(scheme.elements, output, functions);
        if (!list) return ReductionFailure::MissingFunction;
        if (progress.outputStarts) progress.outputStarts(output.letter);
        const auto function = FinalFunction(std::move(*list), progress);
        if (!function) return function.Error();
        results.push_back({output.letter, *function, FindRoots(function->Denominator())});
    }
    return results;
}

}  // namespace v2k::analyser
