/*
 * Drives the rootsweep program from its forms to its graph and compares the screen, the pixels and
 * the printer bytes with polynomials whose roots are known. Two helpers type in a cubic with
 * constant coefficients and a quadratic whose last coefficient depends on X; the latter stops at
 * the range form, so each test can choose its own start, end and step. Several tests paste keys in
 * one go, because how the program treats keys that arrive during a sweep is part of what they
 * check.
 */
#include "support/fuzz.h"

namespace v2k::test {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::EndsWith;
using testing::IsSupersetOf;
using testing::Not;
using testing::StartsWith;

// Left, top, width and height in pixels. It spans rows 16 to 183, the same 21 bands of 8 rows that
// the printed graph has.
constexpr Rect kGraph = {170, 16, 470, 168};

/// Brings P^2 + 2P + X + 2 = 0, whose roots are -1 +- j sqrt(X + 1), as far as the range form.
void EnterMovingPair(Running& sweep) {
    sweep.Type("2\n1\n2\n");
    // F4 turns the coefficient under the cursor, here the last one, into a polynomial in X. The
    // lines after it are its degree 1, its coefficients 1 and 2, and an Enter to go on.
    sweep.Press(F4);
    sweep.Type("1\n1\n2\n\n");
}

/// (P - 2) (P^2 + 2P + 5)
void SolveCubic(Running& sweep) { sweep.Type("3\n1\n0\n1\n-10\n"); }

TEST(RootSweep, AsksForEachCoefficientAndItsKind) {
    Running sweep("rootsweep");
    EXPECT_EQ(sweep.Screen().ColorsOf("rootsweep"), Colors(kBrown, kGreen));
    sweep.Type("2\n1.5\n");
    sweep.Press(F4);
    sweep.Type("1\n");
    const Screenshot screen = sweep.Screen();
    EXPECT_EQ('\n' + screen.Picture({6, 2, 67, 5}), R"(
╔════Ввод многочлена═══╗                ╔═══Ввод многочлена oт X══╗
║a( 2)=     1.5        ║                ║c( 1)=    0              ║
║a( 1)=F(X) 0          ║                ║c( 0)=    0              ║
║a( 0)=     0          ║                ╚═════════════════════════╝
╚══════════════════════╝
)");
    EXPECT_EQ(screen.Row(25), " Ф3-сonst  Ф4-F(X)  КЛЮЧ-Продолжить");
    EXPECT_EQ(screen.ColorsOf("КЛЮЧ"), Colors(kRed, kCyan));
    EXPECT_EQ(screen.ColorsOf("a( 2)="), Colors(kWhite, kBrown));
    EXPECT_EQ(screen.ColorsOf("c( 1)="), Colors(kBrown, kLightGray));

    sweep.Type("7\n8\n");
    // F3 makes the coefficient constant again and hides the second form, but the numbers typed
    // there must survive: the 7 is back in c( 1) after the next F4. The degree 25 is brought down
    // to 19.
    sweep.Press(F3);
    EXPECT_THAT(sweep.Screen(), Not(Shows("=F(X)")));
    sweep.Press(F4);
    sweep.Type("25\n");
    EXPECT_THAT(sweep.Screen(), Shows("c(19)="));
    EXPECT_THAT(sweep.Screen(), Shows("c( 1)=    7"));
    sweep.Press({Esc, CtrlEnter});
    EXPECT_THAT(sweep.Screen(), Shows("Изменение пaраметра X"));
    EXPECT_EQ(sweep.Screen().Row(25), "");
}

TEST(RootSweep, ShowsAndPrintsTheRootsOfConstantCoefficients) {
    Running sweep("rootsweep");
    SolveCubic(sweep);
    const Screenshot graph = sweep.Screen();
    EXPECT_EQ(graph.Mode(), VideoMode::Cga640x200);
    // The exponent stands in the row above its P. The zero term is left out and a coefficient of 1
    // is not written.
    EXPECT_EQ(graph.Picture({1, 1, 20, 2}), " 3\nP +P -10=0\n");
    // The order in which the roots are found is left open.
    EXPECT_THAT((std::vector{graph.Row(3), graph.Row(4)}),
                testing::UnorderedElementsAre("2", "-1+-j2"));
    EXPECT_THAT(graph.Labels(), IsSupersetOf({"Re", "Zm", "-0.5"}));
    EXPECT_EQ(graph.Row(24), " Ф2-Изменить данные  Ф5-Печать корней  Ф6-Печать графика  Ф10-Выход");

    sweep.Press(F5);
    EXPECT_THAT(SplitLines(TextOf(sweep.Printed())),
                testing::UnorderedElementsAre(""_cp, " 3     "_cp, "P +P -10=0"_cp,
                                              "          2          "_cp,
                                              "          -1         +-j2          "_cp));
    // Going back to the data keeps what was typed, so one Enter past the degree shows the old
    // coefficients.
    sweep.Press({F2, Enter});
    EXPECT_THAT(sweep.Screen(), Shows("a( 0)=     -10"));
    EXPECT_EQ(sweep.Screen().ColorsAt({80, 25}), Colors(kBrown, kGreen));
    sweep.Press({Esc, 'D'});
    EXPECT_EQ(sweep.ExitCode(), 0);
}

TEST(RootSweep, ShowsACrowdOfRootsWithOnlyItsTrueDigits) {
    // Six bytes hold coefficients whose roots are 0.99995098 and 1.0001745 +- j0.0000816; then
    // 0.4995639 +- j0.0005748 and 0.5007361 +- j0.0005759; and 1.0000009, 1.0009982 and 1.0020009,
    // which stand far enough apart to keep more digits.
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
        {"3\n1\n-3.0003\n3.00060002\n-1.00030002\n", {"1", "1", "1"}},
        {"4\n1\n-2.0006\n1.50090011\n-0.500450110006\n0.062575027503\n",
         {"0.5", "0.5", "0.5", "0.5"}},
        {"3\n1\n-3.003\n3.006002\n-1.003002\n", {"1.002", "1.001", "1"}},
    };
    for (const auto& [typed, roots] : cases) {
        Running sweep("rootsweep");
        sweep.Type(typed);
        const Screenshot screen = sweep.Screen();
        std::vector<std::string> listed;
        for (std::size_t i = 0; i < roots.size(); ++i)
            listed.push_back(screen.Row(3 + i).substr(0, 8));
        EXPECT_THAT(listed, ElementsAreArray(roots)) << typed;
        sweep.Press(F5);
        std::vector<std::string> printed;
        for (const auto& line : SplitLines(TextOf(sweep.Printed()))) {
            // Lines of roots are the ones indented by ten blanks; the others hold the polynomial.
            if (line.starts_with(Blanks(10))) printed.push_back(ToUtf8(TrimRight(line.substr(10))));
        }
        EXPECT_THAT(printed, ElementsAreArray(roots)) << typed;
    }
}

