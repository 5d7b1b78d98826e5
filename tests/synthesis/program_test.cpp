/*
 * Runs V2K.EXE whole, with keys and mouse clicks, and judges it by its screen, its exit code and
 * the files it leaves. A test fills a work directory, starts the program in it and drives the
 * menus; many end by handing over, after which norma.v2k shows what data the program held. The
 * exit code tells which choice ended the program, and an empty one means that it still runs. Since
 * keys act on whatever is selected, a list of them depends on where the input before it left the
 * menus.
 */
#include "numeric/transfer_function_file.h"
#include "protocol/protocol.h"
#include "support/fuzz.h"
#include "synthesis/on_drive.h"

namespace v2k::test {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::Not;

// The work directory must outlive the program, which reads and writes there.
class Synthesis : public Running {
public:
    explicit Synthesis(const WorkDir& dir, const char* mode = "0", const char* file = "norma.v2k")
        : Running("V2K.EXE", dir.With({file, mode})) {}

    /// What the program would hand to the next one; this ends it.
    DriveData HandedOver(const WorkDir& dir) {
        // The menu with this item must be on the screen. The drive is then read from norma.v2k,
        // whatever file the program was started with, so the result is the handed-over data and
        // not the user's own file.
        Click("V2KKONT");
        EXPECT_EQ(ExitCode(), 17) << Screen();
        return dir.Drive();
    }
    // Answers two dialogs in a row, the warning and its repetition. Both offer the refusal first,
    // so Left moves to the consent before Enter takes it.
    void Insist() { Press({Left, Enter, Left, Enter}); }
};

Real48 GainIn(const WorkDir& dir, const Path& name) {
    // The file must be readable and hold at least one pair: at(0) throws on an empty list.
    return ReadTransferFunctionFile(dir / name)->pairs.at(0).b;
}

TEST(Synthesis, RefusesAWrongCommandLine) {
    // No arguments, a file without a mode, an unknown mode and an empty one all end alike, without
    // waiting for a key.
    for (const Arguments& arguments : {Arguments{}, {"a.v2k"}, {"a.v2k", "x"}, {"a.v2k", ""}}) {
        const Running program("V2K.EXE", {.arguments = arguments});
        EXPECT_EQ(program.ExitCode(), 2);
        EXPECT_EQ(program.Output(), "Внимание программа V2K запускается файлом V2KRUN.EXE\n");
    }
}

TEST(Synthesis, ShowsItsInformationAndQuitsWithoutSaving) {
    const TempDir dir;
    // The mode h starts without its data file: the directory is empty now and, as the last check
    // shows, still empty at the end.
    Running program("V2K.EXE", {{"norma.v2k", "h"}, dir.Root()});
    for (const char* heading : {"V 2 K", "ПОРЯДОК РАБОТЫ", "МОЖНО ПРЕНЕБРЕЧЬ", "НАСТРОЙКИ РЕГ"}) {
        EXPECT_THAT(program.Screen(), Shows(heading));
        program.Press(Enter);
    }
    program.Click("Информация");
    EXPECT_THAT(program.Screen(), Shows("ПОРЯДОК РАБОТЫ"));
    program.Press({Right, Enter, Down, Enter, Down, Enter});
    // ExitCode() is an optional, so false means still running; a program that had ended with 0
    // would give true.
    EXPECT_FALSE(program.ExitCode());
    program.Press({Enter, Enter});
    EXPECT_EQ(program.ExitCode(), 0);
    EXPECT_THAT(dir.Names(), ElementsAre());
}

TEST(Synthesis, AnalysesTunesAndStartsTheAutomaticMode) {
    const WorkDir dir;
    Synthesis program(dir);
    program.Click("LODVIN");
    EXPECT_THAT(program.Screen(), Shows("Регуляторы еще не настроены"));
    program.Press({Enter, Home, Enter, Enter});
    // The leading line break lets the raw string start on a line of its own. The findings for the
    // current loop match the signs +--- that the Conditions tests expect of DriveData(): the first
    // condition holds, the other three do not.
    EXPECT_EQ('\n' + program.Screen().Picture({2, 2, 39, 13}), R"(
  gamma=4.00   T упр.колебаний=0.038730
  Малые постоянные времени:
  для контура тока   0.0110
  для контура скорости   0.0230
 1. GAMMA ≈ 1 ? НЕТ
Контур тока:
2. Основное условие выполняется.
Дополнительное условие не выполняется.
3. Основное условие не выполняется.
Дополнительное условие не выполняется.
Контур скорости:не проверяется.
  Влиянием упругости
пренебрегать не рекомендуется.
)");
    program.Click("по пункту 4");
    program.Press(Esc);
    EXPECT_EQ(program.Screen().ColorsOf("Продолжение - любая клавиша"), 0x1E);
    program.Press(Space);
    program.Click("LODVIN");
    program.Click("Автоматический режим");
    EXPECT_EQ(program.ExitCode(), 88);
    // The directory began with norma.v2k alone, so the count asks for 48 more files.
    EXPECT_EQ(dir.Names().size(), 1 + 44 + 4);
    // 3.6061 is the Krs of Tuning::Point4, the setting chosen above.
    EXPECT_THAT(GainIn(dir, "v2k-krs.prf"), IsAbout(3.6061));
    EXPECT_EQ(GainIn(dir, "v2k-mc.prf"), 27.5);

    for (const auto& [mode, code] : {std::pair("a", 89), {"b", 87}}) {
        // Emptying the file first proves that the pass writes it: otherwise the result of the pass
        // before would satisfy the check.
        dir.Put("v2k-uz.prf", ""_bytes);
        EXPECT_EQ(Synthesis(dir, mode).ExitCode(), code);
        EXPECT_THAT(GainIn(dir, "v2k-uz.prf"), IsAbout(15.75));
        EXPECT_EQ(GainIn(dir, "v2k-mc.prf"), 0);
    }
}

TEST(Synthesis, SavesTheReferencePassToTheFileItWasStartedWith) {
    const WorkDir dir(Tuned(Tuning::Optimum));
    const DriveData mine = Tuned(Tuning::Point2);
    Bytes longer = EncodeDriveData(mine);
    // Padded to 250 bytes, past the 243 that a save writes, the file shows whether a save cuts off
    // an old tail. It is put back inside the loop so that the second mode meets the long file too.
    longer.resize(250);
    for (const auto& [mode, code] : {std::pair("a", 89), {"b", 87}}) {
        dir.Put("mine.v2k", longer);
        EXPECT_EQ(Synthesis(dir, mode, "mine.v2k").ExitCode(), code);
        EXPECT_EQ(dir.Get("mine.v2k").size(), 243);
        EXPECT_EQ(dir.Drive("mine.v2k"), mine);
        EXPECT_EQ(dir.Drive(), Tuned(Tuning::Optimum));
        EXPECT_THAT(GainIn(dir, "v2k-uz.prf"), IsAbout(15.75));
    }
}

TEST(Synthesis, EndsAPassOfTheAutomaticModeWithoutAScreenWhenItsDataCannotBeRead) {
    const WorkDir dir(Tuned(Tuning::Optimum));
    dir.Put("short.v2k", "short"_bytes);
    // A directory in place of the data fails in another way than a short or missing file, yet must
    // end with the same code.
    std::filesystem::create_directory(dir / "folder.v2k");
    const auto names = dir.Names();
    for (const char* mode : {"a", "b"}) {
        for (const char* file : {"short.v2k", "folder.v2k", "none.v2k"}) {
            const Synthesis program(dir, mode, file);
            EXPECT_EQ(program.ExitCode(), protocol::kExitUnreadableData) << mode << ' ' << file;
            // Picture drops trailing blanks, so an empty screen comes out as 25 line breaks.
            EXPECT_EQ(program.Screen().Picture({1, 1, 80, 25}), std::string(25, '\n'));
            EXPECT_EQ(dir.Names(), names);
        }
    }
}

TEST(Synthesis, EndsWithTheCodeOfEachChoice) {
    // The same keys can end in different codes: HOLTAV with Down, Down, Enter gives 29 for the
    // optimum and 45 for Feedback2, so the code depends on the tuning as well as on the choice.
    // Esc in the last dialog is an end too, with the code 10, and not a way back.
    const std::tuple<Tuning, const char*, std::vector<Key>, int> cases[] = {
        {Tuning::Feedback2, "LODVIN", {Enter}, 86},
        {Tuning::Optimum, "LODVIN", {Down, Enter, Enter}, 11},
        {Tuning::Optimum, "LODVIN", {Down, Enter, Up, Enter}, 15},
        {Tuning::Optimum, "LODVIN", {Down, Enter, Esc}, 10},
        {Tuning::Optimum, "LODVIN", {Up, Enter, Down, Down, Enter}, 17},
        {Tuning::Feedback2, "HOLTAV", {Down, Down, Left, Enter}, 28},
        {Tuning::Optimum, "HOLTAV", {Down, Down, Enter}, 29},
        {Tuning::Feedback2, "HOLTAV", {Down, Down, Enter}, 45},
        {Tuning::Optimum, "HOLTAV", {Left, Left, Left, Left, Enter}, 44},
        {Tuning::Optimum, "HOLTAV", {Left, Left, Left, Enter}, 61},
        {Tuning::Feedback2, "HOLTAV", {Left, Enter}, 63},
    };
    for (const auto& [tuning, item, keys, code] : cases) {
        const WorkDir dir(Tuned(tuning));
        Synthesis program(dir);
        program.Click(item);
        program.Press(keys);
        EXPECT_EQ(program.ExitCode(), code);
    }
}

TEST(Synthesis, DoesNotOfferTheResultsOfAnotherDrive) {
    const WorkDir dir(Tuned(Tuning::Optimum));
    // The first two names are results that the program manages; mine.prf is the user's own and
    // must survive.
    for (const char* name : {"w_-1mr.prf", "kontok.prf", "mine.prf"}) dir.Put(name, "result"_bytes);
    {
        // While the drive is unchanged, its old results are kept. The inner scope ends this
        // program before the next one starts in the same directory.
        Synthesis unchanged(dir, "d");
        unchanged.Press(Enter);
        EXPECT_EQ(unchanged.ExitCode(), 21);
        EXPECT_TRUE(dir.Has("w_-1mr.prf"));
    }
    Synthesis program(dir);
    program.Click("Изменить настройки");
    program.Click("по пункту 4");
    program.Press(Esc);
    program.Click("HOLTAV");
    program.Press(Enter);
    EXPECT_THAT(program.Screen(), Shows("изменились после расчета"));
    program.Press(Enter);
    program.HandedOver(dir);
    EXPECT_THAT(dir.Names(), ElementsAre("mine.prf", "norma.v2k"));
}

TEST(Synthesis, StaysWhenItCannotHandOver) {
    const WorkDir dir(Tuned(Tuning::Optimum));
    // A directory of that name cannot be opened for writing, which makes this one file of the
    // hand-over fail.
    std::filesystem::create_directory(dir / "v2k-tg.prf");
    Synthesis program(dir);
    program.Click("LODVIN");
    program.Press(Enter);
    EXPECT_THAT(program.Screen(), AllOf(Shows("Не удалось записать"), Shows("v2k-tg.prf")));
    program.Press({Enter, Up, Enter});
    program.Click("по пункту 4");
    program.Press(Esc);
    // The limit of 100 bytes is less than the 243 of the drive file, so the save cannot be
    // completed.
    program.LimitFileSize(100);
    program.Click("V2KKONT");
    EXPECT_THAT(program.Screen(), Shows("нет места на диске"));
    // The tuning has already changed to point 4 in memory, yet after the failed save the file must
    // still hold the old drive in full.
    EXPECT_EQ(dir.Drive(), Tuned(Tuning::Optimum));
    program.Press({Enter, Down, Down, Enter, Enter});
    EXPECT_EQ(program.ExitCode(), 0);
}

TEST(Synthesis, NamesTheFileThatStopsTheHandOver) {
    const WorkDir dir(Tuned(Tuning::Optimum));
    std::filesystem::create_directory(dir / "kontok.prf");
    // The file inside keeps the directory from being removed as an empty one when the stale result
    // is cleared away.
    dir.Put("kontok.prf/inside", ""_bytes);
    Synthesis program(dir);
    program.Click("Изменить настройки");
    program.Click("по пункту 4");
    program.Press(Esc);
    program.Click("LODVIN");
    program.Press(Enter);
    EXPECT_THAT(program.Screen(),
                AllOf(Shows("kontok.prf"), Shows("Причина: это каталог"), Not(Shows("norma"))));
    program.Press(Enter);
    EXPECT_FALSE(program.ExitCode());
}

TEST(DataMenu, TellsWhyAFileCannotBeMade) {
    const WorkDir dir;
    dir.Put("plain.txt", "text"_bytes);
    // /proc takes no new files from anyone, root included, so the last case does not depend on who
    // runs the tests.
    const std::pair<const char*, const char*> cases[] = {
        {"plain.txt/copy.v2k", "Причина: в пути стоит файл, а не каталог."},
        {"none/copy.v2k", "Причина: нет такого каталога."},
        {"/proc/copy.v2k", "Причина: каталог не принимает новых файлов."},
    };
    for (const auto& [name, cause] : cases) {
        Synthesis program(dir);
        program.Press({Down, Enter, Down, Enter});
        program.Type(std::string(name) + "\n");
        EXPECT_THAT(program.Screen(), AllOf(Shows(name), Shows(cause)));
    }
}

TEST(DataForm, TakesAValueBeyondItsLimitsOnlyFromOneWhoInsists) {
    const WorkDir dir;
    Synthesis program(dir);
    program.Press({Down, Enter, Up, Enter});
    // Field 19 is Rzt, as the message below confirms; 2e7 is twice its upper limit of 1e7.
    Fill(program, 19, "2e7");
    program.Press(CtrlEnter);
    EXPECT_EQ('\n' + program.Screen().Picture({7, 7, 54, 5}), R"(
Некорректный ввод данных!
Значение  Rзт регулятора тока,  Ом        = 20000000.0
Границы параметра: от        0.0  до  10000000.0

    Продолжить    Отменить
)");
    // Consent to the first warning, then the offered refusal of the repeated one: the value stays
    // in the form, and the last Enter submits it again.
    program.Press({Left, Enter, Enter, Enter});
    EXPECT_THAT(program.Screen(), Shows("Некорректный ввод данных!"));
    program.Insist();
    EXPECT_EQ(program.HandedOver(dir).params.Rzt, 2e7);
}

TEST(DataForm, LetsNoImpossibleValueOut) {
    const WorkDir dir;
    Synthesis program(dir);
    program.Press({Down, Enter, Up, Enter});
    Fill(program, 1, "-1");
    // Both ways of accepting the form are tried, since insisting through the warnings must not let
    // the value past either of them.
    for (const Key accept : {CtrlEnter, Enter}) {
        program.Press(accept);
        program.Insist();
        EXPECT_THAT(program.Screen(), Shows("Недопустимое значение параметра!"));
        program.Press({Left, Enter});
        EXPECT_THAT(program.Screen(), Shows("Повторяю:"));
        program.Press(Enter);
    }
    program.Press({Esc, Enter, Up, Enter});
    // Here the refusal comes from the values taken together: the message is the one that
    // DeriveDriveModel gives when Un is too low for the rest of the drive.
    Fill(program, 6, "14");
    program.Press(CtrlEnter);
    EXPECT_THAT(program.Screen(), Shows("Uн должно быть больше"));
    program.Press({Enter, Esc});
    EXPECT_EQ(program.HandedOver(dir), DriveData());
}

// The rated current goes from 21.9 to 30 A. The optimum gains follow it; the regulators as built,
// and a sensor resistor once it is set, do not.
TEST(SystemCalculation, KeepsTheBuiltRegulatorsAndRecomputesOnlyTheOptimum) {
    struct Case {
        Real48 Rdt, Rtg;
        double newRdt, newRtg, KrsOpt;
    };
    // A zero resistor counts as not yet set and is computed: 1314 at 21.9 A is 60 per ampere, so
    // 30 A gives 1800. KrsOpt goes inversely with Rdt: 15.595318 * 1314 / 1800 = 11.384582.
    const Case cases[] = {
        {1314, 956.795, 1314, 956.795, 15.595318},
        {0, 0, 1800, 981.92020, 11.384582},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.newRdt);
        DriveData tuned = Tuned(Tuning::Point4);
        tuned.Rdt = c.Rdt;
        tuned.Rtg = c.Rtg;
        const WorkDir dir(tuned);
        Synthesis program(dir);
        program.Press(Enter);
        Fill(program, 5, "30");
        program.Press({CtrlEnter, Esc, Space});
        const DriveData d = program.HandedOver(dir);
        EXPECT_EQ(d.params.In, 30);
        const std::pair<Real48, double> values[] = {
            {d.Rdt, c.newRdt},       {d.Rtg, c.newRtg},    {d.KrtOpt, 0.082070707},
            {d.KrtOptN, 0.11051916}, {d.KrsOpt, c.KrsOpt}, {d.KrsOptN, 35.861433},
            {d.Krt, 0.0329648},      {d.KrtN, 0.0315766},  {d.Krs, 3.6061},
            {d.KrsN, 11.3592},       {d.Rtos, 32.9648},    {d.Rsos, 3606.1}};
        for (const auto& [actual, expected] : values) EXPECT_THAT(actual, IsAbout(expected));
    }
}

