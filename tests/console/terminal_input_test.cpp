/*
 * Feeds TerminalDecoder the bytes that terminals send and compares the keys and mouse states it
 * makes of them. Decode() may be given a sequence in pieces and keeps the unfinished part;
 * Patience() tells how long to wait for the rest, and GiveUp() settles what is still pending when
 * nothing comes. The tables of cases are therefore run with a cut at each byte.
 */
#include "console/terminal_input.h"

#include <gmock/gmock.h>

#include <random>

#include "base/text.h"

namespace v2k::console {
namespace {

using namespace key;
using namespace std::chrono_literals;

// An input without a key, such as a click, becomes an empty Key, so its place among the keys is
// checked too.
std::vector<Key> Keys(const std::vector<Input>& inputs) {
    std::vector<Key> keys;
    keys.reserve(inputs.size());
    for (const Input& input : inputs) keys.push_back(input.key.value_or(Key()));
    return keys;
}

TEST(TerminalDecoder, ReadsKeysHoweverTheyAreSplit) {
    // The number after the semicolon is 1 plus the modifier bits, Alt being 2: 5 is Ctrl alone and
    // acts as the plain key, while 3 and 4 hold Alt and give nothing.
    const std::vector<std::pair<std::string, std::vector<Key>>> cases = {
        {"aЯ№\x7F\r\n", {'a', U'Я'_cp, U'№'_cp, Backspace, Enter, CtrlEnter}},
        {"\033OP\033[11~\033[[A\033[21~", {F1, F1, F1, F10}},
        {"\033[1;5C\033[3;2~\033[13;5u\033[Z", {Right, Del, CtrlEnter, ShiftTab}},
        {"\033Op\033Oy\033On\033Om\033OM", {'0', '9', '.', '-', Enter}},
        // Alt with a key, as the window ignores it; but an Esc before a click is Esc.
        {"\033xa\033\033[A\033Я\033\rb\033\033[<0;3;4M", {'a', 'b', Esc, Key()}},
        {"\033[1;3A\033[3;4~\033[1;9Cc", {'c'}},
        {"€\xD0"
         "a\033[24~\033[?1;2cb",
         {'a', 'b'}},
    };
    for (const auto& [bytes, keys] : cases) {
        for (std::size_t cut = 0; cut < bytes.size(); ++cut) {
            TerminalDecoder decoder;
            std::vector<Input> inputs = decoder.Decode(bytes.substr(0, cut));
            for (const Input& input : decoder.Decode(bytes.substr(cut))) inputs.push_back(input);
            EXPECT_EQ(Keys(inputs), keys) << testing::PrintToString(bytes) << " cut at " << cut;
            EXPECT_FALSE(decoder.Patience());
        }
    }
}

// Alt+[ and Alt+Shift+O send what a sequence begins with. The key is ignored, as any key with Alt,
// and whatever follows acts: nothing of it may become Esc, which would close a form unsaved.
TEST(TerminalDecoder, IgnoresAltWithTheKeysThatBeginASequence) {
    const std::vector<std::pair<std::string, std::vector<Key>>> cases = {
        {"0.5\033[\033[B", {'0', '.', '5', Down}},
        {"\033O\033[B\033[\033OP\033O\033[21~", {Down, F1, F10}},
        {"\033[\033[<0;3;4M", {Key()}},
        {"\033[\r\033OЯ\033[\x7F\033O\t", {Enter, U'Я'_cp, Backspace, Tab}},
        // A byte that no report of its kind holds.
        {"\033[M\r\033[[\n", {'M', Enter, '[', CtrlEnter}},
        // Nothing more comes: no sequence ends there.
        {"\033[5", {'5'}},
        {"\033O", {}},
        {"\033[1;", {'1', ';'}},
    };
    for (const auto& [bytes, keys] : cases) {
        for (std::size_t cut = 0; cut < bytes.size(); ++cut) {
            TerminalDecoder decoder;
            std::vector<Input> inputs = decoder.Decode(bytes.substr(0, cut));
            for (const Input& input : decoder.Decode(bytes.substr(cut))) inputs.push_back(input);
            // With the rest never coming, the characters after the sequence's opening count as
            // typed: "\033[5" yields 5, and "\033O" nothing.
            for (const Input& input : decoder.GiveUp()) inputs.push_back(input);
            EXPECT_EQ(Keys(inputs), keys) << testing::PrintToString(bytes) << " cut at " << cut;
        }
    }
}

TEST(TerminalDecoder, WaitsBrieflyForEscAndLongerInsideASequence) {
    TerminalDecoder decoder;
    for (const char* whole : {"\033", "\033[", "\033O"}) {
        EXPECT_TRUE(decoder.Decode(whole).empty());
        // The hour stands in for no wait at all, which would mean that the decoder holds nothing
        // back, and fails the comparison.
        EXPECT_LT(decoder.Patience().value_or(1h), 20ms) << testing::PrintToString(whole);
        decoder.GiveUp();
    }
    decoder.Decode("\033");
    EXPECT_EQ(Keys(decoder.GiveUp()), std::vector{Esc});
    decoder.Decode("\033[1");
    // An empty optional is less than any duration, so this also demands that there be a wait.
    EXPECT_GT(decoder.Patience(), 100ms);
    decoder.Decode(";5A");
    EXPECT_FALSE(decoder.Patience());
}

TEST(TerminalDecoder, FollowsTheButtonsInBothKindsOfMouseReport) {
    // The left button counts 1, the right 2, the middle 4, and positions start from 0. 34 is 32
    // for motion plus 2, and leaves the buttons as they were; 64 is the wheel and gives no input.
    // In the older form '!' is 33 - 32 = 1, the middle button, and '+' is 43 - 33 = column 10.
    const std::string reports =
        "\033[<0;3;4M\033[<34;200;5M\033[<2;3;4M\033[<64;1;1M\033[<0;3;4m\033[<2;3;4m"
        "\033[M!+5\033[M#+5";
    std::vector<std::array<int, 3>> states;
    for (const Input& input : TerminalDecoder().Decode(reports)) {
        states.push_back({input.mouse.buttons, input.mouse.position.x, input.mouse.position.y});
    }
    const std::vector<std::array<int, 3>> expected = {{1, 2, 3}, {1, 199, 4}, {3, 2, 3},  {2, 2, 3},
                                                      {0, 2, 3}, {4, 10, 20}, {0, 10, 20}};
    EXPECT_EQ(states, expected);
}

TEST(TerminalDecoder, RecoversFromNoise) {
    // Escapes and brackets are doubled to come up more often; the fixed seed repeats the same
    // noise in each run.
    const std::string alphabet = "\033\033[[O<M;19~m\xD0\x90\r";
    std::mt19937 random(1);
    TerminalDecoder decoder;
    for (int round = 0; round < 5000; ++round) {
        for (int i = 0; i < 8; ++i)
            decoder.Decode(std::string{alphabet[random() % alphabet.size()]});
        decoder.GiveUp();
        ASSERT_EQ(Keys(decoder.Decode("\033[A")), std::vector{Up});
    }
}

}  // namespace
}  // namespace v2k::console
