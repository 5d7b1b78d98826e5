// Runs of the analyser on the prepared schemes in the current directory.
#pragma once

#include <functional>

#include "platform/screen_context.h"
#include "protocol/result_names.h"

namespace v2k::launcher {

inline constexpr int kSchemeCount = 6;

/// Opens a scheme, numbered from 1, for the user to work with.
void RunAnalyserDialog(int scheme);

/// Works the analyser by queued keys, over the one-mass schemes and the given elastic ones. The
/// link files must already make `input` the only active one. `following` starts what comes next
/// ahead of its turn, while the last run works.
void RunAutomaticPass(ScreenContext& screen, protocol::Mechanics elastic,
                      protocol::DriveInput input, const std::function<void()>& following);

}  // namespace v2k::launcher
