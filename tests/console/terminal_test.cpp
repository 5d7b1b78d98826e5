// The real console in a terminal, started from a shell that repairs nothing after it.
#include <gmock/gmock.h>

#include <csignal>

#include "console/host.h"
#include "support/temp_dir.h"

namespace v2k::test {
namespace {

using testing::AssertionResult;
using testing::HasSubstr;

constexpr const char* kTitle = "╔═ Проверка консоли ═╗";

// Gives each test a tmux server of its own with one 80x25 pane and a shell in it. The terminal's
// modes are recorded before a program starts, and ExpectTerminalAsFound() compares against them.
class InTerminal : public testing::Test {
protected:
    InTerminal() {
        // The status line would take one of the 25 rows that the console needs.
        directory_.Put("tmux.conf", "set -g status off\n"_bytes);
        Tmux("-f " + Quoted(directory_ / "tmux.conf") + " new -d -x 80 -y 25 -c " +
             Quoted(directory_.Root()) + ' ' + BareEnvironment() +
             "TERM=tmux-256color PS1=ready: /bin/sh -i");
        shell_ = std::stoi(Ask("#{pane_pid}"));
        // The modes are read only after the prompt, when the shell has finished setting up.
        EXPECT_TRUE(Shows("ready:"));
        modes_ = Modes();
    }
    /// A program still running would meet the hang-up that kill-server sends in the middle of its
    /// leak check at exit, and spin there for ever: it is ended first, and waited for.
    ~InTerminal() override {
        for (const pid_t process : ProcessesIn(shell_)) {
            if (process != shell_) kill(process, SIGTERM);
        }
        // The shell itself may be gone already, after a test that killed the server; hence no more
        // than one, not exactly one.
        EXPECT_TRUE(Eventually([&] { return ProcessesIn(shell_).size() <= 1; }));
        Tmux("kill-server 2>/dev/null || true");
        EXPECT_TRUE(Eventually([&] { return ProcessesIn(shell_).empty(); }));
    }

    // The socket in the test's directory keeps this server apart from others on the machine.
    std::string Tmux(const std::string& arguments) const {
        return OutputOf("LC_ALL=C.UTF-8 tmux -S " + Quoted(directory_ / "tmux") + ' ' + arguments);
    }
    std::string Ask(const std::string& format) const {
        const std::string answer = Tmux("display -p " + Quoted(format));
        // Drops the newline after the answer. For an empty answer size() - 1 wraps round to the
        // largest value, and substr still returns an empty string.
        return answer.substr(0, answer.size() - 1);
    }
    std::string Screen() const { return Tmux("capture-pane -p -J"); }
    std::string Modes() const { return OutputOf("stty -g -F " + Ask("#{pane_tty}")); }
    void Press(const std::string& keys) const { Tmux("send-keys " + keys); }
    // With -l the text goes in letter by letter; without it tmux would take a word like F10 for
    // the key.
    void Type(const std::string& text) const { Press("-l " + Quoted(text)); }

    AssertionResult Shows(const std::string& text) const {
        if (Eventually([&] { return Screen().find(text) != std::string::npos; })) {
            return testing::AssertionSuccess();
        }
        return testing::AssertionFailure() << "no \"" << text << "\" in\n" << Screen();
    }

    void Start(const std::string& before = "") const {
        Type(before + Quoted(DemoProgram()) + '\r');
        ASSERT_TRUE(Shows(kTitle));
    }

    void ExpectTerminalAsFound() const {
        // Alternate screen off, mouse reports off, cursor shown, line wrap on: "0011".
        const std::string flags = "#{alternate_on}#{mouse_any_flag}#{cursor_flag}#{wrap_flag}";
        EXPECT_TRUE(Eventually([&] { return Ask(flags) == "0011" && Modes() == modes_; }))
            << Ask(flags) << ' ' << Modes();
    }