TEST(RootSweep, PrintsTheGraphDotForDot) {
    Running sweep("rootsweep");
    SolveCubic(sweep);
    sweep.Press(F6);
    const Bytes printed = sweep.Printed();
    // Each band is a line break and a four-byte graphics command, then one byte for each of 640
    // columns. The command ends in 0x80 0x02, which is 640 with the low byte first.
    constexpr int kBand = 6 + 640;
    ASSERT_EQ(printed.size(), 3U + 21 * kBand + 5);
    EXPECT_THAT(Raw(printed), StartsWith("\033A\x08\r\n\033Y\x80\x02"));
    EXPECT_THAT(Raw(printed), EndsWith("\033A\x0A\r\n"));
    const Screenshot screen = sweep.Screen();
    // Without a lit pixel the comparison below could pass on a blank graph.
    ASSERT_GT(screen.LitPixels(kGraph), 0);
    for (int y = 16; y < 184; ++y) {
        for (int x = 0; x < 640; ++x) {
            // The first column byte follows 3 bytes of line spacing and 6 of band header, hence 9.
            // The top bit is the top row of a band: for y = 19 and x = 5 the byte is 14 and the
            // bit 0x80 >> 3 = 0x10.
            const bool fired = (printed[9 + (y / 8 - 2) * kBand + x] << y % 8 & 0x80) != 0;
            ASSERT_EQ(fired, screen.Pixel({x, y}) != kBlack) << x << ", " << y;
        }
    }
}

TEST(RootSweep, SweepsOnceTheStepIsSound) {
    Running sweep("rootsweep");
    EnterMovingPair(sweep);
    // A step of -4 cannot lead from 0 to 9 and is refused.
    sweep.Type("0\n9\n-4\n");
    EXPECT_THAT(sweep.Screen(), Shows("Измените его знак"));
    // The first Enter closes the message, and the next two keep the start and the end. X then
    // takes 0, 4 and 8, since 12 would pass the end, and the graph is left showing X = 8 with
    // roots -1 +- j3.
    sweep.Type("\n\n\n4\n");
    EXPECT_EQ(sweep.Screen().Picture({1, 2, 20, 2}), "P +2P +10=0\n-1+-j3\n");
    sweep.Press(F5);
    EXPECT_THAT(SplitLines(TextOf(sweep.Printed())),
                ElementsAre("X=0          -1         +-j1          "_cp,
                            "X=4          -1         +-j2.23606798 "_cp,
                            "X=8          -1         +-j3          "_cp));
}

TEST(RootSweep, JoinsOnlyTheLatestPairToTheOrigin) {
    Running sweep("rootsweep");
    EnterMovingPair(sweep);
    // X is 0 and then 8, so the pairs are -1 +- j and -1 +- j3. Only the second may have rays.
    sweep.Type("0\n9\n8\n");
    // The axes cross 10 pixels right of the label "0" and 2 above it. Halfway to the roots, the ray
    // to -1 + 3j is at half the axis' height, and one to -1 + j would be at a sixth.
    const Screenshot screen = sweep.Screen();
    const Point origin = screen.LabelPosition("0").value_or(Point{}) + Point{10, -2};
    const auto litAt = [&](int sixths) {
        // Counts sixths of the way from the real axis to the top of the graph: 3 is halfway up,
        // and -3 mirrors it below the axis. The small box around that point allows for rounding to
        // pixels.
        const int y = origin.y - (origin.y - kGraph.y) * sixths / 6;
        return screen.LitPixels({(origin.x + kGraph.x) / 2 - 10, y - 4, 20, 8});
    };
    EXPECT_GT(litAt(3), 0);
    EXPECT_GT(litAt(-3), 0);
    EXPECT_EQ(litAt(1), 0);
}

