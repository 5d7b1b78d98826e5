#include "console/terminal_input.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <utility>

#include "console/typed_key.h"

namespace v2k::console {
namespace {

using namespace std::chrono_literals;

constexpr char kEscape = '\033';
constexpr std::string_view kMouseReport = "\033[<";
/// Followed by three bytes: the code, the column and the row, each plus 32.
constexpr std::string_view kOldMouseReport = "\033[M";
/// Followed by a letter: F1 to F5 of the Linux console.
constexpr std::string_view kLinuxFunctionKey = "\033[[";
constexpr std::size_t kUnfinished = std::string_view::npos;

struct Sequence {
    /// What follows the escape byte.
    std::string_view tail;
    Key key;
};

// clang-format off
constexpr auto kSequences = std::to_array<Sequence>({
    {"[A", key::Up}, {"[B", key::Down}, {"[C", key::Right}, {"[D", key::Left},
    {"OA", key::Up}, {"OB", key::Down}, {"OC", key::Right}, {"OD", key::Left},
    {"[H", key::Home}, {"OH", key::Home}, {"[1~", key::Home}, {"[7~", key::Home},
    {"[F", key::End}, {"OF", key::End}, {"[4~", key::End}, {"[8~", key::End},
    {"[2~", key::Ins}, {"[3~", key::Del}, {"[5~", key::PgUp}, {"[6~", key::PgDn},
    {"OP", key::F1}, {"OQ", key::F2}, {"OR", key::F3}, {"OS", key::F4},
    {"[[A", key::F1}, {"[[B", key::F2}, {"[[C", key::F3}, {"[[D", key::F4}, {"[[E", key::F5},
    {"[11~", key::F1}, {"[12~", key::F2}, {"[13~", key::F3}, {"[14~", key::F4}, {"[15~", key::F5},
    {"[17~", key::F6}, {"[18~", key::F7}, {"[19~", key::F8}, {"[20~", key::F9}, {"[21~", key::F10},
    {"[Z", key::ShiftTab}, {"[13;5u", key::CtrlEnter}, {"[27;5;13~", key::CtrlEnter},
    {"OM", key::Enter},
});
// clang-format on

std::size_t CharacterLength(std::string_view bytes) {
    std::string_view rest = bytes;
    const bool cut = TakeCharacter(rest) == kMalformedCharacter && rest.empty();
    return cut ? kUnfinished : bytes.size() - rest.size();
}

std::size_t TokenLength(std::string_view bytes);

/// "ESC [" and "ESC O" begin a sequence, and are also what a terminal sends for Alt+[ and
/// Alt+Shift+O.
constexpr std::size_t kIntroducerLength = 2;

bool IsIntroducer(std::string_view bytes) {
    return bytes.size() == kIntroducerLength && bytes[0] == kEscape &&
           (bytes[1] == '[' || bytes[1] == 'O');
}

/// A terminal sends a key with Alt as an escape byte before the key. A sequence or a mouse report
/// begins with one too, and after that byte it is the Esc key.
bool IsAltPrefix(std::string_view bytes) {
    const std::string_view rest = bytes.substr(1);
    if (rest.starts_with(kMouseReport) || rest.starts_with(kOldMouseReport)) return false;
    return rest[0] != '[' && rest[0] != 'O';
}

bool IsControl(char byte) { return static_cast<unsigned char>(byte) < ' '; }

/// A sequence of a fixed length, whose bytes after the introducer are no controls. One that holds
/// a control was a key with Alt, and what follows it.
std::size_t FixedLength(std::string_view bytes, std::size_t length) {
    const std::string_view body = bytes.substr(kIntroducerLength, length - kIntroducerLength);
    return std::ranges::any_of(body, IsControl) ? kIntroducerLength : length;
}

/// After the introducer come parameter bytes, intermediate bytes and a final byte. Any other byte
/// cannot stand in a sequence: the introducer was a key with Alt, and the byte is the next key.
std::size_t ControlSequenceLength(std::string_view bytes) {
    if (bytes.starts_with(kOldMouseReport)) return FixedLength(bytes, kOldMouseReport.size() + 3);
    if (bytes.starts_with(kLinuxFunctionKey)) {
        const std::size_t length = kLinuxFunctionKey.size() + 1;
        const bool final = bytes.size() < length || (bytes[3] >= '@' && bytes[3] <= '~');
        return final ? length : kIntroducerLength;
    }
    const auto within = [&](std::size_t at, char first, char last) {
        return at < bytes.size() && bytes[at] >= first && bytes[at] <= last;
    };
    std::size_t at = kIntroducerLength;
    while (within(at, '0', '?')) ++at;
    while (within(at, ' ', '/')) ++at;
    if (at == bytes.size()) return kUnfinished;
    return within(at, '@', '~') ? at + 1 : kIntroducerLength;
}

std::size_t SequenceLength(std::string_view bytes) {
    if (bytes.size() == 1) return kUnfinished;
    if (IsAltPrefix(bytes)) {
        const std::size_t key = TokenLength(bytes.substr(1));
        return key == kUnfinished ? kUnfinished : 1 + key;
    }
    if (bytes[1] != '[' && bytes[1] != 'O') return 1;
    return ControlSequenceLength(bytes);
}

/// The length of the character or sequence that the bytes begin with; it may exceed theirs.
std::size_t TokenLength(std::string_view bytes) {
    return bytes[0] == kEscape ? SequenceLength(bytes) : CharacterLength(bytes);
}

std::optional<Key> ListedKey(std::string_view tail) {
    const auto* const found = std::ranges::find(kSequences, tail, &Sequence::tail);
    return found != kSequences.end() ? std::optional(found->key) : std::nullopt;
}

/// Takes a number, and the separator after it, off the text.
int TakeNumber(std::string_view& text) {
    int number = 0;
    const char* const end = std::from_chars(text.data(), text.data() + text.size(), number).ptr;
    text.remove_prefix(std::min<std::size_t>(end - text.data() + 1, text.size()));
    return std::max(number, 0);
}

/// The modifiers of a sequence are one plus Shift 1, Alt 2, Ctrl 4 and Meta 8.
bool IsAltHeld(std::string_view modifiers) {
    constexpr int kAltOrMeta = 2 | 8;
    const int code = TakeNumber(modifiers);
    return code > 0 && ((code - 1) & kAltOrMeta) != 0;
}

std::optional<Key> KeyOfSequence(std::string_view tail) {
    if (const auto key = ListedKey(tail)) return key;
    // The keypad in its application mode: "Oj" to "Oy" are "*+,-./" and the digits.
    if (tail[0] == 'O' && tail[1] >= 'j' && tail[1] <= 'y') return Key(tail[1] - 'j' + '*');
    // With Shift or Ctrl held, "[A" becomes "[1;2A" and "[3~" becomes "[3;2~".
    // With Alt it is ignored, as in the window.
    const std::size_t modifier = tail.find(';');
    if (modifier == std::string_view::npos || IsAltHeld(tail.substr(modifier + 1))) {
        return std::nullopt;
    }
    return ListedKey(std::string(tail.back() == '~' ? tail.substr(0, modifier) : "O") +
                     tail.back());
}

}  // namespace

std::vector<Input> TerminalDecoder::Decode(std::string_view bytes) {
    pending_ += bytes;
    std::vector<Input> inputs;
    std::string_view rest = pending_;
    while (!rest.empty()) {
        const std::size_t length = TokenLength(rest);
        if (length > rest.size()) break;
        if (const auto input = InputOf(rest.substr(0, length))) inputs.push_back(*input);
        rest.remove_prefix(length);
    }
    pending_.erase(0, pending_.size() - rest.size());
    return inputs;
}

std::optional<std::chrono::milliseconds> TerminalDecoder::Patience() const {
    if (pending_.empty()) return std::nullopt;
    // A terminal sends a sequence whole: a lone escape byte is most likely the key, and one with
    // "[" or "O" that key with Alt. Anything longer was split on its way here.
    const bool whole = pending_ == std::string{kEscape} || IsIntroducer(pending_);
    return whole ? 10ms : 500ms;
}

std::vector<Input> TerminalDecoder::GiveUp() {
    const std::string bytes = std::exchange(pending_, {});
    if (bytes == std::string{kEscape}) return {{.key = key::Esc}};
    if (!bytes.starts_with("\033[") && !bytes.starts_with("\033O")) return {};
    // No sequence ends there: its introducer was a key with Alt, which is ignored, and the bytes
    // after it are the keys that followed.
    std::vector<Input> inputs = Decode(std::string_view(bytes).substr(kIntroducerLength));
    pending_.clear();
    return inputs;
}

std::optional<Input> TerminalDecoder::InputOf(std::string_view token) {
    if (token.starts_with(kMouseReport)) {
        std::string_view rest = token.substr(kMouseReport.size());
        const int code = TakeNumber(rest);
        const Point cell = {TakeNumber(rest) - 1, TakeNumber(rest) - 1};
        return MouseReport(code, cell, token.ends_with('m'));
    }
    if (token.starts_with(kOldMouseReport)) {
        const auto field = [&](int i) { return static_cast<std::uint8_t>(token[3 + i] - ' '); };
        return MouseReport(field(0), {field(1) - 1, field(2) - 1}, false);
    }
    // The window ignores a key with Alt, and a form must not take it for Esc.
    if (IsIntroducer(token)) return std::nullopt;
    if (token[0] == kEscape && token.size() > 1 && IsAltPrefix(token)) return std::nullopt;
    const bool isSequence = token[0] == kEscape && token.size() > 1;
    const auto key = isSequence ? KeyOfSequence(token.substr(1)) : TypedKey(TakeCharacter(token));
    return key ? std::optional(Input{.key = key}) : std::nullopt;
}

std::optional<Input> TerminalDecoder::MouseReport(int code, Point cell, bool released) {
    constexpr int kMotion = 32;
    constexpr int kWheel = 64;
    constexpr std::array<std::uint8_t, 4> kButtons = {kLeftButton, kMiddleButton, kRightButton, 0};
    if (code >= kWheel) return std::nullopt;
    const std::uint8_t button = kButtons[code % kButtons.size()];
    if (button == 0) {
        buttons_ = 0;
    } else if ((code & kMotion) == 0) {
        buttons_ = released ? buttons_ & ~button : buttons_ | button;
    }
    return Input{.mouse = {buttons_, cell}};
}

}  // namespace v2k::console
