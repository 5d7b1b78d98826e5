/*
 * Checks which roots CancelCommonRoots removes from a transfer function, what it leaves in the
 * gain, and how often it reports a root. Each function is built from chosen roots, and the result
 * is compared with one worked out by hand, or with the function itself where nothing may go.
 */
#include "analyser/reduction/cancellation.h"

#include <gmock/gmock.h>

#include "support/wide_function_checks.h"

namespace v2k::test {
namespace {

using analyser::CancelCommonRoots;

TEST(Cancellation, ReportsEachRealRootAndEachPairOnce) {
    int found = 0;
    CancelCommonRoots({WithRoots({0, -1}), WithRoots({-1, -5, {-2, 3}})}, [&] { ++found; });
    // The shared -1 counts once, so 0, -1, -5 and the pair make 4.
    EXPECT_EQ(found, 4);
}

TEST(Cancellation, TakesANearPairAndKeepsTheStaticGain) {
    ExpectFunction(CancelCommonRoots({WithRoots({-1.005L}), WithRoots({-1, -5})}),
                   {{1.005L}, {5, 1}});
    const Complex zero = {-10, 20};
    const Complex pole = {-10.05L, 20.05L};
    // The gain becomes 500 / 503.005, about 0.994, so the value at s = 0 does not change.
    ExpectFunction(CancelCommonRoots({WithRoots({zero}), WithRoots({pole})}),
                   {{std::norm(zero) / std::norm(pole)}});
}

TEST(Cancellation, StopsBeforeNearPairsAddUpToTwoPercent) {
    ExpectFunction(
        CancelCommonRoots({WithRoots({-1, -10, -100}), WithRoots({-1.008L, -10.09L, -100.7L})}),
        {{10 / (1.008L * 1.007L), 1 / (1.008L * 1.007L)}, {10.09L, 1}});
}

TEST(Cancellation, KeepsPairsThatMatter) {
    const std::vector<std::pair<Complex, Complex>> pairs = {
        {-1, -1.02L}, {1.005L, 1}, {{-1, 100}, {-1, 100.5L}}, {0, -1e-9L}, {-1, {-1, 0.005L}},
    };
    for (const auto& [zero, pole] : pairs) {
        const WideFunction function = {WithRoots({zero}), WithRoots({pole})};
        ExpectFunction(CancelCommonRoots(function), function);
    }
}

}  // namespace
}  // namespace v2k::test
