// The launcher alone, among shell scripts that stand in for the programs that it starts.
#include <sys/mount.h>
#include <sys/wait.h>

#include <csignal>
#include <cstdio>
#include <sstream>

#include "support/running.h"

namespace v2k::test {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// Sets up a package directory with the real launcher and shell scripts for the programs it starts,
// and an empty start directory to run it from. The scripts log their starts, so a test reads from
// the log what the launcher ran, in which order and with which arguments.
class Launcher : public testing::Test {
protected:
    // V2K.EXE is not made here. A test adds it through Synthesis or Script, and a start without it
    // is a case of its own.
    Launcher() {
        fs::copy_file(BinDirectory() / "V2KRUN", bin / "V2KRUN");
        for (const char* name : {"V2K/v2k-1m.ctc", "V2K/v2k-1m.ott", "V2K/other.txt"}) {
            bin.Put(name, "prepared"_bytes);
        }
        for (const char* name : {"Lodvin", "V2Kkont", "Holtav"}) Script(name, "");
    }

    /// Every stand-in waits for its turn, as the programs do, and then logs its name and
    /// arguments. A turn that does not come ends it.
    void Script(const std::string& name, const std::string& body) const {
        // Reads one byte from the descriptor that V2K_TURN names. If the other end closes first,
        // wc counts 0 and the script exits with 3 before it logs, so a program that never got its
        // turn leaves no line.
        const std::string turn = "[ $(head -c 1 <&\"$V2K_TURN\" | wc -c) = 1 ] || exit 3\n";
        // The log has a full path because the programs run in the launcher's work directory. The
        // line is written before the body runs, which Synthesis relies on for counting.
        bin.Put(name, Utf8BytesOf("#!/bin/sh\n" + turn + "echo \"" + name + " $*\" >> " +
                                  (bin / "log").string() + '\n' + body));
        fs::permissions(bin / name, fs::perms::owner_all);
    }

    /// The k-th run of the synthesis program does the k-th step; after the last it quits.
    void Synthesis(const std::vector<std::string>& steps) const {
        // The current run has already logged itself, so the count is 1 in the first run. A test
        // that starts the launcher several times must empty the log in between to begin again with
        // step 1. When no step matches, the script ends with 0.
        std::string body = "case $(grep -c V2K.EXE " + (bin / "log").string() + ") in\n";
        for (std::size_t i = 0; i < steps.size(); ++i) {
            body += std::to_string(i + 1) + ") " + steps[i] + ";;\n";
        }
        Script("V2K.EXE", body + "esac\n");
    }

    // Empties TEMP and TMPDIR so that the surroundings of the test cannot choose the place of the
    // work directory. With TMP empty too it lies in the start directory, where anything left
    // behind shows up in start.Names().
    Running Start(const Arguments& arguments = {}, const std::string& tmp = "") const {
        return Start(arguments, {{"TMP", tmp}, {"TEMP", ""}, {"TMPDIR", ""}});
    }
    Running Start(const Arguments& arguments,
                  const std::map<std::string, std::string>& environment) const {
        return Running(
            bin / "V2KRUN",
            {.arguments = arguments, .directory = start.Root(), .environment = environment});
    }

    /// Without the harness's console, so that the launcher starts the v2k-console beside it.
    struct Ended {
        int code = -1;
        std::string output;
        std::chrono::steady_clock::duration took{};
    };
    Ended RunAlone(const TempDir& tmp) const {
        // With exec the launcher replaces the shell, so the status that pclose returns is the
        // launcher's own. Error output joins the pipe.
        const std::string command = "cd '" + start.Root().string() + "' && TMP='" +
                                    tmp.Root().string() + "' exec '" + (bin / "V2KRUN").string() +
                                    "' 2>&1";
        const auto began = std::chrono::steady_clock::now();
        std::FILE* const pipe = popen(command.c_str(), "r");
        Ended ended;
        std::array<char, 4096> buffer{};
        // Reads until every holder of the pipe's writing end has closed it, the launcher's
        // children included. Reading comes before pclose, or a launcher with much output could
        // block on a full pipe.
        for (std::size_t got; (got = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0;) {
            ended.output.append(buffer.data(), got);
        }
        const int status = pclose(pipe);
        ended.took = std::chrono::steady_clock::now() - began;
        // A death by signal becomes 128 plus its number, as in a shell, so that it compares with
        // the codes of the other tests: SIGTERM gives 143.
        ended.code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        return ended;
    }

    /// The stand-ins write UTF-8, a line for each start.
    std::vector<std::string> Log() const {
        std::vector<std::string> lines;
        std::istringstream log(Utf8FromBytes(bin.Get("log")));
        for (std::string line; std::getline(log, line);) lines.push_back(line);
        return lines;
    }

    TempDir bin;
    // Where the launcher is started, and where the user's files are to end up.
    TempDir start;
};

std::vector<std::string> TempDirNames(const Path& directory) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(directory)) {
        names.push_back(entry.path().filename());
    }
    // A directory is read in no fixed order, so the names are sorted before anyone compares them.
    std::ranges::sort(names);
    return names;
}

