// The transfer function from a scheme's inputs to each of its outputs, or why there is none.
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "analyser/scheme/scheme_compiler.h"
#include "base/result.h"
#include "numeric/roots.h"
#include "numeric/transfer_function.h"

namespace v2k::analyser {

using LetterFunctions = std::map<char, TransferFunction>;

struct OutputFunction {
    char letter = ' ';
    /// Without common roots. The denominator is monic, unless that would pass the six-byte range.
    /// The order is at most 30, which is more than a file holds.
    TransferFunction function;
    /// The roots of its denominator: fewer than the order when the function is improper.
    FoundRoots poles;
};

enum class ReductionFailure {
    /// The compiler stopped at an error, so its list is not the whole drawing.
    NotCompiled,
    NoOutput,
    /// Two outputs have one letter, and results are kept by letter.
    RepeatedOutput,
    /// An element's letter has no function, or one without a denominator.
    MissingFunction,
    /// The rules cannot reduce it; why, is told to the user, who can change different things.
    NoRuleApplies,
    LoopGainOfOne,
    OrderTooHigh,
    CoefficientsOutOfRange,
};

inline bool IsUnsolvable(ReductionFailure failure) {
    return failure >= ReductionFailure::NoRuleApplies;
}

/// Either may be left empty.
struct ProgressListener {
    /// Before an output is reduced.
    std::function<void(char letter)> outputStarts;
    /// For each zero and pole of its function, before they are cancelled.
    std::function<void()> rootFound;
};

/// One result for each output, in the order of the element list. All inputs carry the same signal.
/// The progress is told as each output is reduced, in that order; the first failure ends it.
Result<std::vector<OutputFunction>, ReductionFailure> ReduceOutputs(
    const CompiledScheme& scheme, const LetterFunctions& functions,
    const ProgressListener& progress = {});

}  // namespace v2k::analyser
