/*
 * Parses a script's text into numbered frames, taking the fields by column and leaving the check
 * of their range to the caller.
 */
#include "slideshow/slide_script.h"

#include <algorithm>

#include "base/number_text.h"

namespace v2k::slideshow {
namespace {

constexpr std::size_t kFieldWidth = 4;
/// Ctrl-Z, with which some editors close a text file.
constexpr char kEndOfText = 0x1A;

int Field(TextView line, int index) {
    // Field 1 starts at column 5. On a shorter line the start is held at the line's end, which
    // gives an empty field and so 0.
    const std::size_t start = std::min(index * kFieldWidth, line.size());
    return ParseInteger(line.substr(start, kFieldWidth)).value_or(0);
}

}  // namespace

bool SlideScriptLine::FieldsInRange() const {
    const auto [least, most] = std::minmax({colorPage, page, duration});
    return least >= 0 && most <= kLargestField;
}

SlideScript ParseScript(TextView text) {
    SlideScript script;
    int number = 0;
    for (const Text& line : SplitLines(text.substr(0, text.find(kEndOfText)))) {
        // Counted before blank lines are dropped, so that messages name the line an editor shows.
        ++number;
        if (TrimLeft(line).empty()) continue;
        script.push_back({number, Field(line, 0), Field(line, 1), Field(line, 2)});
    }
    return script;
}

}  // namespace v2k::slideshow
