// The signal-flow graph from the inputs to one output, which the rules shrink to a single branch.
#pragma once

#include <vector>

#include "analyser/reduction/output_functions.h"
#include "numeric/wide_function.h"

namespace v2k::analyser {

struct Vertex {
    bool isJunction = false;
    int number = 0;

    friend bool operator==(Vertex, Vertex) = default;
};

inline constexpr Vertex kInputVertex = {.isJunction = false, .number = 0};
inline constexpr Vertex kOutputJunction = {.isJunction = true, .number = 0};

/// A junction adds all that enters it: the sign of a '-' input is part of the function.
struct WorkingBranch {
    Vertex from;
    Vertex to;
    WideFunction function;
};

/// At most one branch enters a node, and at most one leaves a junction. Every rule relies on that,
/// and keeps it so.
using WorkingList = std::vector<WorkingBranch>;

/// The branches in the order of compilation. All outputs end at kOutputJunction: `output`, which is
/// one of the elements, with the function 1 and the others with 0. Empty when a function is
/// missing.
std::optional<WorkingList> BuildWorkingList(const ElementList& elements, const Branch& output,
                                            const LetterFunctions& functions);

}  // namespace v2k::analyser
