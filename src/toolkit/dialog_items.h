// The selectable items of a dialog, and how the keys move among them.
#pragma once

#include <functional>
#include <vector>

#include "toolkit/events.h"

namespace v2k {

/// Reads events while its item is current, and returns the one that the dialog is to act on. It is
/// told the event that the dialog acted on last: OnItem when the mouse has brought it here.
using ItemHandler = std::function<InputEvent(const InputEvent& arrival)>;

enum class ItemKind { Plain, CheckBox, Radio, Field, ListCell };

struct DialogItem {
    /// In the dialog's own coordinates.
    Point at;
    int width = 0;
    /// What the dialog returns when this item is chosen.
    int number = 0;
    ItemKind kind = ItemKind::Plain;
    /// The index of its field, choice or cell.
    int link = 0;
    bool enabled = true;
    /// How many items the dialog had before this one.
    int added = 0;
    /// None for an item that just waits for the next event.
    ItemHandler handler;

    Rect Cells() const { return {at.x, at.y, width, 1}; }
};

/// Moves take an item's index and give another's. They wrap around and skip disabled items, and
/// must start from an enabled one.
class DialogItems {
public:
    /// Keeps the reading order: by row, then by column. Returns the new item's index.
    int Insert(DialogItem item);
    void Append(DialogItem item);
    /// Next and Previous then follow the order in which the items were added, whatever their
    /// place on the screen; Up and Down still go by the rows.
    void WalkInOrderAdded() { walksInOrderAdded_ = true; }

    int Count() const { return static_cast<int>(items_.size()); }
    DialogItem& operator[](int index) { return items_.at(index); }
    const DialogItem& operator[](int index) const { return items_.at(index); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

    /// The first enabled item that passes the test.
    std::optional<int> Find(const std::function<bool(const DialogItem&)>& test) const;

    int Next(int from) const { return Walk(from, 1); }
    int Previous(int from) const { return Walk(from, -1); }
    /// Whether `to` comes after `from` without the walk starting over: on a later row or at a
    /// greater column, or for a walk in the order added, added later.
    bool IsOnward(int from, int to) const;
    /// The last enabled item in the reading order.
    int Last() const { return Step(0, -1); }
    /// In the neighbouring row, the last item that starts left of the column, or else the first.
    int Above(int from, int column) const;
    int Below(int from, int column) const;
    /// The nearest item of the same row in that direction (1 or -1).
    int Beside(int from, int direction) const;

private:
    int Walk(int from, int direction) const;
    /// In the reading order.
    int Step(int from, int direction) const;
    int LeaveRow(int from, int direction) const;
    int AimAt(int lastOfRow, int column) const;

    std::vector<DialogItem> items_;
    int addedCount_ = 0;
    bool walksInOrderAdded_ = false;
};

}  // namespace v2k
