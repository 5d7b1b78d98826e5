#include "analyser/reduction/reduction_rules.h"

#include <algorithm>
#include <array>

#include "numeric/function_algebra.h"

namespace v2k::analyser {
namespace {

/// The last three rules can move branches to and fro for ever. A reduction that ends seldom takes
/// more than two steps for each branch.
constexpr std::size_t kStepsPerBranch = 4;

/// Whether a rule applied, or why its combination failed.
using Outcome = Result<bool, Unsolved>;
constexpr bool kApplied = true;
constexpr bool kNoMatch = false;

/// The first few branches that match, in list order, and how many match in all. No rule looks
/// further than the third; good until the list changes its length.
class Branches {
public:
    void Add(WorkingBranch& branch) {
        if (count_ < std::ssize(first_)) first_[count_] = &branch;
        ++count_;
    }
    std::ptrdiff_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    WorkingBranch* operator[](std::ptrdiff_t i) const { return first_.at(i); }
    /// Of at most three.
    WorkingBranch* back() const { return first_.at(count_ - 1); }

private:
    std::array<WorkingBranch*, 3> first_ = {};
    std::ptrdiff_t count_ = 0;
};

/// Leaves out `except`.
Branches Select(WorkingList& list, const WorkingBranch* except, const auto& wanted) {
    Branches found;
    for (WorkingBranch& branch : list) {
        if (&branch != except && wanted(branch)) found.Add(branch);
    }
    return found;
}

Branches Leaving(WorkingList& list, Vertex from, const WorkingBranch* except = nullptr) {
    return Select(list, except, [&](const WorkingBranch& branch) { return branch.from == from; });
}

Branches Entering(WorkingList& list, Vertex to, const WorkingBranch* except = nullptr) {
    return Select(list, except, [&](const WorkingBranch& branch) { return branch.to == to; });
}

Branches Between(WorkingList& list, Vertex from, Vertex to, const WorkingBranch* except = nullptr) {
    return Select(list, except,
                  [&](const WorkingBranch& b) { return b.from == from && b.to == to; });
}

void Remove(WorkingList& list, const WorkingBranch& branch) {
    list.erase(list.begin() + (&branch - list.data()));
}

Outcome Change(WorkingBranch& branch, Vertex from, Vertex to, Combination function) {
    if (!function) return function.Error();
    branch = {from, to, std::move(*function)};
    return kApplied;
}

/// Gives `kept` the function of both branches and removes the other.
Outcome Merge(WorkingList& list, WorkingBranch& kept, const WorkingBranch& other,
              Combination function) {
    const Outcome outcome = Change(kept, kept.from, kept.to, std::move(function));
    Remove(list, other);
    return outcome;
}

/// A number above all in use, whether a branch starts or ends there.
int NewNumber(const WorkingList& list) {
    int highest = 0;
    for (const WorkingBranch& b : list) highest = std::max({highest, b.from.number, b.to.number});
    return highest + 1;
}

void InsertUnitBranch(WorkingList& list, Vertex from, Vertex to) {
    list.insert(list.begin(), {from, to, UnitTransferFunction()});
}

/// Rule 1: two branches with nothing else at the node or junction between them.
Outcome ReduceSeries(WorkingList& list, WorkingBranch& a) {
    if (!a.from.isJunction && Leaving(list, a.from).size() == 1) {
        if (const Branches before = Entering(list, a.from, &a); !before.empty()) {
            a.from = before[0]->from;
            return Merge(list, a, *before[0], CombineSeries(before[0]->function, a.function));
        }
    }
    if (a.to.isJunction && Entering(list, a.to).size() == 1) {
        if (const Branches after = Leaving(list, a.to, &a); !after.empty()) {
            a.to = after[0]->to;
            return Merge(list, a, *after[0], CombineSeries(after[0]->function, a.function));
        }
    }
    return kNoMatch;
}

/// Rule 2: a branch that passes nothing on, or that nothing feeds.
Outcome RemoveZeroBranch(WorkingList& list, WorkingBranch& a) {
    const bool fed = a.from == kInputVertex || !Entering(list, a.from).empty();
    if (fed && !a.function.IsZero()) return kNoMatch;
    Remove(list, a);
    return kApplied;
}

/// Rule 3: a branch that leads nowhere. A junction has no output but its self-loop, and nothing
/// but its self-loop feeds a node, so those lead nowhere too; what entered them goes next.
Outcome RemoveSelfLoop(WorkingList& list, WorkingBranch& a) {
    const bool leadsOn = a.to == kOutputJunction || !Leaving(list, a.to).empty();
    if (leadsOn && a.from != a.to) return kNoMatch;
    Remove(list, a);
    return kApplied;
}

/// Rule 4: two branches from one node into one junction.
Outcome ReduceParallel(WorkingList& list, WorkingBranch& a) {
    const Branches twins = Between(list, a.from, a.to, &a);
    if (twins.empty()) return kNoMatch;
    return Merge(list, a, *twins[0], CombineParallel(a.function, twins[0]->function));
}

/// Rule 5: a branch from a junction to a node, and one straight back.
Outcome ReduceFeedbackLoop(WorkingList& list, WorkingBranch& a) {
    if (!a.from.isJunction || a.to.isJunction) return kNoMatch;
    const Branches back = Between(list, a.to, a.from);
    if (back.empty()) return kNoMatch;
    return Merge(list, a, *back[0], CombineFeedback(a.function, back[0]->function));
}

/// Rule 6: a branch between two nodes; another branch starts at its other end instead.
Outcome MoveBranchPoint(WorkingList& list, WorkingBranch& a) {
    if (a.from.isJunction || a.to.isJunction) return kNoMatch;
    if (const Branches beside = Leaving(list, a.from, &a); beside.size() == 1) {
        WorkingBranch& moved = *beside[0];
        return Change(moved, a.to, moved.to, CombineQuotient(moved.function, a.function));
    }
    const Branches after = Leaving(list, a.to);
    if (after.size() > 2) return kNoMatch;
    WorkingBranch& moved = *after.back();
    return Change(moved, a.from, moved.to, CombineSeries(moved.function, a.function));
}

/// Rule 7: a branch between two junctions; another branch ends at its other end instead.
Outcome MoveSummingPoint(WorkingList& list, WorkingBranch& a) {
    if (!a.from.isJunction || !a.to.isJunction) return kNoMatch;
    if (const Branches before = Entering(list, a.from); before.size() == 2) {
        WorkingBranch& moved = *before.back();
        return Change(moved, moved.from, a.to, CombineSeries(moved.function, a.function));
    }
    const Branches beside = Entering(list, a.to, &a);
    if (beside.size() != 1) return kNoMatch;
    WorkingBranch& moved = *beside[0];
    return Change(moved, moved.from, a.from, CombineQuotient(moved.function, a.function));
}

/// Rule 8: a junction of two inputs that feeds a node of two branches. One of those gets a copy of
/// the junction to itself.
Outcome SplitJunctionNode(WorkingList& list, WorkingBranch& a) {
    if (!a.from.isJunction || a.to.isJunction) return kNoMatch;
    const Branches inputs = Entering(list, a.from);
    const Branches outputs = Leaving(list, a.to);
    if (inputs.size() != 2 || outputs.size() != 2) return kNoMatch;

    const Vertex junction = a.from;
    const Vertex copy = {.isJunction = true, .number = NewNumber(list)};
    const std::array<Vertex, 2> forks = {{{.number = copy.number}, {.number = copy.number + 1}}};
    inputs[1]->to = forks[0];
    inputs[0]->to = forks[1];
    WorkingBranch& moved = *outputs[0];
    const Outcome outcome =
        Change(moved, copy, moved.to, CombineSeries(moved.function, a.function));
    for (const Vertex fork : forks) {
        InsertUnitBranch(list, fork, copy);
        InsertUnitBranch(list, fork, junction);
    }
    return outcome;
}

/// A rule is tried only when those before it apply nowhere. So from rule 4 on, no function is zero
/// and every branch is fed and leads on.
constexpr std::array kReductionRuleTable = {
    ReduceSeries,       RemoveZeroBranch, RemoveSelfLoop,   ReduceParallel,
    ReduceFeedbackLoop, MoveBranchPoint,  MoveSummingPoint, SplitJunctionNode,
};

Outcome ApplyFirstRule(WorkingList& list) {
    for (const auto rule : kReductionRuleTable) {
        for (WorkingBranch& branch : list) {
            if (Outcome outcome = rule(list, branch); !outcome || *outcome) return outcome;
        }
    }
    return kNoMatch;
}

}  // namespace

Result<WideFunction, Unsolved> ReduceScheme(WorkingList list) {
    for (std::size_t steps = kStepsPerBranch * list.size(); !list.empty(); --steps) {
        if (list.size() == 1 && list[0].from == kInputVertex && list[0].to == kOutputJunction) {
            return std::move(list[0].function);
        }
        if (steps == 0) return Unsolved::NoRuleApplies;
        const Outcome outcome = ApplyFirstRule(list);
        if (!outcome) return outcome.Error();
        if (!*outcome) return Unsolved::NoRuleApplies;
    }
    return ZeroTransferFunction();
}

}  // namespace v2k::analyser
