// The terminal as a device: its modes, and tiles painted on it through ncurses.
#pragma once

#include <termios.h>

#include <cstdio>
#include <memory>
#include <string>

#include "console/tiles.h"

struct screen;

namespace v2k::console {

class Terminal {
public:
    /// Null unless the standard input, and the output or the error output, are a usable terminal.
    static std::unique_ptr<Terminal> Open();

    Terminal(screen* curses, std::FILE* output) : curses_(curses), output_(output) {}
    Terminal(const Terminal&) = delete;
    Terminal& operator=(const Terminal&) = delete;
    ~Terminal();

    bool IsTaken() const { return taken_; }
    /// Takes the terminal from the shell, and gives what was typed meanwhile.
    std::string Take();
    /// Leaves the terminal as it was found.
    void GiveBack();

    /// Empty when the terminal has hung up.
    static std::optional<std::string> Read();
    /// The size that the terminal has now; the next Paint repaints all of it.
    Size Measure();
    /// Not every terminal obeys.
    void RequestSize(Size size);
    void Paint(const Tiles& tiles);
    /// Whether the mouse is reported while no button is down.
    void ReportHovering(bool wanted);
    void Beep();

private:
    void Send(const std::string& sequence);
    void SetCursorShape(CursorShape shape);

    screen* curses_;
    std::FILE* output_;
    bool taken_ = false;
    termios ownModes_{};
    std::optional<bool> hovering_;
    std::optional<CursorShape> cursorShape_;
};

}  // namespace v2k::console
