// Drawings for tests, written as they look.
#pragma once

#include "analyser/scheme/picture_parser.h"

namespace v2k::analyser {

/// The picture's first line, which is empty, is not part of it.
inline SchemeGrid Drawn(std::string_view utf8) {
    return ParseSchemePicture(SplitLines(FromUtf8(utf8.substr(1)))).value();
}

}  // namespace v2k::analyser