TEST_F(Launcher, StartsWhatEachExitCodeAsksFor) {
    // An exit code of the synthesis program, the program to be started for it with its arguments,
    // and the mode in which the synthesis program then comes back.
    const std::tuple<int, const char*, const char*> cases[] = {
        {11, "Lodvin V2K-1M 2", "0"},   {16, "Lodvin N2K-OC 2", "0"},
        {17, "V2Kkont norma.v2k", "0"}, {20, "Holtav ?????r.prf", "0"},
        {21, "Holtav w_-1mr.prf", "d"}, {44, "Holtav 12m2nr.prf", "d"},
        {46, "Holtav w2mocr.prf", "d"}, {62, "Holtav nKontok.prf", "d"},
        {64, "Holtav ?????r.prf", "0"},
    };
    for (const auto& [code, started, mode] : cases) {
        bin.Put("log", ""_bytes);
        // The first run asks with its code; the second ends the session with 1.
        Synthesis({"exit " + std::to_string(code), "exit 1"});
        EXPECT_EQ(Start().ExitCode(), 0);
        // The first start names the data file by its full path in the package, the next by its
        // bare name in the work directory.
        EXPECT_THAT(Log(), ElementsAre("V2K.EXE " + (bin / "norma.v2k").string() + " h", started,
                                       std::string("V2K.EXE norma.v2k ") + mode));
        EXPECT_THAT(start.Names(), IsEmpty());
    }
}

TEST_F(Launcher, AnAutomaticPassLeavesOnlyItsOwnFreshResults) {
    // A directory of a result's name is neither removed nor filed as a result.
    Script("Lodvin",
           "[ $1 = V2K-OC ] && cp input.prf w2-ocr.prf; [ $1 = N2K-1M ] && mkdir -p "
           "w_-1nr.prf");
    // The first run leaves old results and asks for a pass with 86, the second changes the input
    // and asks with 87, and the third prints what is left by then.
    Synthesis(
        {"echo old | tee w_-1mr.prf w_m1mr.prf w2-2mr.prf > /dev/null; mkdir mdm1nr.prf; "
         "echo load > input.prf; exit 86",
         "echo reference > input.prf; exit 87", "grep -s . *r.prf; ls -dp *1nr.prf"});
    const Running launcher = Start();
    // The old w_-1mr.prf and w_m1mr.prf are gone, while w2-2mr.prf, which these passes do not
    // make, is kept. The result of the first pass, made from "load", has become w2mocr.prf; that
    // of the second keeps the name w2-ocr.prf.
    EXPECT_EQ(launcher.Output(),
              "w2-2mr.prf:old\nw2-ocr.prf:reference\nw2mocr.prf:load\nmdm1nr.prf/\nw_-1nr.prf/\n");
    const auto log = Log();
    EXPECT_THAT(std::vector(log.begin() + 1, log.begin() + 7),
                ElementsAre("Lodvin V2K-1M", "Lodvin N2K-1M", "Lodvin V2K-OC 2", "Lodvin N2K-OC 2",
                            "V2K.EXE norma.v2k b", "Lodvin V2K-1M"));
    // Three runs of the synthesis program and two passes of four runs each.
    EXPECT_EQ(log.size(), 11U);
}