TEST(DataMenu, WritesAUsersFileOnlyWhenToldTo) {
    const WorkDir dir;
    const DriveData mine = Tuned(Tuning::Feedback3);
    dir.Put("mine.v2k", EncodeDriveData(mine));
    std::filesystem::permissions(dir / "mine.v2k", std::filesystem::perms::owner_read);
    Synthesis program(dir, "0", "mine.v2k");
    program.Press({Down, Enter, Down, Enter});
    program.Type("copy.v2k\n");
    program.Press({Enter, Up, Enter, Right, Space, Enter});
    // The regulator was switched after the copy was made, so the switch shows up in norma.v2k,
    // while mine.v2k and copy.v2k still hold the old drive.
    EXPECT_TRUE(program.HandedOver(dir).HasPISpeedRegulator());
    EXPECT_EQ(dir.Drive("mine.v2k"), mine);
    EXPECT_EQ(dir.Drive("copy.v2k"), mine);
}

TEST(DataMenu, ReportsAFileThatFailsAndKeepsTheData) {
    const WorkDir dir(Tuned(Tuning::Point2));
    dir.Put("short.v2k", "short"_bytes);
    EXPECT_THAT(Synthesis(dir, "h", "none.v2k").Screen(), Shows("нет такого файла"));

    Synthesis program(dir);
    program.Press({Down, Enter, Enter});
    program.Type("short.v2k\n");
    EXPECT_THAT(program.Screen(), Shows("файл поврежден"));
    program.LimitFileSize(100);
    program.Press({Enter, Enter, Down, Enter});
    program.Type("short.v2k\n");
    EXPECT_THAT(program.Screen(), Shows("нет места на диске"));
    EXPECT_EQ(dir.Get("short.v2k"), "short"_bytes);
    program.Press(Enter);
    EXPECT_EQ(program.HandedOver(dir), Tuned(Tuning::Point2));
}

