/*
 * Compiles drawn schemes and checks the branches found, their order and numbering, and the error
 * given for a faulty drawing. Traced turns each branch into a short string, so an expected list
 * reads like a walk along the lines from the inputs.
 */
#include <gmock/gmock.h>

#include "analyser/scheme/drawn.h"
#include "analyser/scheme/scheme_compiler.h"

namespace v2k::analyser {
namespace {

using testing::ElementsAre;

/// In the order traced, as "A n1 -2": the letter, from node 1, to a '-' input of junction 2.
std::vector<std::string> Traced(const SchemeGrid& grid) {
    const CompiledScheme scheme = CompileScheme(grid);
    EXPECT_EQ(scheme.error, CompileError::None);
    const auto name = [](BranchEnd end) {
        // The letters follow the numeric order of EndKind and must change with it. A junction's
        // output is written like its plus input, as in "G +1 n1".
        return "on+-"[static_cast<int>(end.kind)] + std::to_string(end.number);
    };
    std::vector<std::string> traced;
    for (const auto& [letter, from, to] : scheme.elements) {
        // The compiler stores the last branch first, so inserting at the front restores the order
        // of tracing. A branch without a block has a space for its letter.
        traced.insert(traced.begin(), std::string{letter, ' '} + name(from) + ' ' + name(to));
    }
    return traced;
}

TEST(SchemeCompiler, TracesOnlyWhatAnInputReaches) {
    EXPECT_THAT(Traced(SchemeGrid()), testing::IsEmpty());
    // B and Z hang on no input, so they are left out and their open ends are no error.
    EXPECT_THAT(Traced(Drawn(R"(
       ┌─┐
   U>──┤A├──<Y
       └─┘
       ┌─┐
       ┤B├──<Z
       └─┘)")),
                ElementsAre("U n0 n1", "A n1 n2", "Y n2 o0"));
}

TEST(SchemeCompiler, NumbersNodesAndJunctionsAsItMeetsThem) {
    // Lines joined without a block between them are one node, so both branchings are n1. A
    // junction's output is followed when the junction is first reached; later arrivals only add an
    // input.
    EXPECT_THAT(
        Traced(Drawn(R"(
         ┌─┐
       ┌─┤H├─┐
       │ └─┘ │
       - ┌─┐ │
   U>──╫─┤G├─┼──╥──<Y
       + └─┘ │  -
       │     │  │
       └─────┴──┘)")),
        ElementsAre("U n0 +1", "G +1 n1", "H n1 -1", "  n1 +1", "  n1 -2", "Y +2 o0", "  n1 +2"));
}

TEST(SchemeCompiler, MultipliesTheSignsOfChainedJunctionsAndTracesTheirOutputOnce) {
    // The upper junction gets no number: its inputs go straight to junction 1. V passes two
    // minuses and arrives as plus, U passes one and arrives as minus.
    EXPECT_THAT(Traced(Drawn(R"(

       U>──╥──┐
           -  │
           │  │
       V>──┘  │
              │
              -
   W>─────────╨──┬──<Y
                 │
                 │
                 └──<Z)")),
                ElementsAre("W n0 +1", "  +1 n1", "Z n1 o0", "Y n1 o0", "U n0 -1", "V n0 +1"));
    EXPECT_THAT(Traced(Drawn(R"(

   U>──╥──┐
       -  │
          -
          ╨──<Y)")),
                ElementsAre("U n0 -1", "Y +1 o0"));
}

TEST(SchemeCompiler, SubtractsWhatEntersWhereNoInputIsShown) {
    EXPECT_THAT(Traced(Drawn(R"(

   U>──┐
       │

       ╥──<Y
       +)")),
                ElementsAre("U n0 -1", "Y +1 o0"));
}

TEST(SchemeCompiler, TakesAnInputInTheLastLetterColumn) {
    // U lands in column 77 and its line turns in column 79.
    const std::string indent(68, ' ');
    const SchemeGrid grid = Drawn("\n\n" + indent + "        U>┐\n" + indent + "          │\n" +
                                  indent + "          │\n" + indent + "  ┌───────┘\n" + indent +
                                  "  │\n" + indent + "  │\n" + indent + "  └────<Y");
    EXPECT_THAT(Traced(grid), ElementsAre("U n0 n1", "Y n1 o0"));
}

TEST(SchemeCompiler, StopsAtAFaultyDrawing) {
    // A junction feeding itself with no node between is refused here; with a node in the loop it
    // compiles.
    const std::vector<std::pair<const char*, CompileError>> drawings = {
        {R"(

   U>──╥──┐
       +  │
       │  │
       └──┘)",
         CompileError::JunctionLoop},
        {R"(

   U>──┬──┬──<Y
       │  │
       │  │
       └──┘)",
         CompileError::SignalsMeet},
        {R"(
           ┌─┐
   U>──╥───┤A├─┐
       +   └─┘ │
               │
         ╥─────┘
         +)",
         CompileError::SignalsMeet},
        {"\n\n   U>────", CompileError::LooseEnd},
        {"\n       │\n   U>──┘", CompileError::LooseEnd},
    };
    for (const auto& [picture, error] : drawings) {
        EXPECT_EQ(CompileScheme(Drawn(picture)).error, error) << picture;
    }
}

}  // namespace
}  // namespace v2k::analyser
