/*
 * Makes repeatable bad input from seeds: damaged copies of sample files for a check function, and
 * random keys, mouse events and waits for a running program. The random choices of a case come
 * from one Dice built from its seed, so the seed that the trace prints is enough to make the same
 * input again. Both loops stop at the first failure.
 */
#include "support/fuzz.h"

#include <cstdlib>
#include <random>

namespace v2k::test {
namespace {

constexpr int kEventsPerStart = 400;

class Dice {
public:
    explicit Dice(int seed) : random_(seed) {}

    // The limit must not be 0, so OneOf needs a list that is not empty. The C++ standard fixes the
    // generator's sequence, and the remainder adds nothing that varies between libraries.
    int Below(std::size_t limit) { return static_cast<int>(random_() % limit); }
    auto OneOf(const auto& choices) { return choices[Below(std::size(choices))]; }

    Bytes Noise(std::size_t size) {
        Bytes bytes(size, '\0');
        for (char& byte : bytes) byte = static_cast<char>(Below(256));
        return bytes;
    }

private:
    std::mt19937 random_;
};

int Amount(const char* variable, int usual) {
    const char* const value = std::getenv(variable);
    // A variable that is set but does not begin with a number makes std::stoi throw.
    return value != nullptr ? std::stoi(value) : usual;
}

Bytes Damaged(Bytes bytes, Dice& dice) {
    // The place may be the very end, so a cut can leave the file whole and an insertion can
    // append.
    const int place = dice.Below(bytes.size() + 1);
    switch (dice.Below(6)) {
        case 0: return Bytes(bytes.substr(0, place));
        case 1: return std::move(bytes) + dice.Noise(1 + dice.Below(600));
        case 2: return dice.Noise(dice.Below(2 * bytes.size() + 1));
        case 3: return bytes.insert(place, dice.Noise(1 + dice.Below(4)));
        default: break;
    }
    // Two of the six outcomes come here. Half of the values to choose from are the bytes 0, 1 and
    // 255; the test for empty keeps Below from a limit of 0.
    for (int count = 1 + dice.Below(4); count > 0 && !bytes.empty(); --count) {
        bytes[dice.Below(bytes.size())] = dice.OneOf(dice.Noise(3) + Bytes{'\0', '\x01', '\xFF'});
    }
    return bytes;
}

Key RandomKey(Dice& dice) {
    static constexpr Key kCommon[] = {Enter, Enter, Enter, Esc, Up, Down, Down, Left, Right, Tab};
    static constexpr Key kRare[] = {Backspace, CtrlEnter, Space, ShiftTab, Home, End,
                                    PgUp,      PgDn,      Del,   F2,       F3,   F4,
                                    F5,        F6,        F7,    F8,       F10};
    // No slashes: with them a chooser could be led to files that are not the test's own.
    static constexpr TextView kTyped = "00112345679..--eE*?ABpqvyЯ"_cp;
    const int kind = dice.Below(10);
    return kind < 5 ? dice.OneOf(kCommon) : kind < 8 ? dice.OneOf(kRare) : Key(dice.OneOf(kTyped));
}

void ActAtRandom(Running& program, Dice& dice) {
    const Point cell = {1 + dice.Below(kColumns), 1 + dice.Below(kRows)};
    const Point pixel = {dice.Below(kLargestScreen.width), dice.Below(kLargestScreen.height)};
    // Outcomes 8 to 39 press a key, which makes four actions in five.
    switch (dice.Below(40)) {
        case 0:
        case 1:
        case 2: return program.Click(cell);
        case 3: return program.DoubleClick(cell);
        case 4: return program.MouseDown(cell);
        case 5: return program.Mouse({static_cast<std::uint8_t>(dice.Below(8)), pixel});
        case 6: return program.MouseUp();
        case 7: return program.Advance(dice.Below(20) * kTick);
        default: return program.Press(RandomKey(dice));
    }
}

/// Returns the count of events sent.
int RunOnce(const Monkey& monkey, int seed) {
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    // So deep that no walk up through a chooser leaves the test's directory.
    const TempDir dir;
    Path start;
    for (int level = 0; level < 24; ++level) start /= "deep";
    std::filesystem::create_directories(dir / start);
    for (const auto& [name, bytes] : monkey.files) dir.Put(start / name, bytes);

    Dice dice(seed);
    // Declared after dir and the trace, so it is destroyed before them: its console closes while
    // the directory still exists, and a crash reported then still carries the seed.
    Running program(monkey.program, {.arguments = monkey.arguments,
                                     .directory = dir / start,
                                     .environment = {{"TMP", dir / start}}});
    program.Press(dice.OneOf(monkey.openings));
    int events = 0;
    for (; events < kEventsPerStart && !program.ExitCode(); ++events) ActAtRandom(program, dice);
    return events;
}

}  // namespace

int RandomCases(int usual) { return Amount("V2K_FUZZ_CASES", usual); }

void ForDamagedCopies(const std::vector<Bytes>& samples,
                      const std::function<void(const Bytes&)>& check) {
    const int count = Amount("V2K_FUZZ_FILES", 2000);
    for (int seed = 0; seed < count && !testing::Test::HasFailure(); ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        Dice dice(seed);
        check(Damaged(dice.OneOf(samples), dice));
    }
}

void Unleash(const Monkey& monkey) {
    const int wanted = Amount("V2K_FUZZ_EVENTS", 10000);
    for (int seed = 0, events = 0; events < wanted && !testing::Test::HasFailure(); ++seed) {
        const int sent = RunOnce(monkey, seed);
        // Without this, a program that ends at once would leave events at 0 and the loop would
        // never finish.
        ASSERT_GT(sent, 0) << "the program ends before any random input";
        events += sent;
    }
}

}  // namespace v2k::test
