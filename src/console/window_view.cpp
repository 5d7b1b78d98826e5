// The console in a window.
#include <SDL.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "console/view.h"
#include "console/window_keys.h"
#include "console/window_picture.h"
#include "console/x_server.h"

namespace v2k::console {
namespace {

/// The largest whole multiple of the widest screen that leaves room for a title bar, so that
/// every screen column becomes the same number of window columns.
Size FirstWindowSize() {
    SDL_Rect desktop = {};
    SDL_GetDisplayUsableBounds(0, &desktop);
    // A twentieth of the height is kept free: 1080 leaves 1026. If the bounds cannot be read they
    // stay zero, and the scale is 1.
    const int times = std::max(
        1, std::min(desktop.w / kLargestScreen.width, desktop.h * 19 / 20 / kLargestScreen.height));
    return {times * kLargestScreen.width, times * kLargestScreen.height};
}

std::uint8_t ButtonOf(const SDL_MouseButtonEvent& event) {
    switch (event.button) {
        case SDL_BUTTON_LEFT: return kLeftButton;
        case SDL_BUTTON_RIGHT: return kRightButton;
        case SDL_BUTTON_MIDDLE: return kMiddleButton;
        // Other buttons change no bit of the state that MouseOf keeps.
        default: return 0;
    }
}

// Keeps the bitmap last shown, which lets Show send only the changed rows and Wait repaint a
// spoiled window without a new frame.
class WindowView : public View {
public:
    explicit WindowView(SDL_Window* window) : window_(window) {}
    // The view owns the window and SDL itself; the window has to go before SDL quits.
    ~WindowView() override {
        SDL_DestroyWindow(window_);
        SDL_Quit();
    }

    void Show(const Frame& frame) override {
        FollowPointer(frame);
        mode_ = frame.mode;
        // Before the first frame the old bitmap is empty, which makes Paint draw everything.
        const Bitmap before = std::exchange(bitmap_, PaintFrame(frame));
        Paint(before);
    }

    void Beep() override { RingDisplayBell(window_); }

    Events Wait(int socket) override {
        Events events = {.socketReadable = AwaitDisplayOrSocket(window_, socket)};
        bool spoiled = false;
        // Empties the queue, so that many resize or expose events lead to one repaint.
        for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
            for (const Key key : keys_.KeysOf(event)) events.inputs.push_back({.key = key});
            if (const auto mouse = MouseOf(event)) events.inputs.push_back({.mouse = *mouse});
            events.closed |= event.type == SDL_QUIT;
            spoiled |= event.type == SDL_WINDOWEVENT &&
                       (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
                        event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED);
        }
        // Nothing can be repainted before the first Show. The empty bitmap differs in height,
        // which forces a full repaint.
        if (spoiled && !bitmap_.empty()) Paint({});
        return events;
    }

private:
    /// Brings to the window the rows that differ from those of the bitmap shown before.
    void Paint(const Bitmap& before) {
        // Fetched for each paint, because a resize makes the earlier surface invalid.
        SDL_Surface* const surface = SDL_GetWindowSurface(window_);
        if (surface == nullptr) throw std::runtime_error(SDL_GetError());
        const Rect area = PictureArea({surface->w, surface->h});
        // A picture that moved or changed its scale, or a mode of another height, leaves no row to
        // reuse. The borders are then cleared as well.
        const bool afresh = std::exchange(area_, area) != area || before.size() != bitmap_.size();
        SDL_Rect changed = afresh ? surface->clip_rect : SDL_Rect{};
        if (afresh) SDL_FillRect(surface, nullptr, 0);
        Scaler scaler(bitmap_, {area.width, area.height});
        for (int y = 0; y < area.height; ++y) {
            // Afresh must be tested first: the old bitmap may have fewer rows than the comparison
            // would read.
            if (!afresh && scaler.RowIsSameIn(before, y)) continue;
            const SDL_Rect row = {area.x, area.y + y, area.width, 1};
            PutRow(*surface, {row.x, row.y}, scaler.Row(y));
            // Grows one rectangle around all changed rows: if only rows 10 and 90 differ, 10 to 90
            // are sent.
            SDL_UnionRect(&changed, &row, &changed);
        }
        if (changed.h > 0) SDL_UpdateWindowSurfaceRects(window_, &changed, 1);
    }

    static void PutRow(SDL_Surface& surface, Point at, std::span<const Rgb> row) {
        // Steps by the pitch, since surface rows may be padded, and converts to whatever pixel
        // format the window has.
        char* const target = static_cast<char*>(surface.pixels) + at.y * surface.pitch +
                             at.x * surface.format->BytesPerPixel;
        SDL_ConvertPixels(row.size(), 1, SDL_PIXELFORMAT_RGB888, row.data(), row.size_bytes(),
                          surface.format->format, target, surface.pitch);
    }

