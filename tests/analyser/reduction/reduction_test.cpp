/*
 * Compiles small schemes, reduces them with one shared set of blocks, and compares each output's
 * transfer function and poles, or the reason for failing, with values worked out by hand. Most
 * schemes are drawn as text and go through the parser and the compiler first. The chain and the
 * tangle are built directly as compiled elements, because their size or wiring matters more than
 * their look.
 */
#include <gmock/gmock.h>

#include "analyser/reduction/output_functions.h"
#include "analyser/scheme/drawn.h"
#include "support/linear_system.h"

namespace v2k::analyser {
namespace {

// Coefficients run from the constant term upwards, so G is 6 / (2 + 2s) and D is s. O has a zero
// numerator and N a zero denominator.
const LetterFunctions kBlocks = {
    {'U', TransferFunction::Of({1}, {1})},    {'G', TransferFunction::Of({6}, {2, 2})},
    {'H', TransferFunction::Of({2}, {1})},    {'O', TransferFunction::Of({0, 0}, {1, 1})},
    {'D', TransferFunction::Of({0, 1}, {1})}, {'N', TransferFunction::Of({1}, {0})},
};

auto Reduced(std::string_view picture) {
    return ReduceOutputs(CompileScheme(Drawn(picture)), kBlocks);
}

/// `count` of these blocks in a row.
auto ReducedChain(int count, const TransferFunction& block) {
    // Elements stand as the compiler leaves them, the last one traced first: Y reads node `count`,
    // and the block leaving node 0, the input, is pushed last.
    CompiledScheme chain = {{{'Y', {EndKind::Node, count}}}};
    for (int i = count; i > 0; --i) {
        chain.elements.push_back({'A', {EndKind::Node, i - 1}, {EndKind::Node, i}});
    }
    return ReduceOutputs(chain, {{'A', block}});
}

TEST(Reduction, GivesEachOutputItsMonicFunctionAndPoles) {
    Text announced;
    const SchemeGrid grid = Drawn(R"(
         ┌─┐
   U>──╥─┤G├─┬──<Y
       - └─┘ │
       │ ┌─┐ │
       ├─┤H├─┘
       │ └─┘
       │
       └────────<Z)");
    const ProgressListener progress = {.outputStarts = [&](char letter) { announced += letter; },
                                       .rootFound = [&] { announced += '.'; }};
    const auto outputs = ReduceOutputs(CompileScheme(grid), kBlocks, progress);
    ASSERT_TRUE(outputs);
    // An output's letter must be announced before its roots, and one output finished before the
    // next starts.
    EXPECT_THAT(ToUtf8(announced), testing::MatchesRegex("Y\\.+Z\\.+"));
    // G is 3 / (s + 1) and H is 2, so the loop gives 3 / (s + 1 + 6). Z is taken behind H and is
    // twice that.
    EXPECT_EQ(outputs->at(0).function, TransferFunction::Of({3}, {7, 1}));
    EXPECT_EQ(outputs->at(1).function, TransferFunction::Of({6}, {7, 1}));
    EXPECT_EQ(outputs->at(1).poles.stored, (RootList{{-7, 0}}));
}

TEST(Reduction, IgnoresWhatLeadsElsewhereEvenIfThatHasNoSolution) {
    const SchemeGrid grid = Drawn(R"(
       ┌─┐           ┌─┐
   U>──┤D├─┬──╥───┬──┤O├─<Z
       └─┘ │  +   │  └─┘
           │  │   │
           │  └───┘
           │
           │
           └─────────────<Y)");
    const auto outputs = ReduceOutputs(CompileScheme(grid), kBlocks);
    ASSERT_TRUE(outputs);
    // The junction adds its own output to its input, which has no solution, but O multiplies it by
    // zero. Y branches off before the loop and is D alone.
    EXPECT_EQ(outputs->at(0).function, TransferFunction::Of({0}, {1}));
    EXPECT_EQ(outputs->at(1).function, TransferFunction::Of({0, 1}, {1}));
    EXPECT_THAT(outputs->at(1).poles.stored, testing::IsEmpty());
}

TEST(Reduction, SaysWhyItCannot) {
    // X has no entry among the blocks, while N has one whose denominator is zero; both count as
    // missing.
    const std::vector<std::pair<const char*, ReductionFailure>> drawings = {
        {"\n\n   U>────", ReductionFailure::NotCompiled},
        {"\n", ReductionFailure::NoOutput},
        {"\n\n   U>──<Y\n\n\n   H>──<Y", ReductionFailure::RepeatedOutput},
        {"\n\n   X>──<Y", ReductionFailure::MissingFunction},
        {"\n\n   N>──<Y", ReductionFailure::MissingFunction},
        {R"(

   U>──╥──┬──<Y
       +  │
       │  │
       └──┘)",
         ReductionFailure::LoopGainOfOne},
    };
    for (const auto& [picture, failure] : drawings) {
        const auto outputs = Reduced(picture);
        ASSERT_FALSE(outputs) << picture;
        EXPECT_EQ(outputs.Error(), failure) << picture;
    }
}

/// Four loops, each of whose junctions is fed by the nodes of all the others: every node has more
/// than two branches and every junction more than two inputs, so none of the rules applies.
TEST(Reduction, SaysSoWhenNoRuleApplies) {
    constexpr int kLoops = 4;
    CompiledScheme tangle = {
        {{'Y', {EndKind::Node, kLoops}}, {'U', kInputNode, {EndKind::Junction, 1}}}};
    for (int loop = 1; loop <= kLoops; ++loop) {
        tangle.elements.push_back({'G', {EndKind::Junction, loop}, {EndKind::Node, loop}});
        for (int other = 1; other <= kLoops; ++other) {
            // A branch back to its own junction would form a plain loop around G, like the one the
            // first test reduces.
            if (other != loop)
                tangle.elements.push_back(
                    {kUnitLetter, {EndKind::Node, loop}, {EndKind::JunctionMinus, other}});
        }
    }
    const auto outputs = ReduceOutputs(tangle, kBlocks);
    ASSERT_FALSE(outputs);
    EXPECT_EQ(outputs.Error(), ReductionFailure::NoRuleApplies);
}

TEST(Reduction, StopsAboveOrderThirty) {
    const TransferFunction lag = TransferFunction::Of({1}, {1, 1});
    // Equality is exact: thirty equal poles must not drift apart into a cluster around -1.
    EXPECT_EQ(ReducedChain(30, lag)->front().poles.stored, RootList(30, {-1, 0}));
    EXPECT_EQ(ReducedChain(31, lag).Error(), ReductionFailure::OrderTooHigh);
}

TEST(Reduction, ScalesAResultThatWouldPassTheSixByteRange) {
    const TransferFunction fastLag = TransferFunction::Of({1}, {1, 1e-6});
    // The tenth power of 1e-6 is 1e-60, too small for a six-byte real, so numerator and
    // denominator must share a factor. The value at one frequency is compared because that factor
    // cancels there.
    const TransferFunction scaled = ReducedChain(10, fastLag)->front().function;
    // (1 + j)^10 = 32 j
    EXPECT_LT(std::abs(test::ValueAt(scaled, {0, 1e6}) * Complex(0, 32) - 1.0L), 1e-9);
    // Here the coefficients span 84 decades, more than the whole six-byte range, so no common
    // factor helps.
    EXPECT_EQ(ReducedChain(14, fastLag).Error(), ReductionFailure::CoefficientsOutOfRange);
    // 150 such gains make 1e5700 or 1e-5700, which even an 80-bit extended number cannot hold.
    for (const Real48 gain : {1e38, 1e-38}) {
        EXPECT_EQ(ReducedChain(150, TransferFunction::Of({gain}, {1})).Error(),
                  ReductionFailure::CoefficientsOutOfRange);
    }
}

}  // namespace
}  // namespace v2k::analyser
