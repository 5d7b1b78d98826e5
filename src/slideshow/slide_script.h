// The script of a show: a text with one frame a line, in three fields of four columns.
#pragma once

#include <vector>

#include "base/text.h"

namespace v2k::slideshow {

inline constexpr int kLargestField = 255;

struct SlideScriptLine {
    /// Its place in the file, from 1.
    int number = 0;
    /// Zero for a picture.
    int colorPage = 0;
    /// The text page or the picture, from 1.
    int page = 0;
    /// Times the speed, in ticks.
    int duration = 0;

    bool IsPicture() const { return colorPage == 0; }
    bool FieldsInRange() const;

    friend bool operator==(const SlideScriptLine&, const SlideScriptLine&) = default;
};

using SlideScript = std::vector<SlideScriptLine>;

/// A field that is not a right-aligned whole number is 0. Blank lines are left out.
SlideScript ParseScript(TextView text);

}  // namespace v2k::slideshow
