// A window with items and buttons, of which the user chooses one by keys or mouse.
#pragma once

#include "toolkit/dialog_items.h"
#include "toolkit/text_window.h"

namespace v2k {

/// What running a dialog gives when the user leaves it with Esc.
inline constexpr int kCancelled = 0;

class DialogWindow : public TextWindow {
public:
    DialogWindow(ScreenContext& screen, const WindowDef& def, TextView title = {});

    /// Writes a text with Item and Button marks, which are numbered on from the count of items so
    /// far. Returns the rest of the text from the first control byte that means nothing here.
    TextView WriteDialogText(TextView text);
    /// Both write the text at the cursor.
    void AddDialogItem(int number, TextView text, ItemHandler handler = {});
    void AddButton(int number, TextView text);
    /// The next item of a text is numbered count + 1.
    void SetItemCounter(int count) { itemCounter_ = count; }

    /// Returns the number of the chosen item. Starts on the first item numbered `initial`, or on
    /// the last item when there is none such; with 0, on the item that is current.
    int RunDialog(int initial);

    // For item handlers.

    /// The next event, with the mouse on an item told as such.
    virtual InputEvent ReadItemEvent();
    InputEvent MouseItemEvent(const InputEvent& event) const;
    const DialogItem& CurrentItem() const { return items_[current_]; }
    int CurrentIndex() const { return current_; }
    int ItemCount() const { return items_.Count(); }
    void ItemRight() { MoveAndAim(items_.Next(current_)); }
    void ItemLeft() { MoveAndAim(items_.Previous(current_)); }

protected:
    DialogItems& Items() { return items_; }
    const DialogItems& Items() const { return items_; }
    Point FromScreen(Point cell) const { return cell - ToScreen({0, 0}); }
    /// Places the item at the cursor and writes its text; returns its index.
    int AddItem(DialogItem item, TextView text);
    void MoveAndAim(int index);
    void MoveTo(int index);
    void PaintCurrentItem(Attribute colors) const;
    /// The output window is the interior and one column more, so that a full row does not wrap.
    void OpenTextArea() const;

private:
    void WriteMarkedItem(TextView& text);
    void DrawButtonShadow(Rect button, bool visible) const;
    InputEvent HandleButtonItem(const InputEvent& arrival);
    void StartOn(int initial);
    std::optional<int> ActOn(const InputEvent& event);
    std::optional<int> ActOnKey(Key pressed);

    DialogItems items_;
    int itemCounter_ = 0;
    int current_ = 0;
    /// The column that Up and Down aim at.
    int aim_ = 0;
    /// The column that kNextRow returns to.
    int leftColumn_ = 1;
};

}  // namespace v2k
