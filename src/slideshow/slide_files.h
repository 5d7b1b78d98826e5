// The files of a show: the script (.pos) and, under the same name, its text pages (.sct), colour
// pages (.clr) and pictures (.grf). A data file is opened only when a frame needs it.
#pragma once

#include <variant>

#include "base/geometry.h"
#include "platform/files.h"
#include "slideshow/slide_script.h"

namespace v2k::slideshow {

/// One byte a cell, row by row.
inline constexpr std::size_t kPageBytes = 2000;

inline constexpr Size kStripSize = {640, 160};
inline constexpr int kStripsPerPicture = 3;
/// Two size words, four planes of pixels and two spare bytes.
inline constexpr std::size_t kStripBytes = 4 + kStripSize.width * kStripSize.height / 2 + 2;

struct TextSlide {
    Bytes characters;
    Bytes attributes;
};

struct PictureSlide {
    /// From the top, each an image of kStripSize.
    std::vector<Bytes> strips;
};

using Slide = std::variant<TextSlide, PictureSlide>;

/// Why the show cannot go on, in words for the user (UTF-8).
struct Failure {
    std::string message;
};

/// The first script of the directory, by name.
std::optional<Path> FindScript(const Path& directory);

/// A script that is read has at least one line.
Result<SlideScript, Failure> ReadScript(const Path& script);

Result<Slide, Failure> ReadSlide(const Path& script, const SlideScriptLine& line);

}  // namespace v2k::slideshow