TEST_F(Launcher, StartsTheFirstRunOfAPassThatFollowsAnotherWhileTheOneBeforeWorks) {
    // Whether a stand-in for the pass's first run has started and waits for its turn.
    const std::string waits = "grep -qas '" + bin.Root().string() +
                              "/[L]odvin.V2K-1M' /proc/[0-9]*/cmdline && echo waits; ";
    Script("Holtav", waits);
    // After a first pass the synthesis program goes on to the second, unless it fails; after that,
    // to the main menu, where it may ask for anything.
    Synthesis({waits + "exit 88", waits + "exit 21", waits + "exit 88", waits + "exit 89",
               waits + "exit 1"});
    const Running launcher = Start();
    EXPECT_EQ(launcher.Output(), "waits\nwaits\n");
    const auto log = Log();
    // The request that broke the expected order is still carried out, once.
    EXPECT_EQ(std::ranges::count(log, "Holtav w_-1mr.prf"), 1);
    // One for each of the codes 88, 88 and 89. The one started ahead in vain did not log.
    EXPECT_EQ(std::ranges::count(log, "Lodvin V2K-1M"), 3);
}

TEST_F(Launcher, TakesItsDataFileFromTheStartDirectoryAndKeepsItOverADeath) {
    start.Put("my drive.v2k", "data"_bytes);
    // The first run kills itself; the second has no step and ends normally.
    Synthesis({"kill -9 $$"});
    EXPECT_EQ(Start({"my drive.v2k"}).ExitCode(), 0);
    const std::string run = "V2K.EXE " + (start / "my drive.v2k").string();
    // After the death the same full path is given again, but with mode 0 instead of h.
    EXPECT_THAT(Log(), ElementsAre(run + " h", run + " 0"));
}

TEST_F(Launcher, WorksUnderTmpElseTempElseTmpdirElseTheStartDirectory) {
    const TempDir parents;
    // Putting a file creates the directory around it, and these three must exist before the
    // launcher starts.
    for (const char* name : {"tmp", "temp", "tmpdir"})
        parents.Put(std::string(name) + "/.keep", ""_bytes);
    const std::string tmp = (parents / "tmp").string();
    const std::string temp = (parents / "temp").string();
    const std::string tmpdir = (parents / "tmpdir").string();
    const std::tuple<std::string, std::string, std::string, std::string> cases[] = {
        {tmp, temp, tmpdir, tmp},
        {"", temp, tmpdir, temp},
        {"", "", tmpdir, tmpdir},
        {"", "", "", start.Root().string()},
    };
    for (const auto& [tmpValue, tempValue, tmpdirValue, parent] : cases) {
        bin.Put("log", ""_bytes);
        // The synthesis program runs in the work directory, so the parent of its PWD is the place
        // that the launcher chose.
        Synthesis({"dirname \"$PWD\" >> " + (bin / "log").string() + "; exit 1"});
        EXPECT_EQ(
            Start({}, {{"TMP", tmpValue}, {"TEMP", tempValue}, {"TMPDIR", tmpdirValue}}).ExitCode(),
            0);
        EXPECT_EQ(Log().at(1), parent) << tmpValue << ',' << tempValue << ',' << tmpdirValue;
        EXPECT_THAT(start.Names(), IsEmpty());
    }
}

TEST_F(Launcher, EndsWithALineWhenItCannotGoOn) {
    // The checks shared by all these endings: exit code 2, a line that names the cause and nothing
    // left in the start directory.
    const auto expectFailure = [&](const Running& launcher, const std::string& line) {
        EXPECT_EQ(launcher.ExitCode(), 2);
        EXPECT_THAT(launcher.Output(), HasSubstr(line));
        EXPECT_THAT(start.Names(), IsEmpty());
    };
    // There is no V2K.EXE in the package yet.
    expectFailure(Start(),
                  (bin / "V2K.EXE ").string() + (bin / "norma.v2k h File not found\n").string());
    expectFailure(Start({"missing.v2k"}), "Не удалось прочитать");
    const TempDir elsewhere;
    // A link to itself can never be resolved, which is a different fault from a missing file and
    // has its own message.
    fs::create_symlink("loop.v2k", elsewhere / "loop.v2k");
    expectFailure(Start({elsewhere / "loop.v2k"}), "loop.v2k: ссылки на файл идут по кругу");
    // One variable at a time is set, to a relative path. The message must resolve it against the
    // start directory and name the variable that was really used.
    for (const char* variable : {"TMP", "TEMP", "TMPDIR"}) {
        std::map<std::string, std::string> environment = {
            {"TMP", ""}, {"TEMP", ""}, {"TMPDIR", ""}};
        environment[variable] = "no/such";
        expectFailure(Start({}, environment),
                      "Не удалось создать рабочий каталог в " + (start / "no/such").string() +
                          ": нет такого файла или каталога. Укажите другой в переменной " +
                          variable + ".\n");
    }
    Script("V2K.EXE", "exit 200");
    expectFailure(Start(), "V2K.EXE не работает");
    // The failures before this one started no program, so the three lines are all from this case:
    // the launcher starts V2K.EXE three times before it gives up.
    EXPECT_EQ(Log().size(), 3U);
}

