/*
 * Runs the menu as nested item rings: the bar is one, and an open box is another, run from within
 * the handler of the item that opened it. Their keys are read in MenuReadKey, which records a
 * choice in chosenCommand_; once that is set, each ring ends in turn. Otherwise the key that
 * closed a box travels back through RingKeyState, and the level above decides what it means.
 */
#include "kit/menu_bar.h"

#include <algorithm>

namespace v2k::kit {
namespace {

constexpr Rect kHelpLine = {1, kRows, kColumns - 1, 1};
/// No box reaches this column and row.
constexpr Point kBoxLimit = {77, 22};

// A node without children counts as a command, even if SubMenu made it.
bool IsSubMenu(const MenuNode& entry) { return !entry.children.empty(); }
bool IsEnter(Key pressed) { return pressed == key::Enter || pressed == key::CtrlEnter; }
bool IsSideways(Key pressed) { return pressed == key::Left || pressed == key::Right; }

int Widest(const std::vector<MenuNode>& entries, Text MenuNode::*text) {
    std::size_t widest = 0;
    for (const MenuNode& entry : entries) widest = std::max(widest, (entry.*text).size());
    return static_cast<int>(widest);
}

class KeptHelpLine {
public:
    explicit KeptHelpLine(ScreenContext& cells) : cells_(cells) {}
    KeptHelpLine(const KeptHelpLine&) = delete;
    KeptHelpLine& operator=(const KeptHelpLine&) = delete;
    ~KeptHelpLine() { RestoreScreenRect(cells_, saved_, kHelpLine.TopLeft()); }

private:
    ScreenContext& cells_;
    // Reads cells_, so it must stay declared after it.
    SavedRect saved_ = SaveScreenRect(cells_, kHelpLine);
};

}  // namespace

MenuNode MenuItem(TextView title, int command, TextView help, std::optional<Key> hotKey,
                  TextView keyLabel) {
    return {.title = Text(title),
            .help = Text(help),
            .keyLabel = Text(keyLabel),
            .command = command,
            .hotKey = hotKey};
}

MenuNode SubMenu(TextView title, TextView help, std::vector<MenuNode> children) {
    return {.title = ' ' + Text(title), .help = Text(help), .children = std::move(children)};
}

void ShowHelpLine(Screen& screen, TextView text) {
    const KeptPen kept(screen);
    screen.MoveCursor(kHelpLine.TopLeft());
    screen.PutString(FitToWidth(text, kHelpLine.width));
}

MenuBar::MenuBar(Screen& screen, Point at, std::vector<MenuNode> entries,
                 const std::function<void(int)>& onHotKey)
    : screen_(screen), at_(at), entries_(std::move(entries)) {
    // Only the children are searched, so a hot key on an entry of the bar itself is not
    // registered. The pointers collected here lead into entries_, which must not grow or shrink
    // afterwards.
    for (const MenuNode& entry : entries_) CollectHotKeys(entry.children);
    for (const MenuNode* entry : hotEntries_) {
        // Copies onHotKey, so the caller's function object need not outlive the constructor, but
        // what it refers to must.
        screen.RegisterHotKey(*entry->hotKey, [onHotKey, entry] { onHotKey(entry->command); });
    }
}

// The screen drops its newest hot keys, so whatever was registered after this bar must be gone by
// now.
MenuBar::~MenuBar() { screen_.UnregisterHotKeys(static_cast<int>(hotEntries_.size())); }

int MenuBar::RunMenuBar() {
    // Declared before the bar, so the help line is saved before anything is drawn and put back
    // after the bar has closed.
    const KeptHelpLine helpLine(screen_.Cells());
    ItemWindow bar(screen_, {at_.x, at_.y, kColumns - 2 * at_.x, 1}, std::nullopt);
    int number = 0;
    for (const MenuNode& entry : entries_) {
        bar.AddRingItem(IsSubMenu(entry) ? entry.title : entry.keyLabel + ' ' + entry.title,
                        ++number, [&](RingKeyState& state) { BarKeys(bar, state); });
    }
    // A choice left from the last run would end this one at its first key.
    chosenCommand_ = kNoCommand;
    currentItem_ = bar.RunItemRing(currentItem_).command;
    return chosenCommand_;
}

void MenuBar::CollectHotKeys(const std::vector<MenuNode>& entries) {
    for (const MenuNode& entry : entries) {
        CollectHotKeys(entry.children);
        if (entry.hotKey) hotEntries_.push_back(&entry);
    }
}

/// Choosing a command, by Enter or by its hot key, ends every ring up to the bar.
void MenuBar::MenuReadKey(const MenuNode& entry, RingKeyState& state) {
    ShowHelpLine(screen_, entry.help);
    // Read without dispatching, so that a hot key counts as a choice here instead of running its
    // procedure.
    state.key = screen_.GetKey();
    if (IsEnter(state.key) && !IsSubMenu(entry)) chosenCommand_ = entry.command;
    // Without a break the last match wins, just as the screen prefers the newest registration.
    for (const MenuNode* hot : hotEntries_) {
        if (hot->hotKey == state.key) chosenCommand_ = hot->command;
    }
    state.done = chosenCommand_ != kNoCommand;
}

void MenuBar::BarKeys(ItemWindow& bar, RingKeyState& state) {
    // Looked up afresh at each call, because the loop below moves the ring. Commands count from 1,
    // the entries from 0.
    const auto current = [&]() -> MenuNode& { return entries_[bar.CurrentItem().command - 1]; };
    MenuReadKey(current(), state);
    if (!IsSubMenu(current()) || !(IsEnter(state.key) || state.key == key::Down)) return;
    // Left and Right lead from box to box.
    while (IsSubMenu(current())) {
        OpenPullDown(bar.CurrentItem().position, current(), state);
        if (!IsSideways(state.key)) break;
        state.key == key::Left ? bar.RingItemPrevious() : bar.RingItemNext();
    }
    // The key has done its work in the box. Left in place, the Esc that closed a box would end the
    // bar too; a chosen command still ends it through done.
    state.key = {};
}

void MenuBar::PullDownKeys(const ItemWindow& box, MenuNode& entry, RingKeyState& state) {
    MenuReadKey(entry, state);
    if (IsSubMenu(entry) && IsEnter(state.key)) {
        OpenPullDown(box.CurrentItem().position, entry, state);
        // Esc closes just the inner box, and this one goes on.
        if (state.key == key::Esc) state.key = {};
    }
    // Set even when the key came from an inner box, so that Left or Right closes box after box
    // until BarKeys moves along the bar.
    if (IsSideways(state.key)) state.done = true;
}

/// Hands back the key that closed the box.
void MenuBar::OpenPullDown(Point item, MenuNode& submenu, RingKeyState& state) {
    const int nameWidth = Widest(submenu.children, &MenuNode::title);
    const int width = nameWidth + 1 + Widest(submenu.children, &MenuNode::keyLabel);
    const int height = static_cast<int>(submenu.children.size());
    // The frame's top lies right under the item. With titles up to 10 wide and labels up to 3, the
    // width is 14, so the box starts at column 77 - 14 = 63 at the latest.
    const WindowGeometry geometry = {std::min(item.x + 1, kBoxLimit.x - width),
                                     std::min(item.y + 2, kBoxLimit.y - height), width, height};
    ItemWindow box(screen_, geometry, Frame{kSingleLines, Colors(kLightGray, kBlue)});
    int number = 0;
    for (MenuNode& child : submenu.children) {
        // Padded to the full width, so that the highlight spans the box.
        box.AddRingItem(PadRight(PadRight(child.title, nameWidth + 1) + child.keyLabel, width),
                        ++number, [&](RingKeyState& keys) { PullDownKeys(box, child, keys); });
        box.WindowNewLine();
    }
    const RingResult result = box.RunItemRing(std::max(submenu.lastChild, 1));
    submenu.lastChild = result.command;
    // The box's ring has ended in any case; done now tells the outer ring whether it must end as
    // well.
    state = {.key = result.key, .done = chosenCommand_ != kNoCommand};
}

}  // namespace v2k::kit
