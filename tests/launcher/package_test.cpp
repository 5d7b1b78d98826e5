// The package as a whole: the real launcher with the real programs.
#include <poll.h>
#include <sys/syscall.h>

#include <csignal>
#include <fstream>

#include "launcher/automatic_drives.h"
#include "numeric/transfer_function_file.h"
#include "support/drive_equations.h"
#include "support/fuzz.h"
#include "synthesis/drive_file.h"
#include "synthesis/drives.h"

namespace v2k::test {
namespace {

using testing::IsEmpty;
using testing::Not;

class Package : public testing::Test {
protected:
    /// Past the information pages, in the main menu.
    void Start(const DriveData& drive, const Path& bin = BinDirectory()) {
        start.Put("drive.v2k", EncodeDriveData(drive));
        run.emplace(bin / "V2KRUN", Launch{.arguments = {"drive.v2k"},
                                           .directory = start.Root(),
                                           .environment = {{"TMP", tmp.Root()}}});
        run->Press(Esc);
    }

    void AnalyseAutomatically() {
        run->Click("Выход в программу LODVIN");
        run->Click("Автоматический режим");
        ASSERT_THAT(run->Screen(), Shows("╔═[■]═════Главное меню"));
    }

    Path WorkFile(const Path& name) const { return tmp / tmp.Names().at(0) / name; }

    void ExpectResultsToSolveTheEquations(DriveSystem system, const DriveData& drive) const {
        for (const DriveResult& result : ResultsOf(system)) {
            const auto function = ReadTransferFunctionFile(WorkFile(result.FileName()));
            ASSERT_TRUE(function) << result.FileName();
            EXPECT_TRUE(DeviationOf(*function, drive, result).IsAcceptable()) << result.FileName();
        }
    }

    void Quit() {
        run->Click("Окончить работу");
        run->Press(Enter);
        EXPECT_EQ(run->ExitCode(), 0);
        EXPECT_THAT(tmp.Names(), IsEmpty());
    }

