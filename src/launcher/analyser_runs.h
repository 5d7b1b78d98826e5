// Runs of the analyser on the prepared schemes in the current directory.
#pragma once

#include <functional>
#include <memory>

#include "launcher/run_program.h"
#include "platform/screen_context.h"
#include "protocol/result_names.h"

namespace v2k::launcher {

inline constexpr int kSchemeCount = 6;

/// Opens a scheme, numbered from 1, for the user to work with.
void RunAnalyserDialog(int scheme);

/// The first run of a pass, whichever it is, started ahead of its turn.
std::unique_ptr<PreparedRun> PrepareAutomaticPass();

/// Works the analyser by queued keys, over the one-mass schemes and the given elastic ones. The
/// link files must already make `input` the only active one. `first` is the first run where it
/// was started ahead, or null. `following` starts what comes next ahead of its turn, while the
/// last run works.
void RunAutomaticPass(ScreenContext& screen, protocol::Mechanics elastic,
                      protocol::DriveInput input, std::unique_ptr<PreparedRun> first,
                      const std::function<void()>& following);

}  // namespace v2k::launcher
