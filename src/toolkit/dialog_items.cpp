#include "toolkit/dialog_items.h"

#include <algorithm>

namespace v2k {

int DialogItems::Insert(DialogItem item) {
    const auto place = std::ranges::find_if(items_, [&](const DialogItem& other) {
        return std::pair(other.at.y, other.at.x) >= std::pair(item.at.y, item.at.x);
    });
    const auto index = static_cast<int>(place - items_.begin());
    items_.insert(place, std::move(item));
    return index;
}

std::optional<int> DialogItems::Find(const std::function<bool(const DialogItem&)>& test) const {
    for (int index = 0; index < Count(); ++index) {
        if (items_[index].enabled && test(items_[index])) return index;
    }
    return std::nullopt;
}

int DialogItems::Above(int from, int column) const {
    const int last = LeaveRow(from, -1);
    return last == from ? Previous(from) : AimAt(last, column);
}

int DialogItems::Below(int from, int column) const {
    const int first = LeaveRow(from, 1);
    return first == from ? Next(from) : AimAt(Previous(LeaveRow(first, 1)), column);
}

int DialogItems::Beside(int from, int direction) const {
    int index = Step(from, direction);
    while (items_[index].at.y != items_[from].at.y) index = Step(index, direction);
    return index;
}

int DialogItems::Step(int from, int direction) const {
    do {
        from = (from + direction + Count()) % Count();
    } while (!items_[from].enabled);
    return from;
}

/// Comes back to where it started when there is just one row.
int DialogItems::LeaveRow(int from, int direction) const {
    int index = Step(from, direction);
    while (index != from && items_[index].at.y == items_[from].at.y) index = Step(index, direction);
    return index;
}

int DialogItems::AimAt(int lastOfRow, int column) const {
    int index = lastOfRow;
    while (items_[index].at.x >= column && items_[Previous(index)].at.y == items_[index].at.y) {
        index = Previous(index);
    }
    return index;
}

}  // namespace v2k
