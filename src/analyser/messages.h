// What the analyser tells and asks its user. Every message first drops the keys that are queued:
// they were meant for screens that have not come, and would take the message away unread.
#pragma once

#include "platform/paths.h"

namespace v2k::analyser {

void ShowSignOn();

/// In a box.
void ShowFailure(TextView text);
/// On the top row of the screen, until a key is pressed.
void ShowTopRowFailure(TextView text);

/// StoredName, which tells the user when there is none.
std::optional<Text> StoredNameOrRefusal(const Path& file, const Path& home, std::size_t longest);

enum class Answer { Cancel, Yes, No };

/// A question of up to five short rows.
Answer AskYesOrNo(TextView question, Answer proposed = Answer::Yes);

}  // namespace v2k::analyser
