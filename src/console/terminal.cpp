#include "console/terminal.h"

#include <curses.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdlib>
#include <utility>

namespace v2k::console {
namespace {

constexpr const char* kMouseOff = "\033[?1003l\033[?1002l\033[?1000l\033[?1006l";
constexpr const char* kMouseOn = "\033[?1006h\033[?1000h\033[?1002h";
constexpr const char* kHoveringOn = "\033[?1003h";
constexpr const char* kHoveringOff = "\033[?1003l";
constexpr const char* kUsualCursor = "\033[0 q";
constexpr const char* kBlockCursor = "\033[1 q";
constexpr const char* kUnderlineCursor = "\033[3 q";

/// Of the 256 colours, the nearest to ours among those that no colour scheme redefines.
constexpr std::array<int, 16> kFixedColors = {16,  19, 34, 37, 124, 127, 130, 248,
                                              240, 63, 83, 87, 203, 207, 227, 231};
constexpr std::array<int, 8> kBasicColors = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                                             COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

struct Look {
    attr_t attributes = A_NORMAL;
    int pair = 0;
};

/// With eight colours, bold stands for a bright foreground, and no background is bright.
Look BasicLook(Color fore, Color back) {
    const int paper = kBasicColors[back % kBasicColors.size()];
    int ink = kBasicColors[fore % kBasicColors.size()];
    if (ink == paper && fore < back) ink = paper == COLOR_BLACK ? COLOR_WHITE : COLOR_BLACK;
    return {fore >= kDarkGray ? A_BOLD : A_NORMAL, alloc_pair(ink, paper)};
}

Look LookOf(Attribute colors) {
    const Color fore = ForeOf(colors);
    const Color back = BackOf(colors);
    if (COLORS == 256) return {A_NORMAL, alloc_pair(kFixedColors[fore], kFixedColors[back])};
    if (has_colors()) return BasicLook(fore, back);
    return {back > fore ? A_REVERSE : A_NORMAL};
}

void PutTile(Point at, const Tile& tile) {
    const Look look = LookOf(tile.colors);
    const std::array<wchar_t, 2> text = {static_cast<wchar_t>(tile.character)};
    cchar_t character;
    setcchar(&character, text.data(), look.attributes, static_cast<short>(look.pair), nullptr);
    mvadd_wchnstr(at.y, at.x, &character, 1);
}

bool HasCursorShapes() { return tigetstr("Ss") != nullptr; }

/// Every key arrives at once and unchanged, except Ctrl-C and Ctrl-\, which end the run.
termios RawModes(termios modes) {
    modes.c_iflag &= ~(ICRNL | INLCR | IGNCR | ISTRIP | IXON);
    modes.c_lflag &= ~(ICANON | ECHO | IEXTEN);
    modes.c_lflag |= ISIG | NOFLSH;
    modes.c_cc[VMIN] = 1;
    modes.c_cc[VTIME] = 0;
    modes.c_cc[VSUSP] = _POSIX_VDISABLE;
    return modes;
}

}  // namespace

std::unique_ptr<Terminal> Terminal::Open() {
    std::FILE* const output = isatty(STDOUT_FILENO) != 0 ? stdout : stderr;
    const char* const type = std::getenv("TERM");
    if (isatty(STDIN_FILENO) == 0 || isatty(fileno(output)) == 0) return nullptr;
    if (type != nullptr && std::string_view(type) == "dumb") return nullptr;
    if (std::setlocale(LC_CTYPE, "C.UTF-8") == nullptr) std::setlocale(LC_CTYPE, "");
    SCREEN* curses = newterm(type, output, stdin);
    // A terminal too new for this system's database is a relative of xterm.
    if (curses == nullptr) curses = newterm("xterm-256color", output, stdin);
    if (curses == nullptr) return nullptr;
    // The handler that ncurses has installed knows nothing of the mouse.
    std::signal(SIGTSTP, SIG_DFL);
    start_color();
    typeahead(-1);
    return std::make_unique<Terminal>(curses, output);
}

Terminal::~Terminal() {
    // If the first program was killed, the shell is in the foreground again by now.
    std::signal(SIGTTOU, SIG_IGN);
    if (taken_) tcflush(STDIN_FILENO, TCIFLUSH);
    GiveBack();
    delscreen(curses_);
}

std::string Terminal::Take() {
    doupdate();
    tcgetattr(STDIN_FILENO, &ownModes_);
    ownModes_ = RawModes(ownModes_);
    tcsetattr(STDIN_FILENO, TCSANOW, &ownModes_);
    taken_ = true;
    hovering_.reset();
    cursorShape_.reset();
    int waiting = 0;
    ioctl(STDIN_FILENO, FIONREAD, &waiting);
    std::string typed = waiting > 0 ? Read().value_or("") : "";
    // Until now the terminal has turned Enter into the line feed that means Ctrl-Enter.
    std::ranges::replace(typed, '\n', '\r');
    return typed;
}

void Terminal::GiveBack() {
    if (isendwin()) return;
    Send(kMouseOff);
    if (HasCursorShapes()) Send(kUsualCursor);
    // Modes that the shell has set since then must stay.
    termios modes{};
    tcgetattr(STDIN_FILENO, &modes);
    if (std::exchange(taken_, false) && modes.c_cc[VSUSP] != _POSIX_VDISABLE) def_shell_mode();
    endwin();
}

std::optional<std::string> Terminal::Read() {
    std::array<char, 4096> buffer{};
    const ssize_t size = read(STDIN_FILENO, buffer.data(), buffer.size());
    if (size > 0) return std::string(buffer.data(), size);
    if (size < 0 && (errno == EINTR || errno == EAGAIN)) return "";
    return std::nullopt;
}

Size Terminal::Measure() {
    if (winsize size{}; ioctl(fileno(output_), TIOCGWINSZ, &size) == 0 && size.ws_col > 0) {
        resize_term(size.ws_row, size.ws_col);
    }
    clearok(curscr, true);
    return {COLS, LINES};
}

void Terminal::RequestSize(Size size) {
    Send("\033[8;" + std::to_string(size.height) + ';' + std::to_string(size.width) + 't');
}

void Terminal::Paint(const Tiles& tiles) {
    ForEachPoint(tiles.Area(), [&](Point at) { PutTile(at, tiles[at]); });
    move(tiles.cursor.y, tiles.cursor.x);
    SetCursorShape(tiles.cursorShape);
    refresh();
}

void Terminal::SetCursorShape(CursorShape shape) {
    if (std::exchange(cursorShape_, shape) == shape) return;
    const bool block = shape == CursorShape::Block;
    if (shape == CursorShape::Hidden) {
        curs_set(0);
    } else if (HasCursorShapes()) {
        curs_set(1);
        Send(block ? kBlockCursor : kUnderlineCursor);
    } else if (!block || curs_set(2) == ERR) {
        curs_set(1);
    }
}

void Terminal::ReportHovering(bool wanted) {
    if (std::exchange(hovering_, wanted) == wanted) return;
    // Switching one kind of report off switches off all.
    Send(wanted ? std::string(kMouseOn) + kHoveringOn : std::string(kHoveringOff) + kMouseOn);
}

void Terminal::Beep() { Send("\a"); }

void Terminal::Send(const std::string& sequence) {
    std::fputs(sequence.c_str(), output_);
    std::fflush(output_);
}

}  // namespace v2k::console
