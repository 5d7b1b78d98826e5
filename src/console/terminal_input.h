// The bytes that a terminal sends, as keys and mouse reports. All common dialects are understood at
// once, since TERM often names another terminal than the one at the far end.
#pragma once

#include <string>
#include <vector>

#include "platform/input.h"

namespace v2k::console {

class TerminalDecoder {
public:
    /// Mouse positions are in the terminal's cells, from 0. An unfinished sequence is kept.
    std::vector<Input> Decode(std::string_view bytes);
    /// How long the rest of an unfinished sequence is worth waiting for; empty without one.
    std::optional<std::chrono::milliseconds> Patience() const;
    /// The rest has not come: an escape byte was the Esc key.
    std::vector<Input> GiveUp();

private:
    std::optional<Input> InputOf(std::string_view token);
    std::optional<Input> MouseReport(int code, Point cell, bool released);

    std::string pending_;
    std::uint8_t buttons_ = 0;
};

}  // namespace v2k::console
