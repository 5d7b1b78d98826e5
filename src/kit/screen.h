// What the window kit needs of a text screen, and the key reading that all such screens share.
// Cells under a window are saved and restored by the platform, whichever screen wrote them.
#pragma once

#include <vector>

#include "kit/kit_style.h"
#include "platform/clock.h"
#include "platform/keys.h"
#include "platform/screen_context.h"

namespace v2k::kit {

class Screen {
public:
    /// Draws on the given program screen.
    Screen(KitStyle style, ScreenContext& cells) : style_(std::move(style)), cells_(cells) {}
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;
    virtual ~Screen() = default;

    const KitStyle& Style() const { return style_; }
    /// The program's screen, whose cells this one writes.
    ScreenContext& Cells() const { return cells_; }

    virtual Attribute CurrentColors() const = 0;
    virtual void SetColors(Attribute colors) = 0;
    virtual Point OutputPosition() const = 0;
    virtual void MoveCursor(Point to) = 0;
    /// In the current colours; the output position goes to the top left.
    virtual void Clear() = 0;
    /// In the current colours, advancing the output position.
    virtual void PutString(TextView text) = 0;
    /// Acts on the cells from the output position on, which stays. The current colours are those
    /// of the plain cells.
    virtual void HighlightCells(int count, bool on) = 0;

    /// Waits for a key, with the cursor at the output position.
    Key GetKey();
    /// Runs the procedures of hot keys until another key comes; after each, the colours and the
    /// output position are put back. No hot key acts while a procedure runs, so they never nest.
    Key GetKeyDispatched();
    /// The next key, left unread; empty when the deadline passes first.
    std::optional<Key> PeekKey(Instant deadline);

    /// Of two procedures for one key, the newer runs.
    void RegisterHotKey(Key key, std::function<void()> procedure);
    /// Drops the newest ones.
    void UnregisterHotKeys(int count);
    bool IsHotKey(Key key) const { return FindHotKey(key) != nullptr; }

private:
    struct HotKeyNode {
        Key key;
        std::function<void()> procedure;
    };

    const HotKeyNode* FindHotKey(Key key) const;

    KitStyle style_;
    ScreenContext& cells_;
    std::vector<HotKeyNode> hotKeys_;
    bool inHotKey_ = false;
};

/// Puts the colours and the output position back at the end of a scope.
class KeptPen {
public:
    explicit KeptPen(Screen& screen)
        : screen_(screen), colors_(screen.CurrentColors()), position_(screen.OutputPosition()) {}
    KeptPen(const KeptPen&) = delete;
    KeptPen& operator=(const KeptPen&) = delete;
    ~KeptPen() {
        screen_.SetColors(colors_);
        screen_.MoveCursor(position_);
    }

private:
    Screen& screen_;
    Attribute colors_;
    Point position_;
};

}  // namespace v2k::kit
