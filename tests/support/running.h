// The harness: a real program on a console of the test's own, whose clock stands still unless the
// test moves it. Every action returns when the program has dealt with it and waits again, or has
// ended; nothing ever sleeps. A program that does neither within a minute fails the test. A piece
// of screen code runs in a thread of the test's own process, on a program context of its own,
// unless it needs a process: to be started with arguments, a directory or an environment, to have
// its output or its printout read, its files limited, or a signal sent to it.
#pragma once

#include <sys/types.h>

#include <functional>
#include <map>
#include <thread>

#include "platform/console_port.h"
#include "platform/program.h"
#include "support/screenshot.h"
#include "support/temp_dir.h"

namespace v2k::test {

using namespace key;

/// Where the built programs lie.
Path BinDirectory();

struct Launch {
    Arguments arguments;
    /// A fresh one when empty.
    Path directory;
    /// V2K_PRINTER and TMP are set to places of the harness's own, unless they are named here.
    std::map<std::string, std::string> environment;
    /// Stop at a Pause() as at a wait, in place of skipping it.
    bool stopAtPauses = false;
    /// A piece of code runs as a program of its own, as a built program always does.
    bool ownProcess = false;
};

class Running {
public:
    /// A built program, by its name or by a full path.
    explicit Running(const Path& program, const Launch& launch = {});
    /// A piece of screen code, as the main function of a program of its own, on its screen.
    explicit Running(const std::function<int(ScreenContext& screen)>& body,
                     const Launch& launch = {});
    /// A piece of code that has no use for the screen, as the main function of a program.
    explicit Running(const std::function<int()>& body, const Launch& launch = {});
    /// Closes the console. A program that has crashed, or fails to end, fails the test.
    ~Running();

    void Press(Key key);
    void Press(const std::vector<Key>& keys);
    void Repeat(Key key, int times);
    /// UTF-8; a line feed is Enter.
    void Type(std::string_view text);
    /// All at once, with no waiting in between.
    void Paste(const std::vector<Key>& keys);

    /// The raw change, at a pixel; the clock stays.
    void Mouse(MouseState mouse);
    /// Presses the left button on a cell, long enough to count as held.
    void MouseDown(Point cell);
    void MouseDrag(Point cell);
    void MouseUp();
    /// Quick, and then long enough not to become a double click.
    void Click(Point cell);
    void Click(std::string_view text) { Click(Screen().Locate(text)); }
    void DoubleClick(Point cell);

    /// Moves the clock, waking the program at each of its deadlines on the way.
    void Advance(Duration duration);
    void Signal(int signal);
    /// Closes the console and waits for the end.
    void CloseConsole();
    /// From now on no file of the started process can grow past this size: its disk is full.
    void LimitFileSize(std::size_t bytes) const;

    Screenshot Screen() const { return Screenshot(State()); }
    const ConsoleState& State() const { return port_->State(); }
    Bytes Printed() const;
    /// The standard output and error so far.
    const std::string& Output() const;
    /// Empty while the program runs; 128 + n when signal n killed it.
    std::optional<int> ExitCode() const { return exitCode_; }
    pid_t Pid() const;

private:
    void Start(const Launch& launch, const std::function<void()>& become);
    void StartThread(const std::function<int(ScreenContext& screen)>& body, const Launch& launch);
    /// What a process of its own is needed for.
    void NeedProcess(const char* what) const;
    void PrepareChild(const Launch& launch) const;
    MouseState MouseAt(Point cell, std::uint8_t buttons) const;
    void Settle();
    void AwaitEnd();
    void AwaitNews();
    void Reap();

    TempDir scratch_;
    std::optional<ConsolePort> port_;
    pid_t pid_ = 0;
    /// Where the code runs in this process.
    bool inThread_ = false;
    std::thread thread_;
    int threadCode_ = 0;
    /// Closes when the program has gone.
    Descriptor outputPipe_;
    std::string output_;
    std::optional<int> exitCode_;
    MouseState mouse_;
    bool stopAtPauses_ = false;
    bool linked_ = true;
    bool signalled_ = false;
};

}  // namespace v2k::test
