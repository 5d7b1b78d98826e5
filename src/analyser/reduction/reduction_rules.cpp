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

/// The branches that leave and enter each vertex, in list order. The rules ask for them again and
/// again; a rule that does not apply leaves the list as it is, so one index serves all rules until
/// one applies.
class BranchIndex {
public:
    explicit BranchIndex(WorkingList& list) : list_(list) {}

    /// After each change of the list. The lists keep their room from one step to the next.
    void Rebuild() {
        int highest = 0;
        for (const WorkingBranch& b : list_) {
            highest = std::max({highest, b.from.number, b.to.number});
        }
        const std::size_t vertices = 2 * (static_cast<std::size_t>(highest) + 1);
        Sort(leaving_, vertices, &WorkingBranch::from);
        Sort(entering_, vertices, &WorkingBranch::to);
    }

    /// Each leaves out `except`.
    Branches Leaving(Vertex from, const WorkingBranch* except = nullptr) const {
        return Select(leaving_, from, except, [](const WorkingBranch&) { return true; });
    }
    Branches Entering(Vertex to, const WorkingBranch* except = nullptr) const {
        return Select(entering_, to, except, [](const WorkingBranch&) { return true; });
    }
    Branches Between(Vertex from, Vertex to, const WorkingBranch* except = nullptr) const {
        return Select(leaving_, from, except, [&](const WorkingBranch& b) { return b.to == to; });
    }

private:
    /// The branches of each vertex, one vertex after another: those of vertex v are
    /// branches[starts[v]] up to branches[starts[v + 1]]. The last start is spare.
    struct Lists {
        std::vector<std::size_t> starts;
        std::vector<std::size_t> branches;
    };

    static std::size_t Key(Vertex v) {
        return 2 * static_cast<std::size_t>(v.number) + (v.isJunction ? 1 : 0);
    }

    /// A counting sort, which keeps the list order within each vertex. Each start of the next
    /// vertex serves as the place of the next branch, and ends up where that vertex starts.
    void Sort(Lists& lists, std::size_t vertices, Vertex WorkingBranch::*end) const {
        lists.starts.assign(vertices + 2, 0);
        for (const WorkingBranch& b : list_) ++lists.starts[Key(b.*end) + 2];
        for (std::size_t v = 2; v < lists.starts.size(); ++v)
            lists.starts[v] += lists.starts[v - 1];
        lists.branches.resize(list_.size());
        for (std::size_t i = 0; i < list_.size(); ++i) {
            lists.branches[lists.starts[Key(list_[i].*end) + 1]++] = i;
        }
    }

    Branches Select(const Lists& lists, Vertex v, const WorkingBranch* except,
                    const auto& wanted) const {
        Branches found;
        const std::size_t key = Key(v);
        if (key + 2 >= lists.starts.size()) return found;
        for (std::size_t k = lists.starts[key]; k < lists.starts[key + 1]; ++k) {
            WorkingBranch& branch = list_[lists.branches[k]];
            if (&branch != except && wanted(branch)) found.Add(branch);
        }
        return found;
    }

    WorkingList& list_;
    Lists leaving_;
    Lists entering_;
};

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
Outcome ReduceSeries(WorkingList& list, const BranchIndex& ends, WorkingBranch& a) {
    if (!a.from.isJunction && ends.Leaving(a.from).size() == 1) {
        if (const Branches before = ends.Entering(a.from, &a); !before.empty()) {
            a.from = before[0]->from;
            return Merge(list, a, *before[0], CombineSeries(before[0]->function, a.function));
        }
    }
    if (a.to.isJunction && ends.Entering(a.to).size() == 1) {
        if (const Branches after = ends.Leaving(a.to, &a); !after.empty()) {
            a.to = after[0]->to;
            return Merge(list, a, *after[0], CombineSeries(after[0]->function, a.function));
        }
    }
    return kNoMatch;
}

/// Rule 2: a branch that passes nothing on, or that nothing feeds.
Outcome RemoveZeroBranch(WorkingList& list, const BranchIndex& ends, WorkingBranch& a) {
    const bool fed = a.from == kInputVertex || !ends.Entering(a.from).empty();
    if (fed && !a.function.IsZero()) return kNoMatch;
    Remove(list, a);
    return kApplied;
}