TEST(RootSweep, LeavesKeysTypedAheadToTheGraph) {
    Running sweep("rootsweep");
    EnterMovingPair(sweep);
    // F5, F2 and Esc are already waiting when the sweep starts. If it swallowed them nothing would
    // be printed; instead there are eleven lines, one for each X of the range that the form
    // offers.
    sweep.Paste({CtrlEnter, F5, F2, Esc});
    EXPECT_EQ(SplitLines(TextOf(sweep.Printed())).size(), 11U);
    EXPECT_THAT(sweep.Screen(), Shows("Ввод многочлена"));
}

TEST(RootSweep, EscShowsTheRootsSoFarEvenFromBehindAnotherKey) {
    Running sweep("rootsweep");
    EnterMovingPair(sweep);
    // The step lacks its Enter, so that the paste below can deliver Enter and Esc together. With
    // 75000 values of X the sweep is still under way when Esc is noticed.
    sweep.Type("0\n74999\n1");
    // Reads X off the polynomial on the screen: from "P +2P +1002=0" it takes +1002 and subtracts
    // the constant 2.
    const auto reached = [&] { return std::stoi(sweep.Screen().Row(2).substr(6)) - 2; };
    sweep.Paste({Enter, Esc});
    const int first = reached();
    // Space lets the sweep go on from where it stopped, and the stray x in front of Esc must not
    // hide it. X has to grow, yet stay short of the end.
    sweep.Paste({Space, 'x', Esc});
    EXPECT_GT(reached(), first);
    EXPECT_LT(reached(), 74999);
    sweep.Press(F2);
    EXPECT_THAT(sweep.Screen(), Shows("Степень полинома"));
}

TEST(RootSweep, AWatchedSweepDropsAStrayKeyAndStillShowsItsLastStep) {
    Running sweep("rootsweep");
    EnterMovingPair(sweep);
    sweep.Type("0\n1000\n1");
    // The stray key must neither stop the sweep nor be left for the graph, and the screen must end
    // on the last X instead of one drawn along the way.
    sweep.Paste({Enter, 'x'});
    // The last X is the end, 1000: -1 +- j sqrt(1001).
    EXPECT_EQ(sweep.Screen().Picture({1, 2, 20, 2}), "P +2P +1002=0\n-1+-j31.639\n");
    EXPECT_THAT(sweep.Screen().Row(24), StartsWith(" Ф2"));
}

TEST(RootSweep, KeepsTheLargestPolynomialOnTheScreen) {
    Running sweep("rootsweep");
    // The degree is brought down to 19, so there are 20 coefficients to type. All being equal,
    // they divide out and leave the sum of the powers of P from 0 to 19.
    sweep.Type("25\n");
    for (int i = 0; i < 20; ++i) sweep.Type("-1.5e-10\n");
    const Screenshot screen = sweep.Screen();
    EXPECT_THAT(screen.Row(1), StartsWith("         19"));
    EXPECT_THAT(screen, Shows("-1.5E-10=0"));
    // The roots are the twentieth roots of unity, other than 1.
    EXPECT_THAT(screen, Shows("0.951+-j0.309"));
    EXPECT_THAT(screen.Row(24), StartsWith(" Ф2"));
}

TEST(RootSweep, GivesTheGraphBackAfterThePrinterHasFailed) {
    Running sweep("rootsweep", {.environment = {{"V2K_PRINTER", "/dev/full"}}});
    SolveCubic(sweep);
    const Screenshot graph = sweep.Screen();
    // Enter at the message tries the printer again, which fails again and brings the message back.
    // Right and Enter then give up.
    sweep.Press({F5, Enter});
    EXPECT_THAT(sweep.Screen(), Shows("Принтер не готов к"));
    sweep.Press({Right, Enter});
    // The message covers part of the graph, so what lay beneath must be restored exactly, after
    // either kind of printing.
    EXPECT_EQ(sweep.Screen(), graph);
    sweep.Press(F6);
    EXPECT_THAT(sweep.Screen(), Shows("Проверьте его"));
    sweep.Press(Enter);
    EXPECT_EQ(sweep.Screen(), graph);
    EXPECT_EQ(sweep.Screen().LitPixels(kGraph), graph.LitPixels(kGraph));
}

TEST(RootSweep, SurvivesRandomInput) {
    // The openings lead to the first form, to the highest degree with a coefficient that depends
    // on X, and to a finished sweep of a cubic.
    Unleash({.program = "rootsweep",
             .openings = {{},
                          {'1', '9', Enter, '1', Enter, F4, '3', Enter},
                          {'3', Enter, '1', Enter, F4, '2', Enter, '5', CtrlEnter, CtrlEnter}}});
}

}  // namespace
}  // namespace v2k::test
