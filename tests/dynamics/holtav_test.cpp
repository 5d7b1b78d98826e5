/*
 * Drives the Holtav program by keys, as a user would, and compares its screen, its printer output
 * and its exit code with values worked out by hand. The fixture puts small function files in a
 * temporary directory, and Start() runs the program there. Pick() is the basis of the menu
 * helpers: Choose() opens an entry with it, and Printout() returns what an entry adds to the
 * printer's bytes. The last test leaves the screen out and gives damaged files straight to the
 * functions that decode and compute.
 */
#include "dynamics/curves.h"
#include "dynamics/report_lines.h"
#include "numeric/transfer_function_file.h"
#include "platform/input.h"
#include "platform/started_program.h"
#include "support/fuzz.h"
#include "support/printed_roots.h"

namespace v2k::test {
namespace {

using testing::HasSubstr;
using testing::Not;

// Coefficients go from the lowest power up: {26, 21, 6, 1} is s^3 + 6s^2 + 21s + 26.
Bytes FunctionFile(const Polynomial& b, const Polynomial& a) {
    return EncodeTransferFunction(TransferFunction::Of(b, a));
}

/// 1 / (s + 1), and 26 / ((s + 2)(s^2 + 4s + 13)).
Bytes LagFile() { return FunctionFile({1}, {1, 1}); }
Bytes CubicFile() { return FunctionFile({26}, {26, 21, 6, 1}); }

class Holtav : public testing::Test {
protected:
    Holtav() {
        dir_.Put("lag.prf", LagFile());
        dir_.Put("cubic.prf", CubicFile());
        // Five bytes, less than the 12 that one pair of coefficients takes.
        dir_.Put("short.prf", "12345"_bytes);
    }

    Running& Start(const Arguments& arguments, const std::map<std::string, std::string>& env = {}) {
        // A second Start() in a test ends the earlier program first, and references to it are then
        // no longer valid.
        return program_.emplace("Holtav", Launch{arguments, dir_.Root(), env});
    }

    Running& StartWithoutPrinter() {
        // The directory "no" does not exist, so a printer file cannot be opened in it.
        return Start({"lag.prf"}, {{"V2K_PRINTER", dir_ / "no/printer"}});
    }

    /// Presses the key until the highlight is on the text, and then Enter.
    void Pick(Key step, std::string_view text) {
        // One column in, since a menu entry is looked up together with the frame to its left,
        // which never has the colours of the highlight.
        const Point inside = program_->Screen().Locate(text) + Point{1, 0};
        for (int tries = 0; program_->Screen().ColorsAt(inside) != 0x70; ++tries) {
            // A failure here only leaves Pick(), without the Enter; the test itself goes on.
            ASSERT_LT(tries, 6) << text;
            program_->Press(step);
        }
        program_->Press(Enter);
    }

    void Choose(std::string_view barItem) { Pick(Right, barItem); }

    void Choose(std::string_view barItem, std::string_view entry) {
        Choose(barItem);
        // The frame character finds the entry in the open menu, not the same words elsewhere on
        // the screen.
        Pick(Down, "│" + std::string(entry));
    }

    /// What the printer gets from this entry of the print menu.
    std::string Printout(std::string_view entry) {
        // Counting from here leaves out earlier printouts; an empty result means that nothing was
        // sent.
        const std::size_t before = program_->Printed().size();
        Choose("Печать", entry);
        return ToUtf8(TextOf(program_->Printed().substr(before)));
    }