TEST(Settings, WarnOfATuningThatDoesNotSuit) {
    const WorkDir dir;
    Synthesis program(dir);
    program.Click("Изменить настройки");
    program.Press(Enter);
    EXPECT_THAT(program.Screen(), Shows("теоретически малоэффективна"));
    program.Press(Enter);
    // For the default gamma of 4, Feedback2 is Needless and Feedback1 Impossible. The first can be
    // insisted on; the second is refused even after consent, and Toc stays at the 0.0373059 of
    // Feedback2.
    program.Click("Обратные связи");
    program.Press({Down, Enter});
    EXPECT_THAT(program.Screen(), Shows("в коррекции нет необходимости"));
    program.Insist();
    program.Press({Up, Enter, Left, Enter});
    EXPECT_THAT(program.Screen(), AllOf(Shows("Повторяю:"), Shows("невозможно")));
    program.Press({Enter, Esc, Esc});
    EXPECT_THAT(program.HandedOver(dir).Toc(), IsAbout(0.0373059));
}

TEST(Settings, NeedNoAnalysisFirstAndShowTheWholeRecommendation) {
    const WorkDir dir(DriveWith(5, 11, 500));
    Synthesis program(dir);
    program.Click("Изменить настройки");
    program.Click("по пункту 1");
    EXPECT_THAT(program.Screen(), Not(Shows("I'm sorry")));
    program.Press({Esc, Home, Enter, Enter});
    // Three fragments of the recommendation are sought at once, so a text cut off by too small a
    // window would fail.
    EXPECT_THAT(program.Screen(), AllOf(Shows("Если нежелательно"), Shows("исполнительного вала."),
                                        Shows("Выберите в")));
}