    TempDir start;
    TempDir tmp;
    std::optional<Running> run;
};

TEST_F(Package, TheAutomaticModeSolvesTheDrivesEquations) {
    for (const AutomaticDrive& automatic : AutomaticDrives()) {
        SCOPED_TRACE(automatic.Name());
        Start(automatic.drive);
        run->Click("Изменить настройки");
        for (const char* choice : automatic.choices) run->Click(choice);
        run->Press({Esc, Esc});
        AnalyseAutomatically();

        const DriveData tuned = *LoadDriveData(WorkFile("norma.v2k"));
        ASSERT_EQ(tuned.params, automatic.drive.params);
        ASSERT_EQ(tuned.feedbackKind, automatic.feedback);
        ExpectResultsToSolveTheEquations(DriveSystem::OneMass, tuned);
        ExpectResultsToSolveTheEquations(
            tuned.HasFeedback() ? DriveSystem::Feedback : DriveSystem::TwoMass, tuned);
        Quit();
        EXPECT_EQ(run->Output(), "");
    }
}

TEST_F(Package, TheAutomaticModeReplacesLinksInTheWorkDirectoryNotWhatTheyLeadTo) {
    const DriveData drive = Tuned(Tuning::Optimum);
    Start(drive);
    // A file of the data file's size, one of the size of the gain's link file, and one of another.
    const TempDir outside;
    const std::pair<const char*, Bytes> links[] = {
        {"norma.v2k", EncodeDriveData(DriveData())},
        {"v2k-krt.prf", "twelve bytes"_bytes},
        {"n2k-tp.prf", "mine"_bytes},
    };
    for (const auto& [name, bytes] : links) {
        outside.Put(name, bytes);
        std::filesystem::remove(WorkFile(name));
        std::filesystem::create_symlink(outside / name, WorkFile(name));
    }
    AnalyseAutomatically();
    for (const auto& [name, bytes] : links) {
        EXPECT_EQ(outside.Get(name), bytes) << name;
        EXPECT_FALSE(std::filesystem::is_symlink(WorkFile(name))) << name;
    }
    EXPECT_EQ(LoadDriveData(WorkFile("norma.v2k"))->params, drive.params);
    ExpectResultsToSolveTheEquations(DriveSystem::OneMass, drive);
    Quit();
    EXPECT_EQ(outside.Names().size(), std::size(links));
}

// The work directory's names are the programs' own: a result is written under its name as the
// launcher spells it, and filed under that, whatever else lies there.
TEST_F(Package, TheAutomaticModeFilesEachResultUnderItsOwnNameBesideOneOfAnotherCase) {
    const DriveData drive = Tuned(Tuning::Optimum);
    Start(drive);
    for (const DriveResult& result : ResultsOf(DriveSystem::OneMass)) {
        std::string name = result.FileName();
        std::ranges::transform(name, name.begin(), [](char c) { return std::toupper(c); });
        std::ofstream(WorkFile(name)) << "not a result";
    }
    AnalyseAutomatically();
    ExpectResultsToSolveTheEquations(DriveSystem::OneMass, drive);
}

TEST_F(Package, KeysTypedDuringTheAutomaticModeDoNotDisturbIt) {
    const DriveData drive = Tuned(Tuning::Feedback3);
    Start(drive);
    run->Click("Выход в программу LODVIN");
    run->Paste({Enter, Esc, F3, 'A', Left, Enter});
    EXPECT_THAT(run->Screen(), Shows("Главное меню"));
    // The second time the feedback's time constant has been through the data file.
    AnalyseAutomatically();
    ExpectResultsToSolveTheEquations(DriveSystem::Feedback, drive);
}

TEST_F(Package, GoesFromTheResultsMenuToAGraphAndBackWhereverItIsCopied) {
    const Path bin = start / "мой пакет V2K";
    std::filesystem::copy(BinDirectory(), bin, std::filesystem::copy_options::recursive);
    Start(Tuned(Tuning::Optimum, RegulatorType::PI), bin);
    AnalyseAutomatically();
    run->Click("Выход в программу HOLTAV");
    run->Press({Enter, F3, CtrlEnter});
    // A PI loop reaches the rated speed that it is asked for.
    EXPECT_THAT(run->Screen(), Shows("Уст. знач.157.5"));
    run->Press(F4);
    EXPECT_EQ(run->Screen().Mode(), VideoMode::Vga640x480);
    EXPECT_THAT(run->Screen(), Shows("h(t)"));
    run->Press({Space, Esc, Left, Enter});
    EXPECT_THAT(run->Screen(), Shows("Передаточные"));
    run->Press(Esc);
    Quit();
}

TEST_F(Package, ASchemeSavedInTheWorkDirectoryOutlivesAClosedWindow) {
    Start(Tuned(Tuning::Optimum));
    run->Click("Выход в программу LODVIN");
    run->Click("Режим диалога");
    run->Click("Двухмассовую нормированную");
    run->Press({Enter, F10, Right, Enter, Down, Enter});
    run->Type("моя.ctc\n");
    run->CloseConsole();
    EXPECT_THAT(start.Names(), testing::ElementsAre("drive.v2k", "моя.ctc", "моя.ott"));
    EXPECT_THAT(tmp.Names(), IsEmpty());
}

TEST_F(Package, TheLoopCheckReturnsToTheMainMenu) {
    Start(DriveData());
    run->Click("Выход в программу V2KKONT");
    EXPECT_THAT(run->Screen(), Not(Shows("Главное меню")));
    run->Click("Окончить работу");
    Quit();
}

/// The program that the launcher runs: its only child, as the test is its console.
/// A program that has ended but is not yet waited for, as one that was started ahead may be,
/// runs no more.
bool HasEnded(pid_t process) {
    std::ifstream stat("/proc/" + std::to_string(process) + "/stat");
    std::string pid;
    std::string name;
    char state = 'X';
    stat >> pid >> name >> state;
    return state == 'Z' || state == 'X';
}

pid_t ProgramRunBy(pid_t launcher) {
    const std::string task = std::to_string(launcher);
    std::ifstream children("/proc/" + task + "/task/" + task + "/children");
    for (pid_t child = 0; children >> child;) {
        if (!HasEnded(child)) return child;
    }
    return 0;
}

TEST_F(Package, StartsTheSynthesisProgramAgainWhenASignalEndsIt) {
    Start(DriveData());
    const pid_t synthesis = ProgramRunBy(run->Pid());
    ASSERT_GT(synthesis, 0);
    const Descriptor process(static_cast<int>(syscall(SYS_pidfd_open, synthesis, 0)));
    kill(synthesis, SIGTERM);
    pollfd end = {.fd = process.Number(), .events = POLLIN};
    ASSERT_EQ(poll(&end, 1, 60'000), 1);
    // Whatever follows has to wait for the clock before the test looks.
    run->Advance(kTick);
    ASSERT_FALSE(run->ExitCode());
    EXPECT_THAT(run->Screen(), Shows("Главное меню"));
    EXPECT_NE(ProgramRunBy(run->Pid()), synthesis);
    Quit();
}

// Signal returns only when every process of the run has gone.
TEST_F(Package, NoProgramOutlivesAKilledLauncher) {
    Start(DriveData());
    run->Signal(SIGKILL);
    EXPECT_EQ(run->ExitCode(), 128 + SIGKILL);
}

TEST_F(Package, SurvivesRandomInput) {
    const std::vector<Key> toAnalyser = {Esc, Down, Down, Down, Down, Enter};
    const auto then = [&](const std::vector<Key>& more) {
        std::vector<Key> keys = toAnalyser;
        keys.insert(keys.end(), more.begin(), more.end());
        return keys;
    };
    Unleash(
        {.program = "V2KRUN",
         .arguments = {"drive.v2k"},
         .files = {{"drive.v2k", EncodeDriveData(Tuned(Tuning::Feedback2))}},
         .openings = {{}, then({Enter, Up, Up, Up, Up, Enter}), then({Down, Enter, Up, Enter})}});
}

}  // namespace
}  // namespace v2k::test
