/*
 * Checks the solver for systems of complex linear equations and the texts made from its answer.
 * Systems are built backwards from a chosen solution, so the result can be compared with it, while
 * hand-written ones cover faults and extreme magnitudes. Each row holds the coefficients followed
 * by the right-hand side, and SolveComplexSystem gives either the unknowns or a SystemFault.
 */
#include "equations/complex_system.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <complex>
#include <random>

#include "equations/system_texts.h"

namespace v2k::equations {
namespace {

using testing::HasSubstr;
using Number = std::complex<double>;

/// Coefficients of one decimal, and the right-hand side that they give for the solution.
ComplexSystem SystemSolvedBy(const std::vector<Number>& solution, std::mt19937& random) {
    // Gives -9.9 to 9.9 in tenths. The generator's raw output is fixed by the standard, so one
    // seed yields the same systems with every library.
    const auto decimal = [&] { return (static_cast<int>(random() % 199) - 99) / 10.0; };
    ComplexSystem system(solution.size());
    for (auto& row : system) {
        Number sum;
        for (const Number unknown : solution) {
            const Number a = {decimal(), decimal()};
            row.push_back({a.real(), a.imag()});
            sum += a * unknown;
        }
        row.push_back({sum.real(), sum.imag()});
    }
    return system;
}

TEST(ComplexSystem, FindsConstructedSolutionsWithCleanZerosAndPhases) {
    const std::vector<Number> solution = {{0, -4}, {0, 0}, {-1, -1}, {-3, 0},
                                          {2, 0},  {0, 7}, {3, 4},   {-1, 1}};
    // Phases are in degrees and run on past 180 instead of turning negative in the third quadrant:
    // -1 - j is 225, not -135, while -4j stays at -90.
    const std::vector<double> phases = {-90, 0, 225, 180, 0, 90, 53.1301, 135};
    std::mt19937 random(1);
    for (int trial = 0; trial < 200; ++trial) {
        // Cycles through every size from 1 up. The solution list has eight entries, so
        // kMostEquations must not exceed that without more of them.
        const int n = 1 + trial % kMostEquations;
        const auto unknowns =
            SolveComplexSystem(SystemSolvedBy({solution.begin(), solution.begin() + n}, random));
        ASSERT_TRUE(unknowns);
        for (int i = 0; i < n; ++i) {
            const Unknown& u = (*unknowns)[i];
            // The tolerance is relative, so it shrinks to nothing where the true part is 0: such a
            // part must come out as an exact zero, without rounding residue.
            ASSERT_NEAR(u.x.Wide(), solution[i].real(), 1e-8 * std::abs(solution[i].real()));
            ASSERT_NEAR(u.y.Wide(), solution[i].imag(), 1e-8 * std::abs(solution[i].imag()));
            ASSERT_NEAR(u.r.Wide(), std::abs(solution[i]), 1e-8);
            ASSERT_NEAR(u.phi.Wide(), phases[i], 1e-4);
        }
    }
}

TEST(ComplexSystem, KeepsAnUnknownThatIsOnlySmall) {
    // The unknowns are 1 / 1e-20 = 1e20 and j / 1e20 = 1e-20j. Clearing residue by comparison with
    // the largest unknown would wrongly wipe out the second.
    const auto unknowns = SolveComplexSystem({{{1e-20, 0}, {}, {1, 0}}, {{}, {1e20, 0}, {0, 1}}});
    ASSERT_TRUE(unknowns);
    EXPECT_THAT(ToUtf8(SolutionText(*unknowns)),
                testing::EndsWith("x[1]+jy[1]=1.0E+20+j0.0000=1.0E+20exp(j0.000)\r\n"
                                  "x[2]+jy[2]=0.0000+j1.0E-20=1.0E-20exp(j90.000)\r\n"));
}

TEST(ComplexSystem, RefusesWhatItCannotAnswer) {
    // The first case is 0x = 0. The last two have quotients of 1e60 and 1e-60, beyond either end
    // of Real48's range; the tiny one must also be reported and not turned into 0.
    const std::vector<std::pair<ComplexSystem, SystemFault>> cases = {
        {{{{}, {}}}, SystemFault::Singular},
        // The second equation is the first times 3j, as nearly as six bytes can tell.
        {{{{0.1, 0}, {1.0 / 7, 0}, {1, 0}}, {{0, 0.3}, {0, 3.0 / 7}, {}}}, SystemFault::Singular},
        {{{{1e-30, 0}, {1e30, 0}}}, SystemFault::OutOfRange},
        {{{{1e30, 0}, {1e-30, 0}}}, SystemFault::OutOfRange},
    };
    for (const auto& [system, fault] : cases) {
        const auto unknowns = SolveComplexSystem(system);
        ASSERT_FALSE(unknowns);
        EXPECT_EQ(unknowns.Error(), fault);
    }
}

TEST(ComplexSystem, PrintsLongNumbersApart) {
    EXPECT_THAT(ToUtf8(PrintoutText({{{1, 0.12345}, {25, 1234567}}}, {})),
                HasSubstr("1      j0.12345 25     j1234567\r\n"));
    const auto firstLine = [](ComplexValue value) {
        return SplitLines(PrintoutText({std::vector(kMostEquations + 1, value)}, {})).front();
    };
    // Short numbers take 7 + 1 + 7 = 15 characters a value, so nine values fit on one line of 135.
    // The next pair needs 8 + 1 + 7 + 1 = 17, and the first line ends after eight values, at 136.
    EXPECT_EQ(std::ranges::count(firstLine({1, 2}), 'j'), kMostEquations + 1);
    EXPECT_THAT(firstLine({-829.501, -985.75}), testing::SizeIs(8 * 17));
}

}  // namespace
}  // namespace v2k::equations
