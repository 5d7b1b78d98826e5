// Turns a drawing into a signal-flow graph by tracing its lines from the input elements.
#pragma once

#include <vector>

#include "analyser/scheme/scheme_grid.h"

namespace v2k::analyser {

/// What a branch starts or ends at. A branch starts at a Node or at a Junction (its output).
enum class EndKind : std::uint8_t { Output, Node, Junction, JunctionMinus };

struct BranchEnd {
    EndKind kind = EndKind::Output;
    /// Nodes and junctions are numbered apart, from 1; an Output has 0.
    int number = 0;

    friend bool operator==(BranchEnd, BranchEnd) = default;
};

/// Where every input element starts.
inline constexpr BranchEnd kInputNode = {EndKind::Node, 0};
/// The letter of a plain connection.
inline constexpr char kUnitLetter = ' ';

/// One element or plain connection. One branch enters a node; one branch leaves a junction.
struct Branch {
    char letter = kUnitLetter;
    BranchEnd from;
    BranchEnd to;

    bool IsOutput() const { return to.kind == EndKind::Output; }
    bool NeedsFunction() const { return !IsOutput() && letter != kUnitLetter; }
    friend bool operator==(const Branch&, const Branch&) = default;
};

/// The branch that was traced last comes first.
using ElementList = std::vector<Branch>;

/// The value is the character that the corner of the screen shows.
enum class CompileError : char {
    None = ' ',
    JunctionLoop = '1',
    /// Two signals meet without a junction.
    SignalsMeet = '2',
    LooseEnd = '3',
};

struct CompiledScheme {
    /// After an error, the branches traced up to it; the last of them may lack its end.
    ElementList elements;
    CompileError error = CompileError::None;
};

CompiledScheme CompileScheme(const SchemeGrid& grid);

}  // namespace v2k::analyser
