// V2KRUN: runs the synthesis program again and again, and between its runs whatever it asks for.
#include <memory>

#include "launcher/analyser_runs.h"
#include "launcher/causes.h"
#include "launcher/run_program.h"
#include "launcher/work_directory.h"
#include "platform/clock.h"
#include "platform/connection.h"
#include "platform/start_directory.h"
#include "protocol/protocol.h"

namespace v2k::launcher {
namespace {

using namespace protocol;
using Mode = SynthesisStartMode;

constexpr int kExitFailure = 2;
/// The clean-up at the end could not move or remove everything: the lines tell what is left where.
constexpr int kExitLeftBehind = 4;

/// So many deaths in a row, each so soon after the start, will not stop by themselves.
constexpr int kMostQuickDeaths = 3;
constexpr Duration kQuickDeath = std::chrono::seconds(2);

struct AutomaticPass {
    int code;
    Mechanics elastic;
    DriveInput input;
    Mode next;
};

constexpr AutomaticPass kAutomaticPasses[] = {
    {kExitFeedbackLoadPass, Mechanics::Feedback, DriveInput::Load, Mode::FeedbackReference},
    {kExitFeedbackReferencePass, Mechanics::Feedback, DriveInput::Reference, Mode::MainMenu},
    {kExitTwoMassLoadPass, Mechanics::TwoMass, DriveInput::Load, Mode::TwoMassReference},
    {kExitTwoMassReferencePass, Mechanics::TwoMass, DriveInput::Reference, Mode::MainMenu},
};

/// The numbers just outside the table start the program without a function.
Mode RunDynamics(int result) {
    const bool named = result >= 1 && result <= kResultCount;
    RunProgram("Holtav", {named ? ResultName(result) : "?????r.prf"});
    return named ? Mode::TransferFunctionMenu : Mode::MainMenu;
}

/// The synthesis program, to be let go on its turn.
std::unique_ptr<PreparedRun> PrepareSynthesis(const Path& dataFile, Mode mode) {
    return std::make_unique<PreparedRun>("V2K.EXE", Arguments{dataFile, {static_cast<char>(mode)}});
}

/// What is started ahead of its turn: the next run of the synthesis program, and where that goes
/// straight on to an automatic pass, the pass's first run.
struct StartedAhead {
    std::unique_ptr<PreparedRun> synthesis;
    std::unique_ptr<PreparedRun> pass;
};

const AutomaticPass* PassOf(int code) {
    for (const AutomaticPass& pass : kAutomaticPasses) {
        if (code == pass.code) return &pass;
    }
    return nullptr;
}

void RunPass(ScreenContext& screen, const AutomaticPass& pass, StartedAhead& ahead) {
    RunAutomaticPass(screen, pass.elastic, pass.input, std::move(ahead.pass), [&] {
        ahead.synthesis = PrepareSynthesis(kWorkDataFile, pass.next);
        if (pass.next != Mode::MainMenu) ahead.pass = PrepareAutomaticPass();
    });
}

/// Does what the code asks for and tells where to resume; empty for a code that asks for nothing.
/// Where it knows the next run of the synthesis program, it may start that ahead.
std::optional<Mode> Obey(ScreenContext& screen, int code, StartedAhead& ahead) {
    if (const AutomaticPass* const pass = PassOf(code)) {
        RunPass(screen, *pass, ahead);
        return pass->next;
    }
    // A pass that does not come has no use for its first run, which ends before anything else.
    ahead.pass.reset();
    if (code >= kExitScheme && code <= kExitScheme + kSchemeCount) {
        if (code != kExitScheme) RunAnalyserDialog(code - kExitScheme);
        return Mode::MainMenu;
    }
    if (code == kExitLoopCheck) {
        RunProgram("V2Kkont", {std::string(kWorkDataFile)});
        return Mode::MainMenu;
    }
    if (code >= kExitResult && code <= kExitResult + kResultCount + 2) {
        return RunDynamics(code - kExitResult);
    }
    return std::nullopt;
}

Path FirstDataFile(const Arguments& arguments) {
    if (arguments.empty()) return ProgramDirectory() / kWorkDataFile;
    Path file = StartDirectory() / arguments.front();
    if (const auto readable = ReadFile(file, 1); !readable) {
        throw Failure{"Не удалось прочитать " + file.string() + ": " + CauseText(readable.Error()) +
                      ". " + NextStep(readable.Error(), "Укажите другой файл данных.")};
    }
    return file;
}

/// Until it has left the console; its process may still be ending, and goes into `ending` in
/// place of the one before it.
ExitStatus RunSynthesis(WorkDirectory& work, std::unique_ptr<PreparedRun>& synthesis,
                        std::unique_ptr<PreparedRun>& ending) {
    const WorkDirectory::WritingLinks writing(work);
    synthesis->LetGo();
    ending.reset();
    const ExitStatus status = synthesis->AwaitDone();
    ending = std::move(synthesis);
    return status;
}

void RunPackage(ScreenContext& screen, Path dataFile, bool& leftBehind) {
    WorkDirectory work(screen, leftBehind);
    Mode mode = Mode::FirstStart;
    StartedAhead ahead;
    // The last run of the synthesis program, which may still be ending.
    std::unique_ptr<PreparedRun> ending;
    for (int quickDeaths = 0; quickDeaths < kMostQuickDeaths;) {
        if (!ahead.synthesis) ahead.synthesis = PrepareSynthesis(dataFile, mode);
        const Instant started = Now(screen);
        const int code =
            RunSynthesis(work, ahead.synthesis, ending).code.value_or(kExitInternalError);
        if (code == kExitQuit || code == kExitAbort) return;
        const bool quick = Now(screen) - started < kQuickDeath;
        const std::optional<Mode> next = Obey(screen, code, ahead);
        quickDeaths = !next && quick ? quickDeaths + 1 : 0;
        mode = next.value_or(Mode::MainMenu);
        // A run that died before it handed its data over must not cost the user's file.
        if (next) dataFile = kWorkDataFile;
    }
    throw Failure{"Программа V2K.EXE не работает. Соберите пакет заново."};
}

/// A clean-up that leaves something behind outweighs how the run ended, since it asks the user to
/// act.
int LauncherMain(ScreenContext& screen, const Arguments& arguments) {
    bool leftBehind = false;
    int code = 0;
    try {
        RunPackage(screen, FirstDataFile(arguments), leftBehind);
    } catch (const Failure& failure) {
        ReportLine(failure.line);
        code = kExitFailure;
    } catch (const RunEnded&) {
        if (!leftBehind) throw;
    }
    return leftBehind ? kExitLeftBehind : code;
}

}  // namespace
}  // namespace v2k::launcher

int main(int argc, char** argv) { return v2k::RunMain(argc, argv, v2k::launcher::LauncherMain); }