TEST_F(Launcher, NamesTheCauseWhenItRunsOutOfDescriptors) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the sanitizers' own checks need the descriptors that this takes away";
#endif
    start.Put("drive.v2k", "data"_bytes);
    const TempDir tmp;
    Synthesis({"exit 1"});
    // Which limit leads to which message is not fixed. The flags collect over all limits whether
    // each of the two messages was seen at least once.
    bool dataFileTold = false;
    bool schemesTold = false;
    // From too few to start anything to enough for the whole run.
    for (int limit = 3; limit <= 24; ++limit) {
        for (const bool withData : {true, false}) {
            const Path launcher = bin / "V2KRUN";
            // The shell lowers the limit for itself and then becomes the launcher, so the test
            // process keeps its own limit.
            const std::string command = "ulimit -n " + std::to_string(limit) + "; exec '" +
                                        launcher.string() + (withData ? "' drive.v2k" : "'");
            const Running run("/bin/sh", {.arguments = {"-c", command},
                                          .directory = start.Root(),
                                          .environment = {{"TMP", tmp.Root()}}});
            SCOPED_TRACE(std::to_string(limit) + (withData ? " with data\n" : "\n") + run.Output());
            // At no limit may the shortage be told as a general input or output error, which would
            // send the user after the wrong cause.
            EXPECT_THAT(run.Output(), Not(HasSubstr("ошибка ввода-вывода")));
            // However early the launcher fails, it must neither lose the data file nor leave a
            // work directory behind.
            EXPECT_THAT(start.Names(), ElementsAre("drive.v2k"));
            EXPECT_THAT(tmp.Names(), IsEmpty());
            const std::string tooMany = ": открыто слишком много файлов. Разрешите больше";
            dataFileTold =
                dataFileTold || run.Output().find("drive.v2k" + tooMany) != std::string::npos;
            schemesTold = schemesTold ||
                          run.Output().find("Не удалось скопировать схемы из " +
                                            (bin / "V2K").string() + tooMany) != std::string::npos;
        }
    }
    EXPECT_TRUE(dataFileTold);
    EXPECT_TRUE(schemesTold);
}

TEST_F(Launcher, MovesWhatTheUserMadeToTheStartDirectory) {
    // Differs from the new mine.ott in case alone, and this still has to count as a taken name.
    start.Put("MINE.ott", "earlier"_bytes);
    start.Put("album/old", "earlier"_bytes);
    Synthesis({"touch norma.v2k v2k-tp.prf; exit 11", "exit 10"});
    // Among the files written are results of the package's own kind, a prepared scheme that is
    // changed, new schemes and a directory with a link in it.
    Script("Lodvin",
           "echo new | tee mine.ctc mine.ott v2k-my.prf v2k-1m.ott w_-1mr.prf > /dev/null; "
           "mkdir -p album/inner; echo new > album/inner/f; ln -s inner album/link");
    const Running launcher = Start();
    EXPECT_EQ(launcher.ExitCode(), 0);
    // As mine.ott is taken, both halves of the scheme move to mine-1, so that they stay a pair.
    // The changed v2k-1m.ott takes its unchanged v2k-1m.ctc along. The files norma.v2k, v2k-tp.prf
    // and w_-1mr.prf do not reach the user.
    EXPECT_THAT(start.Names(), ElementsAre("MINE.ott", "album", "album-1", "mine-1.ctc",
                                           "mine-1.ott", "v2k-1m.ctc", "v2k-1m.ott", "v2k-my.prf"));
    EXPECT_EQ(start.Get("MINE.ott"), "earlier"_bytes);
    EXPECT_EQ(start.Get("mine-1.ott"), "new\n"_bytes);
    EXPECT_EQ(start.Get("album/old"), "earlier"_bytes);
    EXPECT_EQ(start.Get("album-1/inner/f"), "new\n"_bytes);
    // The link is moved as a link, not replaced by a copy of what it points to.
    EXPECT_EQ(fs::read_symlink(start / "album-1/link"), "inner");
    EXPECT_THAT(launcher.Output(), HasSubstr((start / "mine-1.ctc").string()));
    EXPECT_THAT(launcher.Output(), HasSubstr("Каталог album перенесен"));
}

