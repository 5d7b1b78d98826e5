// The one console of a run, as it lies in the memory that the programs share with whoever shows it.
// Only one program runs at a time, so each field has one writer and there is no lock that a killed
// process could leave shut. A picture read while it is drawn may be torn; the program rings again
// when it is complete.
#pragma once

#include <array>
#include <atomic>

#include "base/text.h"
#include "platform/display.h"
#include "platform/input_event.h"

namespace v2k {

/// Shared between processes, which only a lock-free atomic can be.
template <typename T>
requires std::atomic<T>::is_always_lock_free using SharedAtomic = std::atomic<T>;

/// A queue between one writer and one reader.
template <typename Item, std::size_t kCapacity>
class Ring {
public:
    std::size_t Size() const { return pushed_ - popped_; }
    bool Empty() const { return Size() == 0; }
    bool Full() const { return Size() == kCapacity; }
    /// Counted from the oldest.
    const Item& operator[](std::size_t i) const { return items_[(popped_ + i) % kCapacity]; }

    /// False, and nothing added, when the ring is full.
    [[nodiscard]] bool Push(const Item& item) {
        if (Full()) return false;
        items_[pushed_ % kCapacity] = item;
        ++pushed_;
        return true;
    }
    void Pop() { ++popped_; }

private:
    std::array<Item, kCapacity> items_{};
    SharedAtomic<std::uint64_t> pushed_ = 0;
    SharedAtomic<std::uint64_t> popped_ = 0;
};

/// A text drawn on a graph, kept so that a terminal can show it as characters.
struct GraphLabel {
    Point position;
    Color color = kBlack;
    std::uint8_t length = 0;
    std::array<char, kColumns> characters{};

    TextView View() const { return TextOf(BytesView(characters.data(), length)); }
};

/// A pixel is its colour, plus this bit where it belongs to a label or to a cell's character.
inline constexpr std::uint8_t kTextPixel = 0x10;

enum class Sleep : std::uint8_t { Input, Pause };

/// "V2KC" in memory: the first word of every console.
inline constexpr std::uint32_t kConsoleMagic = 0x434B3256;
/// Changes with every change of the layout below, so that programs of two builds never share one.
inline constexpr std::uint32_t kConsoleLayout = 1;

struct ConsoleState {
    // What whoever attaches checks first, against the memory's real size.
    std::uint32_t magic = kConsoleMagic;
    std::uint32_t layout = kConsoleLayout;
    std::uint64_t size = sizeof(ConsoleState);

    // Written by the programs: the picture.
    VideoMode mode = VideoMode::Cells;
    /// In a graphics mode too, where they are drawn into the pixels as well.
    std::array<std::array<Cell, kColumns>, kRows> cells{};
    Point cursor = {1, 1};
    CursorShape cursorShape = CursorShape::Underline;
    bool junctionGlyphs = false;
    std::array<GraphLabel, 256> labels{};
    int labelCount = 0;
    std::uint32_t bells = 0;

    // Written by the programs: the mouse as they see it.
    MouseState mouse;
    bool pointerVisible = false;
    /// Counts the times that a program has moved the pointer itself.
    std::uint32_t pointerMoves = 0;

    // Written by the programs, for each other.
    SharedAtomic<int> firstProgram = 0;
    Ring<Key, 15> pushedKeys;
    /// UTF-8 lines that the first program prints when the console has gone.
    Ring<char, 4096> report;

    // Written by the console.
    Ring<Input, 1024> input;
    /// Grows with every input and every step of the manual clock.
    SharedAtomic<std::uint64_t> changes = 1;
    /// When set, time stands still between the steps that the console gives it.
    bool manualClock = false;
    SharedAtomic<Instant> manualTime{};

    // The handshake.
    /// The value of `changes` that a program had dealt with when it last fell asleep.
    SharedAtomic<std::uint64_t> sleepsAfter = 0;
    Sleep sleep = Sleep::Input;
    Instant wakesAt = kNever;
    /// A ring is on its way to the console, so another would add nothing.
    SharedAtomic<bool> rung = false;
    SharedAtomic<bool> ended = false;

    /// Not initialised: fresh shared memory is zero, and a run without graphs never touches it.
    std::array<std::array<std::uint8_t, kLargestScreen.width>, kLargestScreen.height> pixels;

    Instant Now() const {
        if (manualClock) return manualTime;
        return std::chrono::duration_cast<Instant>(
            std::chrono::steady_clock::now().time_since_epoch());
    }
};

}  // namespace v2k