TEST(Settings, FollowEditedElements) {
    const WorkDir dir(Tuned(Tuning::Optimum));
    Synthesis program(dir);
    program.Click("Изменить настройки");
    program.Click("Реальные элементы");
    program.Press({Enter, Esc, Down, Enter});
    EXPECT_EQ('\n' + program.Screen().Picture({2, 3, 28, 21}), R"(
        ┌──────────────┐
   Cос ═╪═             │
       ┌┴┐             │
   Rос │ │       ┌───┐ │
       └┬┘       │ ▲ │ │
    ┌───┴───┬────┤-  ├─┴─o
   ┌┴┐     ┌┴┐ ┌─┤+  │ Uвых
Rзт│ │  Rдт│ │ │ └───┘
   └┬┘     └┬┘ ┴
    o       o
   Uзад    Uдт

               Tрт * p + 1
Wрт(p) = Bрт * ───────────
                 Tрт * p
    Tрт = Coc * Roc
    Bрт = Roc / Rзт
        Rдт * Uбто
  Кдт = ─────────────
        Rзт * Iн * kп

)");
    // Rzt is the divisor in Bрт = Roc / Rзт, so zero is refused.
    program.Type("0\n");
    EXPECT_THAT(program.Screen(), Shows("Rзт, Ом: введите значение больше нуля"));
    program.Press({Enter, Esc});
    EXPECT_THAT(program.Screen(), Shows("Bрт= 0.0821"));
    program.Press({Enter, Down});
    // Coc = 1e-6 and Roc = 20000 give Tрт = 1e-6 * 20000 = 0.02 and, with Rzt still at 1000, Bрт =
    // 20000 / 1000 = 20. The empty lines keep the values of the remaining fields.
    program.Type("1e-6\n20000\n\n\n");
    EXPECT_THAT(program.Screen(), AllOf(Shows("Bрт= 20.0000"), Shows("Tрт= 0.0200")));
    program.Press({Left, Enter, Esc, Esc});
    const DriveData drive = program.HandedOver(dir);
    EXPECT_EQ(drive.Krt, 20);
    EXPECT_EQ(drive.params.Rzt, 1000);
}