TEST_F(Launcher, AFileThatCannotBeMovedStaysAloneAndTheEndIsAFailure) {
    // Neither refuses only others than root: a start directory that has gone, and one on a file
    // system that takes no new files.
    const std::tuple<Path, std::string, std::string> cases[] = {
        {start.Root(), "rmdir " + start.Root().string(), "нет такого файла или каталога"},
        {"/sys", "true", "нет доступа"},
    };
    for (const auto& [directory, spoil, cause] : cases) {
        const TempDir tmp;
        bin.Put("log", ""_bytes);
        // The step makes a file and a directory of the user's and two files in places where they
        // must be told apart from the package's own; then the start directory is spoiled while the
        // launcher is still at work.
        Synthesis({"echo mine > report.txt; mkdir -p album; touch album/a v2k-tp.prf; " + spoil});
        const Running launcher(bin / "V2KRUN",
                               {.directory = directory, .environment = {{"TMP", tmp.Root()}}});
        SCOPED_TRACE(directory.string() + '\n' + launcher.Output());
        EXPECT_EQ(launcher.ExitCode(), 4);
        // The work directory has to survive, as it holds the one copy of the user's files.
        ASSERT_EQ(tmp.Names().size(), 1U);
        const Path work = tmp / tmp.Names().at(0);
        EXPECT_THAT(launcher.Output(), HasSubstr("Файл report.txt не перенесен: " + cause +
                                                 ". Заберите его из " + work.string()));
        EXPECT_THAT(launcher.Output(), HasSubstr("Каталог album не перенесен: " + cause));
        // Nothing of the package's own is left with it.
        EXPECT_THAT(TempDirNames(work), ElementsAre("album", "report.txt"));
        EXPECT_EQ(tmp.Get(work.filename() / "report.txt"), "mine\n"_bytes);
        // Brings back the start directory that the first case removed. In the second it still
        // exists, and the call changes nothing.
        fs::create_directories(start.Root());
    }
}

TEST_F(Launcher, LeavesADiskMountedInTheWorkDirectoryAsItIsAndSaysSo) {
    const TempDir tmp;
    const TempDir probe;
    // Tries a mount on a directory of its own first, so that missing privileges skip the test
    // instead of failing it.
    if (mount("none", probe.Root().c_str(), "tmpfs", 0, nullptr) != 0) {
        GTEST_SKIP() << "mounting needs privileges";
    }
    umount(probe.Root().c_str());
    Synthesis({"mkdir disk; mount -t tmpfs none disk; echo theirs > disk/f; touch v2k-tp.prf"});
    const Running launcher = Start({}, tmp.Root());
    ASSERT_EQ(tmp.Names().size(), 1U);
    const Path work = tmp / tmp.Names().at(0);
    // The file lies on the mounted disk, so seeing it under this path shows both that the disk is
    // still mounted and that its contents were not deleted.
    const bool mounted = fs::exists(work / "disk/f");
    EXPECT_EQ(launcher.ExitCode(), 4);
    EXPECT_THAT(launcher.Output(), HasSubstr("Не удалось удалить " + (work / "disk").string() +
                                             ": к каталогу подключен диск. Удалите рабочий "
                                             "каталог " +
                                             work.string() + " сами."));
    EXPECT_TRUE(mounted);
    // The package's own v2k-tp.prf has been removed all the same.
    EXPECT_THAT(TempDirNames(work), ElementsAre("disk"));
    EXPECT_THAT(start.Names(), IsEmpty());
    // Detaches the disk even if something still uses it; while it is mounted, the temporary
    // directory could not be removed.
    umount2((work / "disk").c_str(), MNT_DETACH);
}

