// A program's own life: its start and end, the signals that end it, and its last words.
#pragma once

#include <array>
#include <csignal>
#include <functional>
#include <string>
#include <vector>

namespace v2k {

/// UTF-8, without the program's own name.
using Arguments = std::vector<std::string>;

// Exit codes of the ends that no program chooses. The launcher takes none of them for a command.
inline constexpr int kExitNoConsole = 3;
inline constexpr int kExitOutOfMemory = 203;
inline constexpr int kExitInternalError = 255;

struct ScreenContext;

/// What `main` runs: the program, on the fresh screen that it draws on.
using ProgramMain = std::function<int(ScreenContext& screen, const Arguments& arguments)>;

/// The whole of `main`: runs the program on the console and gives its exit code. A closed console
/// or a signal unwinds the program from its next wait, so destructors always run. A signal ends
/// the whole run only in the first program; one that another started ends alone.
int RunMain(int argc, char** argv, const ProgramMain& program);

/// A line of UTF-8 for the standard output. It appears there when the console has gone.
void ReportLine(std::string_view line);

/// Takes in the lines that the programs which this one started have left to report.
void CollectReports();

/// The signals that end a program, and how long it then has to unwind before it is killed.
inline constexpr std::array kEndingSignals = {SIGHUP, SIGINT, SIGQUIT, SIGTERM};
inline constexpr unsigned kSecondsToUnwind = 10;

}  // namespace v2k
