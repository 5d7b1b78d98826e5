// The launcher alone, among shell scripts that stand in for the programs that it starts.
#include <csignal>
#include <sstream>

#include "support/running.h"

namespace v2k::test {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Launcher : public testing::Test {
protected:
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
        const std::string turn = "[ $(head -c 1 <&\"$V2K_TURN\" | wc -c) = 1 ] || exit 3\n";
        bin.Put(name, Utf8BytesOf("#!/bin/sh\n" + turn + "echo \"" + name + " $*\" >> " +
                                  (bin / "log").string() + '\n' + body));
        fs::permissions(bin / name, fs::perms::owner_all);
    }

    /// The k-th run of the synthesis program does the k-th step; after the last it quits.
    void Synthesis(const std::vector<std::string>& steps) const {
        std::string body = "case $(grep -c V2K.EXE " + (bin / "log").string() + ") in\n";
        for (std::size_t i = 0; i < steps.size(); ++i) {
            body += std::to_string(i + 1) + ") " + steps[i] + ";;\n";
        }
        Script("V2K.EXE", body + "esac\n");
    }

    Running Start(const Arguments& arguments = {}, const std::string& tmp = "") const {
        return Start(arguments, {{"TMP", tmp}, {"TEMP", ""}, {"TMPDIR", ""}});
    }
    Running Start(const Arguments& arguments,
                  const std::map<std::string, std::string>& environment) const {
        return Running(
            bin / "V2KRUN",
            {.arguments = arguments, .directory = start.Root(), .environment = environment});
    }

    /// The stand-ins write UTF-8, a line for each start.
    std::vector<std::string> Log() const {
        std::vector<std::string> lines;
        std::istringstream log(Utf8FromBytes(bin.Get("log")));
        for (std::string line; std::getline(log, line);) lines.push_back(line);
        return lines;
    }

    TempDir bin;
    TempDir start;
};

TEST_F(Launcher, StartsWhatEachExitCodeAsksFor) {
    const std::tuple<int, const char*, const char*> cases[] = {
        {11, "Lodvin V2K-1M 2", "0"},   {16, "Lodvin N2K-OC 2", "0"},
        {17, "V2Kkont norma.v2k", "0"}, {20, "Holtav ?????r.prf", "0"},
        {21, "Holtav w_-1mr.prf", "d"}, {44, "Holtav 12m2nr.prf", "d"},
        {46, "Holtav w2mocr.prf", "d"}, {62, "Holtav nKontok.prf", "d"},
        {64, "Holtav ?????r.prf", "0"},
    };
    for (const auto& [code, started, mode] : cases) {
        bin.Put("log", ""_bytes);
        Synthesis({"exit " + std::to_string(code), "exit 1"});
        EXPECT_EQ(Start().ExitCode(), 0);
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
    Synthesis(
        {"echo old | tee w_-1mr.prf w_m1mr.prf w2-2mr.prf > /dev/null; mkdir mdm1nr.prf; "
         "echo load > input.prf; exit 86",
         "echo reference > input.prf; exit 87", "grep -s . *r.prf; ls -dp *1nr.prf"});
    const Running launcher = Start();
    EXPECT_EQ(launcher.Output(),
              "w2-2mr.prf:old\nw2-ocr.prf:reference\nw2mocr.prf:load\nmdm1nr.prf/\nw_-1nr.prf/\n");
    const auto log = Log();
    EXPECT_THAT(std::vector(log.begin() + 1, log.begin() + 7),
                ElementsAre("Lodvin V2K-1M", "Lodvin N2K-1M", "Lodvin V2K-OC 2", "Lodvin N2K-OC 2",
                            "V2K.EXE norma.v2k b", "Lodvin V2K-1M"));
    EXPECT_EQ(log.size(), 11U);
}

TEST_F(Launcher, TakesItsDataFileFromTheStartDirectoryAndKeepsItOverADeath) {
    start.Put("my drive.v2k", "data"_bytes);
    Synthesis({"kill -9 $$"});
    EXPECT_EQ(Start({"my drive.v2k"}).ExitCode(), 0);
    const std::string run = "V2K.EXE " + (start / "my drive.v2k").string();
    EXPECT_THAT(Log(), ElementsAre(run + " h", run + " 0"));
}

TEST_F(Launcher, WorksUnderTmpElseTempElseTmpdirElseTheStartDirectory) {
    const TempDir parents;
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
        Synthesis({"dirname \"$PWD\" >> " + (bin / "log").string() + "; exit 1"});
        EXPECT_EQ(
            Start({}, {{"TMP", tmpValue}, {"TEMP", tempValue}, {"TMPDIR", tmpdirValue}}).ExitCode(),
            0);
        EXPECT_EQ(Log().at(1), parent) << tmpValue << ',' << tempValue << ',' << tmpdirValue;
        EXPECT_THAT(start.Names(), IsEmpty());
    }
}

TEST_F(Launcher, EndsWithALineWhenItCannotGoOn) {
    const auto expectFailure = [&](const Running& launcher, const std::string& line) {
        EXPECT_EQ(launcher.ExitCode(), 2);
        EXPECT_THAT(launcher.Output(), HasSubstr(line));
        EXPECT_THAT(start.Names(), IsEmpty());
    };
    expectFailure(Start(),
                  (bin / "V2K.EXE ").string() + (bin / "norma.v2k h File not found\n").string());
    expectFailure(Start({"missing.v2k"}), "Не удалось прочитать");
    expectFailure(Start({}, "no/such"), "Не удалось создать рабочий каталог");
    Script("V2K.EXE", "exit 200");
    expectFailure(Start(), "V2K.EXE не работает");
    EXPECT_EQ(Log().size(), 3U);
}

TEST_F(Launcher, MovesWhatTheUserMadeToTheStartDirectory) {
    start.Put("MINE.ott", "earlier"_bytes);
    Synthesis({"touch norma.v2k v2k-tp.prf; exit 11", "exit 10"});
    Script("Lodvin",
           "echo new | tee mine.ctc mine.ott v2k-my.prf v2k-1m.ott w_-1mr.prf > /dev/null");
    const Running launcher = Start();
    EXPECT_THAT(start.Names(), ElementsAre("MINE.ott", "mine-1.ctc", "mine-1.ott", "v2k-1m.ctc",
                                           "v2k-1m.ott", "v2k-my.prf"));
    EXPECT_EQ(start.Get("MINE.ott"), "earlier"_bytes);
    EXPECT_EQ(start.Get("mine-1.ott"), "new\n"_bytes);
    EXPECT_THAT(launcher.Output(), HasSubstr((start / "mine-1.ctc").string()));
}

TEST_F(Launcher, KeepsTheWorkDirectoryWhenAFileCannotBeMoved) {
    const TempDir tmp;
    Synthesis({"echo mine > report.txt; rmdir " + start.Root().string()});
    const Running launcher = Start({}, tmp.Root());
    EXPECT_THAT(launcher.Output(), HasSubstr("report.txt не перенесен"));
    EXPECT_EQ(tmp.Get(Path(tmp.Names().at(0)) / "report.txt"), "mine\n"_bytes);
}

TEST_F(Launcher, CleansUpAfterASignalAndSparesAnotherRunsDirectory) {
    start.Put("tmp/D1000.V2K/theirs", ""_bytes);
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
    EXPECT_THAT(start.Names(), ElementsAre("report.txt"));
}

}  // namespace
}  // namespace v2k::test
