// What the analyser tells and asks its user. Every message first drops the keys that are queued:
// they were meant for screens that have not come, and would take the message away unread.
#pragma once

#include "platform/paths.h"
#include "platform/screen_context.h"

namespace v2k::analyser {

void ShowSignOn(ScreenContext& screen);

/// In a box.
void ShowFailure(ScreenContext& screen, TextView text);
/// On the top row of the screen, until a key is pressed.
void ShowTopRowFailure(ScreenContext& screen, TextView text);

/// StoredName, which tells the user when there is none.
std::optional<Text> StoredNameOrRefusal(ScreenContext& screen, const Path& file, const Path& home,
                                        std::size_t longest);

enum class Answer { Cancel, Yes, No };

/// A question of up to five short rows.
Answer AskYesOrNo(ScreenContext& screen, TextView question, Answer proposed = Answer::Yes);

}  // namespace v2k::analyser