TEST(Reports, GoToTheScreenAFileAndThePrinter) {
    const WorkDir dir(Tuned(Tuning::Feedback2));
    Synthesis program(dir);
    program.Press({Down, Down, Enter, Enter});
    EXPECT_THAT(program.Screen(), AllOf(Shows("Toc=  3.7305"), Not(Shows("Момент инерции"))));
    program.Press({Space, Enter, Down, Enter});
    program.Type("report.txt\n");
    const Bytes report = dir.Get("report.txt");
    EXPECT_EQ(SplitLines(TextOf(report)).size(), 21 + 16);
    program.Press({Enter, Down, Enter});
    EXPECT_EQ(program.Printed(), report);

    program.LimitFileSize(100);
    // The size limit stops the printer as well, which the program reports as not ready.
    program.Press({Enter, Enter});
    EXPECT_THAT(program.Screen(), Shows("Принтер не готов"));
    program.Press({Esc, Enter, Up, Enter});
    program.Type("report.txt\n");
    EXPECT_THAT(program.Screen(), Shows("нет места на диске"));
    EXPECT_EQ(dir.Get("report.txt"), report);
}

TEST(Synthesis, SurvivesRandomInput) {
    const std::vector<Key> elements = {Down, Down, Down, Enter, Up, Enter};
    // The drive starts out tuned, so that items which refuse an untuned one lie within reach of
    // the random keys.
    Unleash(
        {.program = "V2K.EXE",
         .arguments = {"norma.v2k", "0"},
         .files = {{"norma.v2k", EncodeDriveData(Tuned(Tuning::Feedback3))}},
         .openings = {{}, {Enter}, {Enter, Enter}, {Down, Enter}, {Down, Down, Enter}, elements}});
}

}  // namespace
}  // namespace v2k::test
