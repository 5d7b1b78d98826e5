#include "analyser/reduction/output_functions.h"

#include <algorithm>

#include "analyser/reduction/cancellation.h"
#include "analyser/reduction/reduction_rules.h"
#include "numeric/memo.h"
#include "platform/parallel.h"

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

using OutputResult = Result<OutputFunction, ReductionFailure>;

OutputResult ReducedOutput(char letter, WorkingList list, const std::function<void()>& rootFound) {
    Result<WideFunction, Unsolved> reduced = ReduceScheme(std::move(list));
    if (!reduced) return FailureOf(reduced.Error());
    const auto narrow = Narrowed(CancelCommonRoots(std::move(*reduced), rootFound));
    if (!narrow) return ReductionFailure::CoefficientsOutOfRange;
    return OutputFunction{letter, *narrow, FindRoots(narrow->Denominator())};
}

struct OutputWork {
    const Branch* output = nullptr;
    /// Empty where a function is missing.
    std::optional<WorkingList> list;
    std::optional<OutputResult> result;
    /// What a helper found, to be told in the order of the outputs.
    int rootsFound = 0;
};

void Reduce(OutputWork& work, const std::function<void()>& rootFound) {
    // Each thread remembers on its own.
    const RememberingScope remembering;
    work.result = ReducedOutput(work.output->letter, std::move(*work.list), rootFound);
}

/// Below this order of its functions all together, an output takes little more to reduce than a
/// helper thread takes to start and to fill its CPU's caches: the two-mass schemes, of order 9,
/// are done sooner alone. The drive with a feedback, of order 13, takes three times as long for
/// each output, and is done sooner with helpers.
constexpr int kLeastHelpedOrder = 12;

/// The first output tells how large the scheme is.
bool IsWorthHelping(const std::vector<OutputWork>& works, Helpers helpers) {
    if (helpers != Helpers::WhereTheyPay || works.size() < 2 || !works[0].list) return false;
    int order = 0;
    for (const WorkingBranch& branch : *works[0].list) order += branch.function.Order();
    return order >= kLeastHelpedOrder;
}

}  // namespace

Result<std::vector<OutputFunction>, ReductionFailure> ReduceOutputs(
    const CompiledScheme& scheme, const LetterFunctions& functions,
    const ProgressListener& progress, Helpers helpers) {
    if (const auto fault = FaultOf(scheme)) return *fault;
    // The outputs are reduced from the same functions, and meet the same work.
    const RememberingScope remembering;
    std::vector<OutputWork> works;
    for (const Branch& output : scheme.elements) {
        if (output.IsOutput()) works.push_back({&output});
    }
    const auto build = [&](OutputWork& work) {
        work.list = BuildWorkingList(scheme.elements, *work.output, functions);
    };
    build(works[0]);
    // The outputs after the first may be reduced by helpers, while the progress is shown as the
    // outputs come in turn: the first one's as it goes, the others' once they are done.
    std::optional<ParallelTasks> helping;
    if (IsWorthHelping(works, helpers)) {
        helping.emplace(static_cast<int>(works.size()) - 1, [&](int task) {
            OutputWork& work = works[task + 1];
            build(work);
            if (!work.list) return;
            std::function<void()> count;
            if (progress.rootFound) count = [&work] { ++work.rootsFound; };
            Reduce(work, count);
        });
    }
    std::vector<OutputFunction> results;
    for (std::size_t i = 0; i < works.size(); ++i) {
        OutputWork& work = works[i];
        const bool helped = helping && i > 0;
        if (helped) {
            helping->Wait(static_cast<int>(i) - 1);
        } else if (i > 0) {
            build(work);
        }
        if (!work.list) return ReductionFailure::MissingFunction;
        if (progress.outputStarts) progress.outputStarts(work.output->letter);
        if (helped) {
            for (int root = 0; root < work.rootsFound; ++root) progress.rootFound();
        } else {
            Reduce(work, progress.rootFound);
        }
        if (!*work.result) return work.result->Error();
        results.push_back(std::move(**work.result));
    }
    return results;
}

}  // namespace v2k::analyser