    /// On a graph the drawn pointer is the only one, and the desktop's goes where it is moved.
    void FollowPointer(const Frame& frame) {
        // Asked before the next call changes it: a hidden desktop pointer means that the last
        // frame drew its own.
        const bool wasDrawn = SDL_ShowCursor(SDL_QUERY) == SDL_DISABLE;
        const bool moved = std::exchange(pointerMoves_, frame.pointerMoves) != frame.pointerMoves;
        SDL_ShowCursor(frame.pointer ? SDL_DISABLE : SDL_ENABLE);
        // A frame that merely redraws the pointer leaves this alone, so that the mouse stays in
        // control. A frame without a pointer clears it.
        if (!frame.pointer || !wasDrawn || moved) placedPointer_ = frame.pointer;
        if (!frame.pointer || !wasDrawn || !moved || SDL_GetMouseFocus() != window_) return;
        const Size screen = ScreenSize(frame.mode);
        // The reverse of Scaler::Nearest, aiming at the middle of the screen pixel. With 640
        // columns over a width of 1280, x = 100 gives 201 * 1280 / 1280 = 201 from the picture's
        // edge, which maps back to 100.
        spot_ = {area_.x + (2 * frame.pointer->x + 1) * area_.width / (2 * screen.width),
                 area_.y + (2 * frame.pointer->y + 1) * area_.height / (2 * screen.height)};
        // The spot is stored first, so MouseOf recognises the motion event that the warp causes
        // and does not take it for the user's.
        SDL_WarpMouseInWindow(window_, spot_.x, spot_.y);
    }

    // Gives the full state after a button or motion event, and nothing for other events or a
    // motion to the spot already known.
    std::optional<MouseState> MouseOf(const SDL_Event& event) {
        if (event.type == SDL_MOUSEBUTTONDOWN) {
            buttons_ |= ButtonOf(event.button);
        } else if (event.type == SDL_MOUSEBUTTONUP) {
            buttons_ &= ~ButtonOf(event.button);
        } else if (event.type == SDL_MOUSEMOTION &&
                   Point{event.motion.x, event.motion.y} != spot_) {
            spot_ = {event.motion.x, event.motion.y};
            placedPointer_.reset();
        } else {
            return std::nullopt;
        }
        // The program's own position wins while it holds: the desktop's pointer may be elsewhere,
        // or rounding may lead back to another pixel.
        return MouseState{buttons_, placedPointer_.value_or(PixelUnder(spot_))};
    }

    Point PixelUnder(Point spot) const {
        const Size screen = ScreenSize(mode_);
        const auto along = [](int offset, int length, int pixels) {
            // Spots on the borders count as the nearest edge pixel.
            return std::clamp(Scaler::Nearest(offset, length, pixels), 0, pixels - 1);
        };
        return {along(spot.x - area_.x, area_.width, screen.width),
                along(spot.y - area_.y, area_.height, screen.height)};
    }

    SDL_Window* window_;
    VideoMode mode_ = VideoMode::Cells;
    WindowKeys keys_;
    Bitmap bitmap_;
    // Not empty, so that PixelUnder can divide by it before the first Paint.
    Rect area_ = {0, 0, 1, 1};
    std::uint8_t buttons_ = 0;
    /// Where the desktop's pointer is in the window.
    Point spot_;
    /// Where the program has put the pointer, until the mouse moves it on.
    std::optional<Point> placedPointer_;
    std::uint32_t pointerMoves_ = 0;
};

// Must run before SDL_Init, which chooses the video driver.
void SetHints() {
    // Any other driver would show nothing, take over the monitor, or have to be polled.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11", SDL_HINT_OVERRIDE);
    // Loading OpenGL would take longer than all the rest of the start.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // SDL would otherwise catch SIGINT and SIGTERM and turn them into quit events.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // The click that brings the window to the front also counts as a click in it.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // A sentinel left in SDL's queue could pass for a waiting event and keep AwaitDisplayOrSocket
    // from sleeping.
    SDL_SetHint(SDL_HINT_POLL_SENTINEL, "0");
}

}  // namespace

std::unique_ptr<View> OpenWindow() {
    SetHints();
    SDL_Window* window = nullptr;
    if (SDL_getenv("DISPLAY") != nullptr && SDL_Init(SDL_INIT_VIDEO) == 0) {
        const Size size = FirstWindowSize();
        window = SDL_CreateWindow("V2K", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                                  size.height, SDL_WINDOW_RESIZABLE);
    }
    if (window == nullptr) {
        // Also reached when SDL was not started or failed to start, which SDL_Quit allows.
        SDL_Quit();
        return nullptr;
    }
    // In a smaller window the scaler would have to leave out screen pixels.
    SDL_SetWindowMinimumSize(window, kLargestScreen.width, kLargestScreen.height);
    return std::make_unique<WindowView>(window);
}

}  // namespace v2k::console