TEST_F(Launcher, CleansUpAfterASignalAndSparesAnotherRunsDirectory) {
    // Takes the name D1000.V2K as another run would have, so the launcher has to go on to
    // D1001.V2K.
    start.Put("tmp/D1000.V2K/theirs", ""_bytes);
    // The launcher is the parent of the script, so PPID sends the signal to it while a program is
    // running.
    Synthesis({"basename $PWD; touch v2k-tp.prf; kill -TERM $PPID; exit 11"});
    const Running launcher = Start({}, "tmp");
    EXPECT_EQ(launcher.ExitCode(), 128 + SIGTERM);
    EXPECT_EQ(launcher.Output(), "D1001.V2K\n");
    EXPECT_THAT(start.Names(), ElementsAre("tmp"));
    EXPECT_FALSE(start.Has("tmp/D1001.V2K"));
    EXPECT_TRUE(start.Has("tmp/D1000.V2K/theirs"));
}

TEST_F(Launcher, AfterASignalEndsAProgramThatWillNotAndStillCleansUp) {
    // The stand-in pays no heed to the end of the run, as a program deep in a computation.
    Synthesis({"echo mine > report.txt; kill -TERM $PPID; exec sleep 100"});
    const Running launcher = Start();
    EXPECT_EQ(launcher.ExitCode(), 128 + SIGTERM);
    EXPECT_THAT(launcher.Output(), HasSubstr("report.txt перенесен из рабочего каталога"));
    // The user's file is still brought over, although the run ended by a signal.
    EXPECT_THAT(start.Names(), ElementsAre("report.txt"));
}

TEST_F(Launcher, SaysSoWhenTheConsoleFailsSilently) {
    const TempDir tmp;
    Synthesis({"exit 0"});
    // Ends at once without a word, so the launcher alone can tell the user what happened.
    bin.Put("v2k-console", "#!/bin/sh\nexit 1\n"_bytes);
    fs::permissions(bin / "v2k-console", fs::perms::owner_all);
    const Ended ended = RunAlone(tmp);
    EXPECT_EQ(ended.code, 3);
    // The whole output is compared: one line, with no further messages from programs that lost
    // their console.
    EXPECT_EQ(ended.output,
              "Консоль v2k-console закончила работу с кодом 1. Запустите пакет снова.\n");
    EXPECT_THAT(tmp.Names(), IsEmpty());
}

TEST_F(Launcher, EndsAConsoleThatIsStoppedAndStillHangsWhenLetGoOn) {
    const TempDir tmp;
    Synthesis({"touch mine.txt; kill -TERM $PPID; exit 11"});
    // Its output goes elsewhere, so that reading the launcher's cannot wait for it.
    bin.Put("v2k-console",
            Utf8BytesOf("#!/bin/sh\nexec > /dev/null 2>&1\necho $$ > " +
                        (bin / "console").string() + "\nkill -STOP $$\nexec sleep 100\n"));
    fs::permissions(bin / "v2k-console", fs::perms::owner_all);
    const Ended ended = RunAlone(tmp);
    // The script wrote its process number before it stopped, and exec keeps that number for sleep.
    const pid_t console = std::stoi(Utf8FromBytes(bin.Get("console")));
    // Signal 0 delivers nothing and only asks whether the process exists; ESRCH means that it does
    // not.
    const bool gone = kill(console, 0) != 0 && errno == ESRCH;
    // Asked first and killed after, so a console that was left over fails the test but does not
    // outlive it.
    if (!gone) kill(console, SIGKILL);
    EXPECT_TRUE(gone);
    EXPECT_EQ(ended.code, 128 + SIGTERM);
    // Well within the launcher's own last resort of ten seconds.
    EXPECT_LT(ended.took, std::chrono::seconds(8));
    EXPECT_THAT(ended.output, HasSubstr("mine.txt перенесен"));
    EXPECT_THAT(tmp.Names(), IsEmpty());
}

}  // namespace
}  // namespace v2k::test
