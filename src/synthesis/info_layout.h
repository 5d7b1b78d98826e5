// The shape of the information texts, for the window that shows them and the tool that makes them.
#pragma once

namespace v2k::synthesis {

inline constexpr int kInfoPages = 4;
inline constexpr int kInfoPageLines = 21;
inline constexpr int kInfoLineWidth = 77;

}  // namespace v2k::synthesis