    TempDir dir_;
    std::optional<Running> program_;
};

TEST_F(Holtav, ShowsThePolesOfTheNamedFileAndEndsWithOne) {
    Running& holtav = Start({"cubic.prf", "ignored"});
    EXPECT_EQ(holtav.Screen().Row(1),
              std::string(16, ' ') + "Чтение  Данные  Расчет  График  Печать  Выход");
    // A pair of complex poles shares one line, and the order of the lines is left open.
    EXPECT_THAT(holtav.Screen().Picture({10, 3, 20, 2}),
                testing::AnyOf("-2\n-2 +-j3\n", "-2 +-j3\n-2\n"));
    EXPECT_EQ(holtav.Screen().Row(25), "Загрузка передаточной с диска");
    // The highlight is on the first item, whose hint is in the bottom row, so Left goes round to
    // the last one, the exit.
    holtav.Press({Esc, Left, Enter});
    EXPECT_EQ(holtav.ExitCode(), 1);
}

TEST_F(Holtav, WithoutAFunctionSaysWhatToDoFirst) {
    Running& holtav = Start({"?????r.prf"});
    EXPECT_THAT(holtav.Screen(), Not(Shows("Внимание")));
    for (const Key hotKey : {F2, F3, F4, F5, F6, F7, F8}) {
        holtav.Press(hotKey);
        EXPECT_THAT(holtav.Screen(), Shows("Загрузите ее"));
        // Closes the message, so that the next key has to bring up its own.
        holtav.Press(Enter);
    }
    EXPECT_EQ(Printout("Корни"), "");
    EXPECT_THAT(holtav.Screen(), Shows("Загрузите ее"));
}

TEST_F(Holtav, RefusesTheStepResponseOfADifferentiatorButSweepsIt) {
    Running& holtav = Start({});
    Choose("Данные");
    // Order 1, then b(1) = 2, b(0) = 0, a(1) = 0, a(0) = 1: the function is 2s. Its amplitude is
    // 2w, hence 200 at the end of the sweep, w = 100.
    holtav.Type("1\n2\n0\n0\n1\n");
    holtav.Press(F3);
    EXPECT_THAT(holtav.Screen(), Shows("Измените функцию"));
    holtav.Press({Esc, F5, Esc});
    EXPECT_THAT(holtav.Screen(), Shows("Amax=200 при Wo=100"));
}

// |1 / (0.01j + 1)| is 0.99995; a zero numerator has no amplitude to beat 0.
TEST_F(Holtav, ASweepWithoutAmplitudeKeepsThePeakFrequencyOfTheLastOne) {
    Running& holtav = Start({"lag.prf"});
    holtav.Press({F5, Esc});
    EXPECT_THAT(holtav.Screen(), Shows("Amax=0.99995 при Wo=0.01"));
    Choose("Данные");
    // Keeps the order, goes down to b(0) and makes it 0. The sweep then finds nothing above its
    // starting maximum of 0, so Wo stays as the sweep before left it.
    holtav.Press({Enter, Down, '0', Enter, CtrlEnter, F5, Esc});
    EXPECT_THAT(holtav.Screen(), Shows("Amax=0 при Wo=0.01"));
}

TEST_F(Holtav, AnUnusableChosenFileGivesAMessageAndTheFunctionStays) {
    Running& holtav = Start({"lag.prf"});
    Choose("Чтение");
    holtav.Type("short.prf\n");
    EXPECT_THAT(holtav.Screen(), Shows("Не удалось прочитать файл"));
    holtav.Press(Enter);
    // The pole of lag.prf is still there to print: the failed reading has not touched the
    // function.
    EXPECT_EQ(Printout("Корни"), "      -1\r\n");
}

/// One pair more than a file holds: order 20.
TEST_F(Holtav, SaysWhyItRefusesAFileOfOrderTwenty) {
    Bytes pairs;
    // The first 12 bytes of the file are one pair, a b and an a of six bytes each. The loop writes
    // 21 of them, for the powers 0 to 20.
    for (int power = 0; power <= 20; ++power) pairs += LagFile().substr(0, 12);
    dir_.Put("order20.prf", pairs);
    Running& holtav = Start({"order20.prf"});
    EXPECT_THAT(holtav.Screen(), Shows("Причина: порядок функции выше 19."));
    holtav.Press(Enter);
    Choose("Чтение");
    holtav.Type("order20.prf\n");
    EXPECT_THAT(holtav.Screen(), Shows("Причина: порядок функции выше 19."));
}

TEST_F(Holtav, RaisingTheOrderBringsBackEarlierCoefficients) {
    Running& holtav = Start({"cubic.prf"});
    Choose("Чтение");
    holtav.Type("lag.prf\n");
    Choose("Данные");
    // The order is rounded, 1.6 to 2. The 6 that then appears as a(2) was left by cubic.prf,
    // loaded before lag.prf.
    holtav.Type("1.6\n");
    // Esc drops the 5 and goes on to the denominator; b(2) is still 0 in the printout below.
    holtav.Press({'5', Esc});
    EXPECT_EQ('\n' + holtav.Screen().Picture({24, 2, 24, 5}), R"(
╔═══Ввод знаменателя═══╗
║a(2)=      6          ║
║a(1)=      1          ║
║a(0)=      1          ║
╚══════════════════════╝
)");
    holtav.Press({Down, '7', CtrlEnter});
    EXPECT_EQ(Printout("Данные"),
              "b(2) =             0a(2) =             6\r\n"
              "b(1) =             0a(1) =             7\r\n"
              "b(0) =             1a(0) =             1\r\n");
}

TEST_F(Holtav, ListsTheStepResponseOverTheRecommendedRange) {
    Running& holtav = Start({"lag.prf"});
    // Esc closes the dialog with the range that it offers, here 0 to 5.5.
    holtav.Press({F3, Esc});
    // 1 - exp(-t) at 0.11, 2.64 and 5.17.
    EXPECT_EQ(holtav.Screen().Row(3), "    0.11 0.104166     2.64 0.928639     5.17 0.994315");
    EXPECT_EQ(holtav.Screen().Picture({37, 6, 20, 3}),
              "     5.5 0.995913\nHaч. знач.0\nУст. знач.1\n");
}

/// (s^2 + 2E-6 s + 1)^2 as six bytes hold it: 2 + 4E-12 becomes 2 + 2^-38, and the double pair
/// splits. The roots of the stored coefficients, to 50 digits, are -1.3008409849E-6
/// +-j0.99999999999915 and -6.9915901505E-7 +-j0.99999999999976.
TEST_F(Holtav, ShowsThePolesFromWhichTheStepResponseIsComputed) {
    dir_.Put("split.prf", FunctionFile({1}, {1, 4e-6, 2.000000000004, 4e-6, 1}));
    Running& holtav = Start({"split.prf"});
    EXPECT_THAT(
        holtav.Screen().Picture({10, 3, 20, 2}),
        testing::AnyOf("-1.3008E-6 +-j1\n-6.9916E-7 +-j1\n", "-6.9916E-7 +-j1\n-1.3008E-6 +-j1\n"));
    // From the slowest pole: 5.5 / 6.99159E-7 = 7.87E6, and 30 * 6.99159E-7 = 2.10E-5.
    holtav.Press(F3);
    // The end time is shown rounded to two digits, 7.87E6 as 7900000.
    EXPECT_THAT(holtav.Screen(), Shows("7900000"));
    holtav.Press({Esc, Esc});
    holtav.Press(F5);
    EXPECT_THAT(holtav.Screen(), Shows("2.1E-5"));
    holtav.Press({Esc, Esc});
    EXPECT_THAT(Printout("Корни"),
                testing::AnyOf(" -1.3E-6+-j       1\r\n-6.99E-7+-j       1\r\n",
                               "-6.99E-7+-j       1\r\n -1.3E-6+-j       1\r\n"));
    const std::string formula = Printout("f(t)");
    // The exponents are the real parts of the two pairs echoed above, with more digits.
    EXPECT_THAT(formula, HasSubstr("*exp(-1.300841E-6t)"));
    EXPECT_THAT(formula, HasSubstr("*exp(-6.99159E-7t)"));
}

/// The echo and the printout of the poles show the same digits, and only those that are true of the
/// roots of the stored coefficients: a cluster whose error reaches the tens as -3.46E3, not as
/// -3460 in the echo nor as -3456.82, the value of one member, on paper.
TEST_F(Holtav, EchoesAndPrintsOnlyTheTrueDigitsOfClusteredPoles) {
    for (const StoredPolynomial& polynomial : ClusteredRoots()) {
        const std::vector<Real48> a = polynomial.Coefficients();
        dir_.Put("cluster.prf", FunctionFile({1}, {a.begin(), a.end()}));
        Running& holtav = Start({"cluster.prf"});
        const auto degree = static_cast<int>(a.size()) - 1;
        // As many rows as there are roots are enough, since a pair takes one row for two.
        const std::string echo = holtav.Screen().Picture({10, 3, 40, degree});
        EXPECT_TRUE(EveryDigitIsTrue(SplitLines(FromUtf8(echo)), polynomial.roots)) << echo;
        const std::string printed = Printout("Корни");
        EXPECT_TRUE(EveryDigitIsTrue(SplitLines(FromUtf8(printed)), polynomial.roots)) << printed;
    }
}

/// 1 / (s^2 (s + 0.001) (s + 0.01)): its closed form has terms of 1E11 that cancel down to h(t) <=
/// 0.042 over the recommended time, beyond any digits they have true.
TEST_F(Holtav, PrintsOverWhichTimesASeriesHolds) {
    // Multiplied out, the denominator is s^4 + 0.011s^3 + 0.00001s^2.
    dir_.Put("slow.prf", FunctionFile({1}, {0, 0, 0.00001, 0.011, 1}));
    Start({"slow.prf"});
    program_->Press({F3, Esc});
    const std::string formula = Printout("f(t)");
    // The transform of the step response starts with 1 / s^5, whose original is t^4 / 24; so the
    // series begins with t^4.
    EXPECT_THAT(formula, HasSubstr("*t^4*exp("));
    EXPECT_THAT(formula,
                testing::EndsWith(")+\r\nРяд верен при 0<=t<=1; далее см. таблицу h(t)\r\n"));
}

TEST_F(Holtav, ALongTableWaitsAfterEachPageAndKeepsOffTheMenuRow) {
    Running& holtav = Start({"lag.prf"});
    holtav.Press(F5);
    holtav.Type("0\n200\n500\n");
    EXPECT_EQ(holtav.Screen().Row(1), "w  1/c     A(w)    f(w)");
    holtav.Press({Space, Space});
    // 1 / 138 is 0.007246, and the phase, -89.6 degrees, is rounded to -90.
    EXPECT_THAT(holtav.Screen().Row(2), testing::StartsWith("     138 0.007246   -90"));
    EXPECT_THAT(holtav.Screen(), Shows("Amax=1 при Wo=0"));
}

TEST_F(Holtav, OnlyEscStopsATableAndOtherKeysWaitTheirTurn) {
    const auto typedAhead = [&](const std::vector<Key>& keys) {
        // The keys are copied, because the returned function is called after the argument is gone;
        // the rest it reaches by reference.
        return [&, keys](ScreenContext& screen) {
            for (const Key key : keys) PushKey(screen, key);
            return ExecuteProgram(BinDirectory() / "Holtav", {dir_ / "lag.prf"}) ? 0 : 1;
        };
    };
    // Esc is already waiting when the table starts, so only its first value comes out before the
    // closing lines.
    const Running stopped(typedAhead({F3, CtrlEnter, Esc}), {.ownProcess = true});
    EXPECT_EQ(stopped.Screen().Picture({1, 2, 18, 2}), "       0        0\nHaч. знач.0\n");
    // F5 does not stop the table: the value at 4.95 is there, and only afterwards does the key
    // open its dialog.
    const Running finished(typedAhead({F3, CtrlEnter, F5}), {.ownProcess = true});
    EXPECT_THAT(finished.Screen(), Shows("Начальная  частота"));
    EXPECT_THAT(finished.Screen(), Shows("4.95 0.992917"));
}

TEST_F(Holtav, ATableOutlivesItsFunctionAndItsRange) {
    Running& holtav = Start({"lag.prf"});
    EXPECT_EQ(Printout("f(t)"), "");
    EXPECT_THAT(holtav.Screen(), Shows("Сначала рассчитайте"));
    holtav.Press(F3);
    holtav.Type("1\n2\n1\n");
    const std::string table = Printout("h(t)");
    const std::string formula = Printout("f(t)");
    EXPECT_THAT(table, HasSubstr("\r\n       1 0.632121\r\n       2 0.864665\r\n"));
    // The step itself adds a pole at 0, which gives the constant 1; the lag gives -exp(-t).
    EXPECT_EQ(formula, "1*exp(0t)*cos(0t+0)+\r\n-1*exp(-1t)*cos(0t+0)+\r\n");
    Choose("Чтение");
    holtav.Type("cubic.prf\n");
    // A new function and a sweep with a changed field come between, and both printouts must still
    // be those of the first calculation.
    holtav.Press({F5, Tab, Tab, '9', Enter});
    EXPECT_EQ(Printout("h(t)"), table);
    EXPECT_EQ(Printout("f(t)"), formula);
}

TEST_F(Holtav, DrawsEachGraphUntilAKeyAndPrintsItOnRequest) {
    Running& holtav = Start({"cubic.prf"});
    holtav.Press(F4);
    EXPECT_THAT(holtav.Screen(), Shows("Сначала выполните расчет (Ф3)"));
    // Calculates both tables first, as the graphs below draw the step response and the frequency
    // response.
    holtav.Press({Esc, F3, Esc, F5, Esc});
    // The trailing blanks tell "h(t)" from the longer entry that begins with the same letters.
    const std::tuple<const char*, const char*, const char*> graphs[] = {
        {"Корней", "Re", "Jm"},          {"h(t)  ", "t c", "h(t)"}, {"h(t) и", "h(t)", "A(w)"},
        {"A(w) и f(w)", "A(w)", "f(w)"}, {"AФХ", "Re", "Jm"},       {"L(w)  ", "lg(w)", "L(w)"},
    };
    for (const auto& [entry, first, second] : graphs) {
        Choose("График", entry);
        EXPECT_THAT(holtav.Screen().Labels(), testing::IsSupersetOf({first, second})) << entry;
        const std::size_t before = holtav.Printed().size();
        holtav.Press('P');
        EXPECT_GT(holtav.Printed().size(), before + 1280);
        // Printing leaves the graph up; the next key, here F9, closes it.
        EXPECT_EQ(holtav.Screen().Mode(), VideoMode::Vga640x480);
        holtav.Press(F9);
        // Yellow on blue, the colours of the text screen, show that it is back.
        EXPECT_EQ(holtav.Screen().ColorsAt({1, 12}), 0x1E);
    }
}

TEST_F(Holtav, SetsThePrinterUpAndPrintsTheSample) {
    Running& holtav = Start({});
    Choose("Печать", "Настройка");
    EXPECT_EQ('\n' + holtav.Screen().Picture({20, 8, 40, 5}), R"(
(*) Нормальный [ ] За два прохода
( ) Сжатый     [ ] Пропорциональная
( ) Выделенный  10  Высота строки

Проба
)");
    holtav.Press({Down, Tab, Space, Tab, Space, Tab});
    // Both entries are cut to what the form takes: 45 becomes 30, octal 036 in the bytes below,
    // and of 40 letters 31 are printed.
    holtav.Type("45\n" + std::string(40, 'x') + '\n');
    EXPECT_EQ(holtav.Printed(),
              "\r\n\033F\017\033G\033P\033R\017\033A\036"_bytes + Bytes(31, 'x') + kLineEnd);
}

TEST_F(Holtav, TellsOfAPrinterThatIsNotReady) {
    Running& holtav = StartWithoutPrinter();
    for (int printout = 0; printout < 2; ++printout) {
        Choose("Печать", "Данные");
        // Enter on the button offered brings the same message again; Right and Enter pick the
        // other one, which gives up. The second round shows that giving up does not silence the
        // next printout.
        holtav.Press(Enter);
        EXPECT_THAT(holtav.Screen(), Shows("Принтер не готов"));
        holtav.Press({Right, Enter});
        EXPECT_THAT(holtav.Screen(), Not(Shows("Принтер не готов")));
    }
    Choose("Печать", "Настройка");
    holtav.Press(Esc);
    EXPECT_THAT(holtav.Screen(), Shows("Принтер не принял настройку"));
    holtav.Press({Enter, F2, 'p'});
    EXPECT_THAT(holtav.Screen(), Shows("График не напечатан"));
}

TEST_F(Holtav, AHotKeyInADialogLeavesItAsItWas) {
    Running& holtav = Start({"lag.prf"});
    const auto expectUnharmed = [&] {
        // A copy from before the hot keys; the picture and the cursor must both be the same after
        // a table and a graph have covered the dialog.
        const Screenshot before = holtav.Screen();
        holtav.Press({F3, F3, Esc});
        EXPECT_THAT(holtav.Screen(), Shows("Уст. знач.1"));
        holtav.Press({Space, F4, Space});
        EXPECT_EQ(holtav.Screen(), before);
        EXPECT_EQ(holtav.Screen().Cursor(), before.Cursor());
    };
    Choose("Чтение");
    holtav.Press({Down, Down});
    expectUnharmed();
    // Loads the file that was highlighted before the hot keys, so the choice in the list has
    // survived too.
    holtav.Press(Enter);
    EXPECT_THAT(holtav.Screen(), Shows("-2 +-j3"));
    Choose("Печать", "Настройка");
    holtav.Press(Down);
    expectUnharmed();
    // One step down before the hot keys and one after reach the third style; its codes turn
    // condensed print off and emphasis on.
    holtav.Press({Down, Enter});
    EXPECT_THAT(Raw(holtav.Printed()), HasSubstr("\022\033E"));
}

TEST(Dynamics, SurvivesRandomInput) {
    // Besides the cubic there is a function in a subdirectory and a file of one byte, too short
    // for a pair.
    Unleash(
        {.program = "Holtav",
         .arguments = {"cubic.prf"},
         .files = {{"cubic.prf", CubicFile()}, {"sub/lag.prf", LagFile()}, {"bad.prf", "1"_bytes}},
         .openings = {{},
                      {Enter, Down},
                      {Right, Enter, '9', Enter},
                      {F3, Esc, F5, Esc},
                      {F5, Esc, Left, Left, Enter, Up, Enter}}});
}

TEST(Dynamics, SurvivesDamagedFunctionFiles) {
    using namespace dynamics;
    // Takes the place of the check for Esc: true lets a table run on.
    constexpr auto kToTheEnd = [](const auto&) { return true; };
    ForDamagedCopies({LagFile(), CubicFile()}, [&](const Bytes& bytes) {
        const auto function = DecodeTransferFunction(bytes);
        // A damaged copy may be refused; the checks below are for those that still decode.
        if (!function) return;
        const FoundRoots poles = FindRoots(function->Denominator());
        // There may be fewer lines than poles, as a pair shares one, but never more.
        EXPECT_LE(PolesPrintout(poles).size(), poles.stored.size());
        const auto [endTime, endFrequency] = ComputeRecommendedRanges(poles.stored);
        const auto sweep = TabulateFrequencyResponse(*function, {0, endFrequency}, 4, 0, kToTheEnd);
        EXPECT_EQ(LocusPoints(sweep).size() + 2, FrequencyPrintout(sweep).size());
        // Not each function has a step response that can be tabulated; a differentiator, for one,
        // is refused.
        if (const auto response = PrepareStepResponse(*function)) {
            const StepTable table = TabulateStepResponse(*response, {0, endTime}, 4, kToTheEnd);
            EXPECT_THAT(StepPrintout(table), testing::Each(testing::SizeIs(testing::Le(26))));
        }
    });
}

}  // namespace
}  // namespace v2k::test
