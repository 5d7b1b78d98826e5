#include "slideshow/player.h"

#include <algorithm>
#include <utility>

#include "toolkit/graphics_mode.h"
#include "toolkit/screen_stacks.h"
#include "toolkit/wait_key.h"

namespace v2k::slideshow {
namespace {

static_assert(kPageBytes == kColumns * kRows);

/// The speed is the ticks in a unit of duration: the larger, the slower the show.
constexpr int kStartSpeed = 30;
constexpr int kSlowestSpeed = 200;

void Show(ScreenContext& screen, const TextSlide& slide) {
    LeaveGraphicsMode(screen);
    for (int cell = 0; cell < kColumns * kRows; ++cell) {
        PutCell(screen, {cell % kColumns + 1, cell / kColumns + 1},
                {slide.characters[cell], static_cast<Attribute>(slide.attributes[cell])});
    }
}

void Show(ScreenContext& screen, const PictureSlide& slide) {
    EnterGraphicsMode(screen, VideoMode::Vga640x480);
    for (int strip = 0; strip < kStripsPerPicture; ++strip) {
        PutImage(screen, {0, strip * kStripSize.height}, slide.strips[strip]);
    }
}

enum class Step { Forward, Back, Quit };

/// Decides when a frame is left, and for which.
class Pace {
public:
    explicit Pace(ScreenContext& screen) : screen_(screen) {}

    Step Await(Instant start, int duration, bool isFirstLine) {
        do {
            const auto code =
                std::exchange(hold_, false) ? WaitKey(screen_) : PollCode(End(start, duration));
            if (const auto step = ActOn(code, isFirstLine)) return *step;
        } while (Now(screen_) < End(start, duration));
        return Step::Forward;
    }

private:
    /// Never at once, or a show without durations would keep the processor busy.
    Instant End(Instant start, int duration) const {
        return start + std::max(duration * speed_, 1) * kTick;
    }

    std::uint8_t PollCode(Instant deadline) {
        const auto event = PollEvent(screen_, deadline);
        return event && event->kind == EventKind::Key ? event->key.Code() : kNoKey;
    }

    /// By the code alone, so the letters Q, I, H and P act as PgDn, PgUp, Up and Down.
    std::optional<Step> ActOn(std::uint8_t code, bool isFirstLine) {
        while (code == key::Space.Code() || (code == key::PgUp.Code() && isFirstLine)) {
            code = WaitKey(screen_);
        }
        switch (code) {
            case key::Esc.Code(): return Step::Quit;
            case key::Enter.Code(): return Step::Forward;
            case key::PgDn.Code(): hold_ = true; return Step::Forward;
            case key::PgUp.Code(): hold_ = true; return Step::Back;
            case key::Up.Code(): speed_ = std::max(speed_ - 1, 0); break;
            case key::Down.Code(): speed_ = std::min(speed_ + 1, kSlowestSpeed); break;
            default: break;
        }
        return std::nullopt;
    }

    ScreenContext& screen_;
    int speed_ = kStartSpeed;
    /// The next frame stays until a key.
    bool hold_ = false;
};

}  // namespace

std::optional<Failure> PlayScript(ScreenContext& screen, const Path& script) {
    const PushedCursorShape cursor(screen, CursorShape::Hidden);
    Pace pace(screen);
    while (true) {
        // Read for every pass, so that a running show can be edited.
        const auto lines = ReadScript(script);
        if (!lines) return lines.Error();
        for (int index = 0; index < std::ssize(*lines);) {
            const Instant start = Now(screen);
            const SlideScriptLine& line = (*lines)[index];
            const auto slide = ReadSlide(script, line);
            if (!slide) return slide.Error();
            std::visit([&screen](const auto& frame) { Show(screen, frame); }, *slide);
            const Step step = pace.Await(start, line.duration, index == 0);
            if (step == Step::Quit) return std::nullopt;
            index += step == Step::Forward ? 1 : -1;
        }
    }
}

}  // namespace v2k::slideshow
