// How a program started ahead of its turn is given it: the descriptor that this variable names
// brings one byte when the turn has come, and takes back the exit code once the program has left
// the console.
#pragma once

namespace v2k {

inline constexpr const char* kTurnVariable = "V2K_TURN";

}  // namespace v2k