/// Rule 3: a branch that leads nowhere. A junction has no output but its self-loop, and nothing
/// but its self-loop feeds a node, so those lead nowhere too; what entered them goes next.
Outcome RemoveSelfLoop(WorkingList& list, const BranchIndex& ends, WorkingBranch& a) {
    const bool leadsOn = a.to == kOutputJunction || !ends.Leaving(a.to).empty();
    if (leadsOn && a.from != a.to) return kNoMatch;
    Remove(list, a);
    return kApplied;
}

/// Rule 4: two branches from one node into one junction.
Outcome ReduceParallel(WorkingList& list, const BranchIndex& ends, WorkingBranch& a) {
    const Branches twins = ends.Between(a.from, a.to, &a);
    if (twins.empty()) return kNoMatch;
    return Merge(list, a, *twins[0], CombineParallel(a.function, twins[0]->function));
}

/// Rule 5: a branch from a junction to a node, and one straight back.
Outcome ReduceFeedbackLoop(WorkingList& list, const BranchIndex& ends, WorkingBranch& a) {
    if (!a.from.isJunction || a.to.isJunction) return kNoMatch;
    const Branches back = ends.Between(a.to, a.from);
    if (back.empty()) return kNoMatch;
    return Merge(list, a, *back[0], CombineFeedback(a.function, back[0]->function));
}

/// Rule 6: a branch between two nodes; another branch starts at its other end instead.
Outcome MoveBranchPoint(WorkingList& /*list*/, const BranchIndex& ends, WorkingBranch& a) {
    if (a.from.isJunction || a.to.isJunction) return kNoMatch;
    if (const Branches beside = ends.Leaving(a.from, &a); beside.size() == 1) {
        WorkingBranch& moved = *beside[0];
        return Change(moved, a.to, moved.to, CombineQuotient(moved.function, a.function));
    }
    const Branches after = ends.Leaving(a.to);
    if (after.size() > 2) return kNoMatch;
    WorkingBranch& moved = *after.back();
    return Change(moved, a.from, moved.to, CombineSeries(moved.function, a.function));
}

/// Rule 7: a branch between two junctions; another branch ends at its other end instead.
Outcome MoveSummingPoint(WorkingList& /*list*/, const BranchIndex& ends, WorkingBranch& a) {
    if (!a.from.isJunction || !a.to.isJunction) return kNoMatch;
    if (const Branches before = ends.Entering(a.from); before.size() == 2) {
        WorkingBranch& moved = *before.back();
        return Change(moved, moved.from, a.to, CombineSeries(moved.function, a.function));
    }
    const Branches beside = ends.Entering(a.to, &a);
    if (beside.size() != 1) return kNoMatch;
    WorkingBranch& moved = *beside[0];
    return Change(moved, moved.from, a.from, CombineQuotient(moved.function, a.function));
}

/// Rule 8: a junction of two inputs that feeds a node of two branches. One of those gets a copy of
/// the junction to itself.
Outcome SplitJunctionNode(WorkingList& list, const BranchIndex& ends, WorkingBranch& a) {
    if (!a.from.isJunction || a.to.isJunction) return kNoMatch;
    const Branches inputs = ends.Entering(a.from);
    const Branches outputs = ends.Leaving(a.to);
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

Outcome ApplyFirstRule(WorkingList& list, BranchIndex& ends) {
    ends.Rebuild();
    for (const auto rule : kReductionRuleTable) {
        for (WorkingBranch& branch : list) {
            if (Outcome outcome = rule(list, ends, branch); !outcome || *outcome) return outcome;
        }
    }
    return kNoMatch;
}

}  // namespace

Result<WideFunction, Unsolved> ReduceScheme(WorkingList list) {
    BranchIndex ends(list);
    for (std::size_t steps = kStepsPerBranch * list.size(); !list.empty(); --steps) {
        if (list.size() == 1 && list[0].from == kInputVertex && list[0].to == kOutputJunction) {
            return std::move(list[0].function);
        }
        if (steps == 0) return Unsolved::NoRuleApplies;
        const Outcome outcome = ApplyFirstRule(list, ends);
        if (!outcome) return outcome.Error();
        if (!*outcome) return Unsolved::NoRuleApplies;
    }
    return ZeroTransferFunction();
}

}  // namespace v2k::analyser
