// What a program's screen holds of its own, beside the cells and pixels that it shares with the
// console: where text goes and in what colours, the pen of the graphics, the colours and saved
// cursor of the ANSI driver, the range of the mouse, and what the layers above keep of it. Each
// program's context has a fresh one, which RunMain hands to the program's main; the code that draws
// receives it from there.
#pragma once

#include <concepts>
#include <memory>
#include <optional>
#include <vector>

#include "platform/connection.h"
#include "platform/console_state.h"
#include "platform/display.h"

namespace v2k {

struct Pen {
    Color color = kWhite;
    LineStyle style = LineStyle::Solid;
    Thickness thickness = Thickness::Normal;

    /// How far the stroke reaches to each side of its middle.
    int Reach() const { return static_cast<int>(thickness) / 2; }
};

inline constexpr Attribute kPlainText = Colors(kLightGray, kBlack);

/// What a layer above the platform keeps of a program's screen, such as the open windows. It lives
/// and dies with the screen.
struct LayerState {
    LayerState() = default;
    LayerState(const LayerState&) = delete;
    LayerState& operator=(const LayerState&) = delete;
    virtual ~LayerState() = default;
};

struct ScreenContext {
    explicit ScreenContext(Connection& link) : console(&link.Link().State()), connection(&link) {}
    /// One per program: a copy would draw with settings that the program no longer has.
    ScreenContext(const ScreenContext&) = delete;
    ScreenContext& operator=(const ScreenContext&) = delete;

    /// The cells and pixels that this screen draws on, and the queue of its input.
    ConsoleState* console;
    /// Through which it sleeps until there is input, and wakes the console.
    Connection* connection;
    /// Where Write puts text, and in what colours.
    Rect outputWindow = kWholeScreen;
    Attribute textAttribute = kPlainText;
    Pen pen;
    /// What the escape sequences of WriteAnsi have set.
    Attribute ansiColors = kPlainText;
    Point ansiSavedCursor = {1, 1};
    /// Empty for the whole screen.
    std::optional<Rect> mouseRange;

    /// The layer's state, made on first use; the platform knows nothing of its type.
    template <std::derived_from<LayerState> State>
    State& Layer() {
        for (const auto& layer : layers_) {
            if (auto* state = dynamic_cast<State*>(layer.get())) return *state;
        }
        return static_cast<State&>(*layers_.emplace_back(std::make_unique<State>()));
    }

private:
    std::vector<std::unique_ptr<LayerState>> layers_;
};

}  // namespace v2k