    void ExpectCleanEnd() const {
        EXPECT_TRUE(Eventually([&] { return ProcessesIn(shell_).size() == 1; }));
        ExpectTerminalAsFound();
        EXPECT_THAT(Screen(), testing::Not(HasSubstr("Sanitizer")));
    }

    TempDir directory_;
    pid_t shell_ = 0;
    std::string modes_;
};

TEST_F(InTerminal, ShowsTextAndTakesKeysAndClicks) {
    Start();
    EXPECT_TRUE(Shows("─⊕─⊕─⊕─ ≈"));
    EXPECT_TRUE(Shows(" угол"));
    EXPECT_THAT(Tmux("capture-pane -p -e"), HasSubstr("\033[38;5;19m\033[48;5;227m Яя"));
    EXPECT_EQ(Ask("#{cursor_x},#{cursor_y},#{mouse_button_flag},#{mouse_sgr_flag}"), "0,5,1,1");
    // Ctrl+S has to arrive as 19, which it does only while the terminal's flow control is off.
    Press("Ёж F1 F9 BTab C-j Enter Home KP7 C-s Escape");
    EXPECT_TRUE(Shows("Ёж<s59><s67><s15><10><13><s71>7<19><27>"));
    Type("\033[<0;80;25M\033[<0;80;25m");
    Press("F10");
    ExpectCleanEnd();
    EXPECT_TRUE(Shows("<27><1@80,25><0@80,25>\nready:"));
}

TEST_F(InTerminal, IgnoresAKeyWithAltAsTheWindowDoesButTakesEscAlone) {
    Start();
    Press("M-f a M-Enter M-Up b Escape");
    // Waiting here keeps Esc apart from the sequence of F10; read together they would be Alt with
    // a key, which is ignored.
    EXPECT_TRUE(Shows("ab<27>"));
    Press("F10");
    ExpectCleanEnd();
    EXPECT_TRUE(Shows("Получено: ab<27>\n"));
}

TEST_F(InTerminal, LosesNoKeyTypedAheadOrPasted) {
    std::string burst;
    for (int i = 0; i < 400; ++i) burst += std::to_string(i) + "я";
    // Start() would wait for the title, but "ahead" must be typed before the program is up.
    Type(Quoted(DemoProgram()) + "\rahead");
    ASSERT_TRUE(Shows(kTitle));
    Type(burst + "\033[21~");
    ExpectCleanEnd();
    // The burst is 1090 digits and 400 letters, about 19 rows, so the history is captured as well
    // and wrapped rows are joined.
    EXPECT_THAT(Tmux("capture-pane -p -J -S -"), HasSubstr("Получено: ahead" + burst + '\n'));
}

TEST_F(InTerminal, ShowsAGraphAndFollowsTheMouseOnIt) {
    Start();
    Press("F2");
    EXPECT_TRUE(Shows("0.04        0.05"));
    EXPECT_TRUE(Shows("500⡇"));
    EXPECT_EQ(Ask("#{mouse_all_flag}"), "1");
    // 35 is 32 for motion plus 3 for no button, a report that needs the mode checked above.
    Type("\033[<35;1;1M");
    EXPECT_TRUE(Shows("<0@1,1>"));
    Press("Right");
    EXPECT_TRUE(Eventually([&] { return Screen().starts_with("  ┼"); })) << Screen();
    Press("F4");
    EXPECT_TRUE(Shows(kTitle));
}

TEST_F(InTerminal, AsksToGrowAndCarriesOn) {
    Start();
    Tmux("resize-window -x 80 -y 24");
    EXPECT_TRUE(Shows("Увеличьте окно терминала до 80x25 (сейчас 80x24)."));
    Tmux("resize-window -x 100 -y 35");
    // The 80x25 picture is centred in 100x35 with margins of 10 columns and 5 rows; the title
    // starts 2 columns further in. A click at column 11, row 6 is therefore the picture's 1,1.
    EXPECT_TRUE(Shows(std::string(12, ' ') + kTitle));
    Type("\033[<0;11;6M");
    EXPECT_TRUE(Shows("<1@1,1>"));
}

TEST_F(InTerminal, IsSuspendedAndResumed) {
    Start();
    Press("a C-z");
    EXPECT_TRUE(Shows("Stopped"));
    ExpectTerminalAsFound();
    Type("fg\r");
    EXPECT_TRUE(Shows(kTitle));
    Press("b F10");
    ExpectCleanEnd();
    EXPECT_TRUE(Shows("Получено: ab"));
}

TEST_F(InTerminal, WorksInPoorAndUnknownTerminals) {
    for (const std::string type : {"xterm", "vt220", "no-such-terminal"}) {
        Start("TERM=" + type + ' ');
        Type(type + "\033[21~");
        ExpectCleanEnd();
        EXPECT_TRUE(Shows("Получено: " + type));
        // Clears what the last run left, or the next Start() could find an old title and type too
        // early.
        Type("printf '\\033[2J\\033[H'\r");
        ASSERT_TRUE(Eventually([&] { return Screen().starts_with("ready:"); }));
    }
}

TEST_F(InTerminal, PrintsTextAndAGraphAsOneJob) {
    Start();
    Press("F2 F5");
    EXPECT_TRUE(Shows("v2k-print-001.pdf"));
    Press("F10");
    ExpectCleanEnd();
    EXPECT_TRUE(Shows("Напечатано в файл " + (directory_ / "v2k-print-001.pdf").string()));
    EXPECT_THAT(OutputOf("pdfinfo " + Quoted(directory_ / "v2k-print-001.pdf")),
                testing::ContainsRegex("Pages: +1\n.*\\(A4\\)"));
}

TEST_F(InTerminal, HangingUpEndsEveryProgram) {
    // A hang-up brings a SIGCONT, which can cancel the stop that the leak check waits for.
    Start("LSAN_OPTIONS=detect_leaks=0 ");
    Press("F6 a");
    // A letter echoed at the start of a row shows that the program started by F6 has the keyboard.
    ASSERT_TRUE(Shows("\na"));
    Tmux("kill-server");
    EXPECT_TRUE(Eventually([&] { return ProcessesIn(shell_).empty(); }));
}

TEST_F(InTerminal, CtrlCEndsEveryProgram) {
    Start();
    Press("F6 a");
    ASSERT_TRUE(Shows("\na"));
    Press("C-c");
    ExpectCleanEnd();
}

TEST_F(InTerminal, EndsAStoppedConsoleAndGivesTheTerminalBack) {
    Start();
    Press("F6 F2");
    ASSERT_TRUE(Shows("h(t)"));
    // A stopped process runs no code until it is continued, so it cannot restore the terminal
    // while it stays stopped.
    kill(ProcessesIn(shell_, "v2k-console").at(0), SIGSTOP);
    kill(ProcessesIn(shell_, "console_demo").at(0), SIGTERM);
    ExpectCleanEnd();
    // Its own last resort, an alarm, would have ended it with 142.
    Type("echo status=$?\r");
    // 128 plus 15, the number of SIGTERM.
    EXPECT_TRUE(Shows("status=143"));
}

TEST_F(InTerminal, IsUsableAfterEitherSideIsKilled) {
    for (const char* victim : {"console_demo", "v2k-console"}) {
        // SIGKILL cannot be caught, so the side that is left has to put the terminal right.
        for (const int signal : {SIGTERM, SIGKILL}) {
            // The inner brackets make a string first; victim + ' ' would move the pointer by 32.
            SCOPED_TRACE(victim + (' ' + std::to_string(signal)));
            Start();
            Press("F6 F2");
            ASSERT_TRUE(Shows("h(t)"));
            kill(ProcessesIn(shell_, victim).at(0), signal);
            ExpectCleanEnd();
        }
    }
}

}  // namespace
}  // namespace v2k::test
