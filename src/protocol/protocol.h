// How the launcher and the synthesis program talk: a start mode one way, an exit code the other,
// and the drive's data in a file of the work directory.
#pragma once

#include <string_view>

namespace v2k::protocol {

inline constexpr std::string_view kWorkDataFile = "norma.v2k";

/// The synthesis program's second argument.
enum class SynthesisStartMode : char {
    FirstStart = 'h',
    MainMenu = '0',
    TransferFunctionMenu = 'd',
    /// Both write the inputs of the reference pass and end at once.
    TwoMassReference = 'a',
    FeedbackReference = 'b',
};

// The synthesis program's exit codes.

inline constexpr int kExitQuit = 0;
inline constexpr int kExitAbort = 1;
inline constexpr int kExitUsage = 2;
/// Plus the number, from 1 to 6, of the scheme to open in the analyser; alone, it opens nothing.
inline constexpr int kExitScheme = 10;
inline constexpr int kExitLoopCheck = 17;
/// Plus the number of the result to open in the dynamics program: see ResultName.
inline constexpr int kExitResult = 20;
inline constexpr int kExitFeedbackLoadPass = 86;
inline constexpr int kExitFeedbackReferencePass = 87;
inline constexpr int kExitTwoMassLoadPass = 88;
inline constexpr int kExitTwoMassReferencePass = 89;
/// Between two passes of the automatic mode, the data file could not be read. The launcher takes it
/// for no command, and starts the synthesis program in its main menu.
inline constexpr int kExitUnreadableData = 100;

}  // namespace v2k::protocol
