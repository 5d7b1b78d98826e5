// The commands "Анализ" and "График", by hand and by the launcher's queued keys.
#include "analyser/sample_scheme.h"
#include "platform/input.h"
#include "platform/started_program.h"
#include "support/fuzz.h"

namespace v2k::analyser {
namespace {

using testing::EndsWith;
using testing::HasSubstr;

// The first six keys are the way to the analysis form, which the random-input test below also
// takes. Up and Enter then write the result, and the last three keys leave the program.
const std::vector<Key> kQueuedKeys = {Enter, F10,   Right, Right, Right, Enter,
                                      Up,    Enter, Right, Right, Enter};

// Runs the program under a launcher that has queued its keys beforehand, so nobody presses
// anything while it works.
class AutomaticRun : public AnalyserTest {
protected:
    // May be called repeatedly in one test: emplace ends the earlier run before it starts the
    // next. The exit code of the launcher is that of the program it ran.
    void Launch() {
        const auto launcher = [](ScreenContext& screen) {
            // The keys must be queued before ExecuteProgram, which returns only when the program
            // has ended.
            for (const Key key : kQueuedKeys) PushKey(screen, key);
            return ExecuteProgram(BinDirectory() / "Lodvin", {"LOOP", "2"})->code.value();
        };
        lodvin.emplace(launcher, test::Launch{.directory = dir.Root()});
    }
};

using Analysis = AnalyserTest;
using Graphs = AnalyserTest;

TEST_F(AutomaticRun, WritesTheResultAndEnds) {
    Launch();
    EXPECT_EQ(lodvin->ExitCode(), 0);
    // Coefficients go from the lowest power up, so this is 2 / (s + 2), whose step response 1 -
    // exp(-2 t) the table test checks.
    EXPECT_EQ(dir.Get("y.prf"), FunctionBytes({2}, {2, 1}));
}

TEST_F(AutomaticRun, StopsAtTheFirstFailure) {
    // The obstacles pile up, as none is cleared away, so their order matters. Each one stops the
    // run at an earlier step than those before it: writing the result comes last, reading the
    // table first.
    const std::pair<const char*, const char*> obstacles[] = {
        {"y.prf", "Не удалось записать файл"},
        {"a.prf", " Неполное заполнение таблицы типов"},
        {"loop.ott", "Не удалось прочитать файл"}};
    for (const auto& [name, message] : obstacles) {
        std::filesystem::remove(dir / name);
        // A directory under the file's name can be neither read nor written as a file.
        std::filesystem::create_directory(dir / name);
        Launch();
        EXPECT_THAT(Screen(), Shows(message));
    }
}

TEST_F(AutomaticRun, SaysWhichLinkIsMissingAndWhereToMakeIt) {
    // The losses add up too. Without a.prf the table still names a file that cannot be found;
    // without loop.ott no file is chosen at all. The first row stays the same, and only the advice
    // in the bottom row tells the two apart.
    const std::pair<const char*, const char*> losses[] = {
        {"a.prf", " Задайте A в меню Таблица/Типов: нет такого файла или каталога - a.prf"},
        {"loop.ott", " Задайте A в меню Таблица/Типов: файл не выбран"}};
    for (const auto& [name, advice] : losses) {
        std::filesystem::remove(dir / name);
        Launch();
        EXPECT_EQ(Screen().Row(1), " Неполное заполнение таблицы типов");
        EXPECT_EQ(Screen().Row(25), advice);
    }
}

TEST_F(AutomaticRun, SaysOnTheStatusLineWhyTheRulesFindNoFunction) {
    // A = -1 makes 1 + A, the denominator of Y = A / (1 + A), zero at every s.
    dir.Put("a.prf", FunctionBytes({-1}, {1}));  // The loop's gain is exactly one.
    Launch();
    EXPECT_EQ(Screen().Row(1), " Cхема не решается заложенными методами");
    EXPECT_EQ(Screen().Row(25),
              " Усиление контура ровно 1, знаменатель равен 0. Измените звено контура");
}

TEST_F(AutomaticRun, TellsOfAnOrderThatNoFileHolds) {
    // Twenty coefficients with ones at both ends make 1 + s^19. With A = 2 / (1 + s^19) the loop
    // gives 2 / (s^19 + 3), and the input's 1 / (s + 5) raises the order from 19 to 20.
    Polynomial chain(20);
    chain.front() = 1;
    chain.back() = 1;
    dir.Put("a.prf", FunctionBytes({2}, chain));
    dir.Put("u.prf", FunctionBytes({1}, {5, 1}));
    dir.Put("y.prf", FunctionBytes({1}, {1}));
    Launch();
    EXPECT_THAT(Screen(), Shows("выхода Y равен 20"));
    // The result of an earlier run must not be left to pass for the new one.
    EXPECT_EQ(dir.Get("y.prf"), ""_bytes);
}

TEST_F(Analysis, GivesBackTheDrawingAndTheEditorsStatusLine) {
    Start();
    const Screenshot editor = Screen();
    lodvin->Press(F10);
    const Screenshot menu = Screen();
    lodvin->Press({Right, Right, Right, Enter, Up, Enter});
    // Only the upper 24 rows are compared here, as the bottom row may say something else after the
    // result is written. The check after Esc takes in the whole screen.
    EXPECT_EQ(Screen().Picture({1, 1, kColumns, 24}), menu.Picture({1, 1, kColumns, 24}));
    lodvin->Press(Esc);
    EXPECT_EQ(Screen(), editor);
}

TEST_F(Analysis, ShowsTheFormTheFormulaAndTheCoefficients) {
    Start();
    Analyse();
    // The recommended end of h(t) follows from the pole at -2: 5.5 / 2 = 2.75, shown as 2.8.
    EXPECT_EQ(Screen().Picture({11, 3, 60, 3}),
              "Выход           Расчет  Началь.зн. Конечн.зн. Рек.зн  Точек\n"
              "Y              [ ] h(t)  0          0            2.8  80\n"
              "y.prf          [ ] F(w)  0.001      0             60  50\n");
    lodvin->Press({Tab, Enter});
    EXPECT_THAT(Screen(), Shows("-1*ex(-2*t)+"));
    EXPECT_THAT(Screen(), Not(Shows("Ряд верен")));
    lodvin->Press({Space, Enter, 'p'});
    EXPECT_THAT(Screen(), Shows("b(0)=  2          a(0)=  2"));
    EXPECT_THAT(ToUtf8(TextOf(lodvin->Printed())), EndsWith("Передаточная Y\r\n"
                                                            " Числитель   Знаменатель\r\n"
                                                            "b[1]        0 a[1]        1\r\n"
                                                            "b[0]        2 a[0]        2\r\n"));
    lodvin->Press({Space, Esc});
    // Looking at the formula and printing it writes no file; leaving by Esc does not either.
    EXPECT_FALSE(dir.Has("y.prf"));
}

/// Y = A / (1 + A) = 1 / (s^2 (s + 0.002) (s + 0.03)), whose closed form would cancel beyond any
/// digits over the recommended time: e^-0.0064t (t^4 / 24 + ...) holds there.
TEST_F(Analysis, TheFormulaSaysOverWhichTimesItsSeriesHolds) {
    // With numerator 1, Y is 1 / (1 + D) for the denominator D given here. The -1 cancels the 1
    // and leaves s^4 + 0.032 s^3 + 0.00006 s^2, the product in the comment above. The step adds a
    // pole at 0, and the mean of the five poles is -0.032 / 5 = -0.0064, the exponent expected
    // below.
    dir.Put("a.prf", FunctionBytes({1}, {-1, 0, 0.00006, 0.032, 1}));
    Start();
    Analyse();
    lodvin->Press({Tab, Enter});
    EXPECT_THAT(Screen(), Shows("0.041666667*t^4*ex(-0.0064*t)+"));
    EXPECT_THAT(Screen(), Shows("Ряд верен при 0<=t<=1; далее см. таблицу h(t)"));
}

TEST_F(Analysis, RecommendsTheRangesOfThePolesThatTheStepResponseUses) {
    // Y = A / (1 + A) = 1 / (s^2 + 2e-6 s + 1)^2. Six bytes round the s^2 coefficient to 2 + 2^-38,
    // which splits the double pair: its roots (by 80-digit arithmetic) decay at 1.3008e-6 and
    // 6.9916e-7, so h(t) wants 5.5 / 6.9916e-7 = 7.87e6, where the double pair would want 5.5e6.
    dir.Put("a.prf", FunctionBytes({1}, {0, 4e-6, 2 + 4e-12, 4e-6, 1}));
    Start();
    Analyse();
    // This is 7.87e6 to two digits; the double pair would have shown 5500000.
    EXPECT_THAT(Screen().Row(4), HasSubstr("7900000"));
}

TEST_F(Analysis, TablesFollowTheRangesAndGoOnByARowForEachKey) {
    Start();
    Analyse();
    lodvin->Press({Tab, Tab});
    // From 0.5 to 1.5 in 2 steps the rows lie (1.5 - 0.5) / 2 = 0.5 apart. The first row comes by
    // itself and the space brings the second, so the line after them is still blank.
    lodvin->Type("0.5\n1.5\n2\n ");
    // 1 - exp(-2 t)
    EXPECT_EQ(Screen().Picture({60, 3, 17, 4}),
              "  t c      h(t)\n"
              "     0.5 0.632121\n"
              "       1 0.864665\n"
              "\n");
    lodvin->Press({Esc, Down, Tab, Tab});
    // One step from 0.0003 to 2 makes the second row land exactly on the corner frequency.
    lodvin->Type("0.0003\n2\n1\n ");
    // At the corner frequency: the square root of 1/2, and -pi/4.
    EXPECT_EQ(Screen().Picture({54, 4, 24, 2}),
              "  0.0003        1    0\n"
              "       2 0.707107 -0.8\n");
}

TEST_F(Analysis, AResultNameIsPartOfTheScheme) {
    Start();
    Analyse();
    lodvin->Press({Down, Enter});
    lodvin->Type("a rather long name.prf\n");
    // The column is too narrow for the name, so the form shows its end, without the extension.
    EXPECT_THAT(Screen(), Shows("ther long name ["));
    lodvin->Press({Up, Enter});
    EXPECT_EQ(dir.Get("a rather long name.prf"), FunctionBytes({2}, {2, 1}));
    Command("Выход");
    // The drawing is untouched; the new result name alone makes the scheme count as unsaved.
    EXPECT_THAT(Screen(), Shows("схема не сохранена."));
}

TEST_F(Analysis, WritesAResultOfABareNameInTheCurrentDirectory) {
    dir.Put("y.prf", "beside the scheme"_bytes);
    const Path work = dir / "work";
    std::filesystem::create_directory(work);
    // The scheme is given by its full path while the program runs in another directory, so the two
    // places where y.prf could go differ.
    lodvin.emplace("Lodvin", Launch{{(dir / "LOOP").string(), "2"}, work});
    lodvin->Press(Enter);
    Analyse();
    lodvin->Press({Up, Enter});
    EXPECT_EQ(dir.Get("work/y.prf"), FunctionBytes({2}, {2, 1}));
    EXPECT_EQ(dir.Get("y.prf"), "beside the scheme"_bytes);
}

TEST_F(Analysis, ReportsAFullDiskAndKeepsTheOldResult) {
    dir.Put("y.prf", "old"_bytes);
    Start();
    // Two bytes are too few for the result, so the write fails midway. The old file can survive
    // that only if it is not cut short before the new bytes are complete.
    lodvin->LimitFileSize(2);
    Analyse();
    lodvin->Press({Up, Enter});
    EXPECT_THAT(Screen(), Shows("нет места на диске"));
    EXPECT_EQ(dir.Get("y.prf"), "old"_bytes);
}

/// From the form: all three curves, each a few rows long, and back to the menu.
const std::vector<Key> kComputeCurves = {Tab,   Space, Down, Space, Down,  Enter,
                                         Space, Space, Esc,  Space, Space, Esc};

TEST_F(Graphs, ShowsCurvesInPairsPrintsThemAndBringsTheDrawingBack) {
    Start("1");
    Analyse();
    lodvin->Press(kComputeCurves);
    // The comma presses Right first and then takes the picture, which the end of the test must
    // bring back.
    const Screenshot menu = (lodvin->Press(Right), Screen());
    lodvin->Press(Enter);
    EXPECT_THAT(Screen(), Shows(" Y      1    2    3"));
    lodvin->Type("\n3");
    lodvin->Click("Последовательно");
    EXPECT_EQ(Screen().Mode(), VideoMode::Cga640x200);
    EXPECT_LT(Screen().LabelPosition("Y h(t) ").value().y, 100);
    EXPECT_GE(Screen().LabelPosition("Y А ").value().y, 100);
    lodvin->Click(Point{40, 12});
    lodvin->Press('P');
    EXPECT_THAT(Raw(lodvin->Printed()), HasSubstr("\033Z"));
    EXPECT_THAT(Screen(), Shows("Y h(t)"));
    lodvin->DoubleClick({40, 12});
    EXPECT_THAT(Screen(), Shows("Y f"));
    EXPECT_THAT(Screen(), Not(Shows("Y h(t)")));
    lodvin->Press(Space);
    // Equality covers the whole screen, so leaving the graphics mode must restore the text beneath
    // as well.
    EXPECT_EQ(Screen(), menu);
}

TEST_F(Graphs, NeverShowsTheCurvesOfAnEarlierDrawing) {
    Start();
    Analyse();
    lodvin->Press(kComputeCurves);
    // Editing the drawing makes the computed curves stale, though the program goes on running.
    lodvin->Press({Esc, F8, F5, 'A', F10});
    Command("График");
    EXPECT_THAT(Screen(), Not(Shows("Первый")));
    EXPECT_THAT(Screen(), Shows("Повторите анализ."));
    lodvin->Press(Enter);
    Command("Анализ");
    // Opening the form and leaving it without computing must not bring the old curves back.
    lodvin->Press(Esc);
    Command("График");
    EXPECT_THAT(Screen(), Not(Shows("Первый")));
}

TEST_F(Graphs, TenOutputsFitTheFormButNotAllTheirCurvesTheTable) {
    SchemeGrid grid;
    SchemeTable table = {{{'U', "a.prf"_cp}}};
    for (char letter = '0'; letter <= '9'; ++letter) {
        // Even digits go to column 10 and odd ones to column 30, two to a row: 7 lands at column
        // 30, row 1 + 7 / 2 = 4. Each output gets an input of its own, four columns to the left.
        const Point at = {10 + letter % 2 * 20, 1 + (letter - '0') / 2};
        PlaceElement(grid, at, ElementKind::Input, 'U');
        PlaceElement(grid, at + Point{4, 0}, ElementKind::Output, letter);
        table.outputs.push_back({letter});
    }
    dir.Put("loop.ctc", EncodeSchemeDrawing(grid));
    dir.Put("loop.ott", EncodeSchemeTable(table).value());
    Start();
    Analyse();
    EXPECT_THAT(Screen(), Shows("Характеристики"));
    lodvin->Press(Tab);
    // Ten outputs have two rows each in the form. The h(t) row gives one curve and the F(w) row
    // two, so 30 curves are asked for where 20 fit.
    for (int row = 0; row < 20; ++row) lodvin->Press({Space, Down});
    lodvin->Press(Enter);
    lodvin->Repeat(Esc, 20);
    Command("График");
    EXPECT_THAT(Screen(), Shows("Кривых больше 20"));
}

TEST(Analyser, SurvivesRandomInput) {
    const std::vector<Key> form = {Enter, F10, Right, Right, Right, Enter};
    // Built on the form's keys, so that random input also starts from where curves already exist.
    std::vector<Key> graphs = form;
    graphs.insert(graphs.end(), kComputeCurves.begin(), kComputeCurves.end());
    graphs.insert(graphs.end(), {Right, Enter});
    const std::vector<Key> link = {Enter, F10, Right, Right, Enter, Down, Enter, Enter};
    Unleash({"Lodvin", {"loop"}, LoopFiles(), {{Enter}, {Enter, F10}, form, graphs, link}});
}

}  // namespace
}  // namespace v2k::analyser
