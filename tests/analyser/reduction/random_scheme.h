// Seeded random schemes, each with the signal equations that it was made from.
#pragma once

#include "analyser/reduction/output_functions.h"

namespace v2k::test {

/// Adds sign * W(letter) * signal `from` to signal `to`. Signal 0 is the input.
struct SignalTerm {
    int from;
    int to;
    char letter = analyser::kUnitLetter;
    int sign = 1;
};

struct RandomScheme {
    analyser::CompiledScheme compiled;
    analyser::LetterFunctions functions;
    int signals = 1;
    std::vector<SignalTerm> terms;
    /// The signal of each output letter.
    std::map<char, int> outputs;

    /// Every signal at the point s; empty when the equations do not determine them.
    std::optional<std::vector<Complex>> SignalsAt(Complex s) const;
};

/// Any graph of nodes and junctions, whether or not it could be drawn without crossings, with dead
/// ends among its branches.
RandomScheme RandomBranchList(unsigned seed);

/// A forward path with loops and by-passes above and below it, drawn on a grid, saved, loaded and
/// compiled.
RandomScheme RandomDrawing(unsigned seed);

}  // namespace v2k::test
