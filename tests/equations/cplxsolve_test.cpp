/*
 * Drives the cplxsolve program through its keyboard and checks its screen, its printer output and
 * its exit code. Each test starts its own Running instance and walks through the size form, the
 * table of coefficients and the question about another pass. Keys act on whatever the earlier ones
 * left on the screen, so their order matters.
 */
#include "support/fuzz.h"

namespace v2k::test {
namespace {

using testing::Not;

TEST(LinearSolver, SolvesPrintsAndEnds) {
    Running solver("cplxsolve");
    // One equation, with the space ticking the print box: 0.1 x = 0.2 + 0.3j, so x = 2 + 3j, with
    // modulus sqrt(13) = 3.6056 and phase 56.310.
    solver.Type("1\n \n0.1\n0\n0.2\n0.3\n");
    EXPECT_EQ('\n' + solver.Screen().Picture({1, 1, 80, 5}), R"(
        Решение системы уравнений:
        **** фаза в градусах ****
x[1]+jy[1]=2.0000+j3.0000=3.6056exp(j56.310)

Еще раз?  (Y/N)
)");
    EXPECT_EQ(solver.Screen().ColorsOf("Решение"), Colors(kLightGray, kRed));
    EXPECT_EQ(TextOf(solver.Printed()),
              "\r\n\033F\x0F\033H\033R\x0F\033A\x0A"
              "0.1    j0      0.2    j0.3    \r\n"
              "Решение:\r\n"
              "x[1 ]+jy[1 ]=2       +j3       =3.60555 exp(j56.30993)\r\n"_cp);
    solver.Type("n\n");
    EXPECT_EQ(solver.ExitCode(), 0);
}

TEST(LinearSolver, TakesOnlyASizeThatItCanSolve) {
    Running solver("cplxsolve");
    solver.Press({Esc, CtrlEnter});
    EXPECT_EQ('\n' + solver.Screen().Picture({3, 10, 32, 4}), R"(
╔══════════════════════════════╗
║число уравнений:    2..10     ║
║[ ] Печать                    ║
╚══════════════════════════════╝
)");
    // A refused size leaves the form standing with the number still in it. 65537 would wrap to 1
    // in 16 bits and pass for a valid size.
    for (const std::string size : {"9", "0", "65537"}) {
        solver.Type(size + "\n\n");
        EXPECT_THAT(solver.Screen(), Shows("число уравнений:    " + size));
    }
    // 8.5 is taken as 8, the largest table, which must still fit the screen down to its bottom
    // border. The cell has four places, so 12345 shows three digits and a mark.
    solver.Type("8.5\n\n12345\n");
    const Screenshot screen = solver.Screen();
    EXPECT_EQ(screen.Row(5),
              " ║А11 jВ11А12 jВ12А13 jВ13А14 jВ14А15 jВ15А16 jВ16А17 jВ17А18 jВ18C1  jD1  ║");
    EXPECT_THAT(screen, Shows("║ 123▶0   0"));
    EXPECT_THAT(screen.Row(19), testing::EndsWith("jВ88C8  jD8  ║"));
    EXPECT_THAT(screen.Row(21), testing::EndsWith("═╝"));
}

TEST(LinearSolver, KeepsTheInputOfASingularSystemToBeCorrected) {
    Running solver("cplxsolve");
    solver.Type("2\n\n");
    // The left side of the second equation is 3e8 times that of the first: 0.3 = 3e8 * 1e-9 and
    // 2.1 = 3e8 * 7e-9. Singularity has to be seen despite the very different scales.
    solver.Type("1e-9\n0\n7e-9\n0\n8e-9\n0\n");
    solver.Type("0.3\n0\n2.1\n0\n2.5\n0\n");
    EXPECT_THAT(solver.Screen(), Shows("Система вырождена"));

    solver.Type("y\n\n\n");
    EXPECT_THAT(solver.Screen(), Shows("1.0E-09"));
    // Changes 0.3 to .4 in the second row. Then x = y = 1 satisfies both equations: 1 + 7 = 8 and
    // 0.4 + 2.1 = 2.5.
    solver.Press({Down, '.', '4', CtrlEnter});
    EXPECT_THAT(solver.Screen(), Shows("x[1]+jy[1]=1.0000+j0.0000=1.0000exp(j0.000)"));
    EXPECT_THAT(solver.Screen(), Shows("x[2]+jy[2]=1.0000+j0.0000=1.0000exp(j0.000)"));
    EXPECT_EQ(solver.Printed(), ""_bytes);

    // Another size starts with an empty table, so the old 2.1 must be gone.
    solver.Type("Y\n3\n\n");
    EXPECT_THAT(solver.Screen(), Shows("А33"));
    EXPECT_THAT(solver.Screen(), Not(Shows("2.1")));
}

TEST(LinearSolver, AsksAboutThePrinterOnceInEachPass) {
    // Every write to /dev/full fails for lack of space, which stands in for a printer that is not
    // ready.
    Running solver("cplxsolve", {.environment = {{"V2K_PRINTER", "/dev/full"}}});
    solver.Type("1\n \n1\n0\n2\n3\n");
    for (int pass = 0; pass < 2; ++pass) {
        EXPECT_THAT(solver.Screen(), Shows("Принтер не готов к"));
        solver.Press({Right, Enter});
        EXPECT_EQ(solver.Screen().Row(5), "Еще раз?  (Y/N)");
        // Goes round again with the same data and the print box still ticked, so the printer
        // question must return in the second pass, though it came just once in the first.
        solver.Press({'y', Enter, CtrlEnter, Esc});
    }
}

TEST(LinearSolver, SurvivesRandomInput) {
    // The openings lead to the size form, the largest table, a printed solution and a second pass
    // after a solved pair of equations, places that random keys alone would seldom reach.
    Unleash({.program = "cplxsolve",
             .openings = {{},
                          {'8', CtrlEnter},
                          {'1', Enter, Space, Enter, '3', Enter},
                          {'2', CtrlEnter, '1', Down, Tab, Tab, '1', CtrlEnter, 'y', Enter}}});
}

}  // namespace
}  // namespace v2k::test
