// The promise of the analyser: the right function or none, whatever the scheme.
#include "analyser/reduction/random_scheme.h"

#include <gtest/gtest.h>

#include "analyser/reduction/cancellation.h"
#include "analyser/reduction/reduction_rules.h"
#include "support/fuzz.h"
#include "support/linear_system.h"

namespace v2k::test {
namespace {

using namespace analyser;

/// Off both axes, where the round numbers of the blocks put no roots.
constexpr std::array<Complex, 4> kPoints = {
    {{0.0013L, 0.011L}, {0.17L, 0.31L}, {1.1L, 2.9L}, {13, 47}}};

Complex WideValueAt(const WideFunction& function, Complex s) {
    return EvaluatePolynomialComplex(function.b, s) / EvaluatePolynomialComplex(function.a, s);
}

/// Before the near pairs go, the function is exact; they may change it by 2 %.
void CheckOutput(const RandomScheme& scheme, const OutputFunction& output) {
    const ElementList& elements = scheme.compiled.elements;
    const Branch& branch = *std::ranges::find(elements, output.letter, &Branch::letter);
    // Reduces the scheme again for this one output but removes only exact common factors, which
    // gives a function that near pairs have not changed. Taking both results unchecked relies on
    // the caller having seen the whole scheme solved.
    const WideFunction exact = CancelCommonFactors(
        *ReduceScheme(BuildWorkingList(elements, branch, scheme.functions).value()));
    // A lower order shows that a near pair went, and only then are 2 % allowed.
    const Extended nearPairsError = output.function.Order() < exact.Order() ? 0.02L : 0;
    for (const Complex s : kPoints) {
        const auto signals = scheme.SignalsAt(s);
        // At a point where the equations do not settle the signals there is nothing to compare
        // with.
        if (!signals) continue;
        const Complex truth = signals->at(scheme.outputs.at(output.letter));
        Extended largest = 0;
        for (const Complex signal : *signals) largest = std::max(largest, std::abs(signal));
        // The second part serves outputs that are small because large signals cancel: with a truth
        // of 0 and a largest signal of 1000, the error may be 1e-12.
        const Extended tolerance = 1e-6L * std::abs(truth) + 1e-15L * largest;
        EXPECT_LE(std::abs(WideValueAt(exact, s) - truth), tolerance)
            << output.letter << s << truth;
        EXPECT_LE(std::abs(ValueAt(output.function, s) - truth),
                  tolerance + nearPairsError * std::abs(truth))
            << output.letter << s;
    }
}

/// Returns the share that the rules solve.
double CheckSchemes(RandomScheme (*make)(unsigned seed)) {
    const int count = RandomCases(500);
    int solved = 0;
    for (int seed = 0; seed < count; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const RandomScheme scheme = make(seed);
        const auto outputs = ReduceOutputs(scheme.compiled, scheme.functions);
        if (!outputs) {
            // Giving up is allowed, but only as unsolvable; another error fails the test.
            EXPECT_TRUE(IsUnsolvable(outputs.Error()));
            continue;
        }
        ++solved;
        EXPECT_EQ(outputs->size(), scheme.outputs.size());
        for (const OutputFunction& output : *outputs) CheckOutput(scheme, output);
    }
    std::cout << "solved " << solved << " of " << count << '\n';
    return static_cast<double>(solved) / count;
}

TEST(RandomSchemes, BranchListsMatchTheirEquations) {
    // Without a lower bound, an analyser that refused each scheme as unsolvable would pass.
    EXPECT_GT(CheckSchemes(RandomBranchList), 0.9);
}

TEST(RandomSchemes, DrawingsMatchTheirEquations) { EXPECT_GT(CheckSchemes(RandomDrawing), 0.9); }

}  // namespace
}  // namespace v2k::test
