/*
 * Reduces a compiled scheme to one transfer function for each output. The scheme is checked as a
 * whole first; then each output gets its own working list, which is reduced, freed of common
 * roots, narrowed to six-byte numbers and searched for poles. The first failure ends the work, and
 * the results gathered so far are dropped with it.
 */
#include "analyser/reduction/output_functions.h"

#include "analyser/reduction/cancellation.h"
#include "analyser/reduction/reduction_rules.h"
#include "numeric/memo.h"

namespace v2k::analyser {
namespace {

// Runs before any reduction, so these faults come without progress calls. Outputs lettered y, z, y
// fail at the third. Passing also means there is at least one output, so a successful result is
// not empty.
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

using OutputResult = Result<OutputFunction, ReductionFailure>;

OutputResult ReducedOutput(char letter, WorkingList list, const std::function<void()>& rootFound) {
    Result<WideFunction, Unsolved> reduced = ReduceScheme(std::move(list));
    if (!reduced) return FailureOf(reduced.Error());
    // Roots are cancelled while the coefficients are still wide. Narrowing can fail even after a
    // successful reduction.
    const auto narrow = Narrowed(CancelCommonRoots(std::move(*reduced), rootFound));
    if (!narrow) return ReductionFailure::CoefficientsOutOfRange;
    // The poles come from the narrowed denominator, so they belong to the coefficients that are
    // returned with them.
    return OutputFunction{letter, *narrow, FindRoots(narrow->Denominator())};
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
        // Built anew for each output, because the reduction uses up the list it is given.
        std::optional<WorkingList> list = BuildWorkingList(scheme.elements, output, functions);
        if (!list) return ReductionFailure::MissingFunction;
        if (progress.outputStarts) progress.outputStarts(output.letter);
        OutputResult result = ReducedOutput(output.letter, std::move(*list), progress.rootFound);
        if (!result) return result.Error();
        results.push_back(std::move(*result));
    }
    return results;
}

}  // namespace v2k::analyser
