#include "toolkit/dialog_items.h"

#include <algorithm>

namespace v2k {

int DialogItems::Insert(DialogItem item) {
    const auto place = std::ranges::find_if(items_, [&](const DialogItem& other) {
        return std::pair(other.at.y, other.at.x) >= std::pair(item.at.y, item.at.x);
    });
    const auto index = static_cast<int>(place - items_.begin());
    item.added = addedCount_++;
    items_.insert(place, std::move(item));
    return index;
}

void DialogItems::Append(DialogItem item) {
    item.added = addedCount_++;
    items_.push_back(std::move(item));
}

std::optional<int> DialogItems::Find(const std::function<bool(const DialogItem&)>& test) const {
    for (int index = 0; index < Count(); ++index) {
        if (items_[index].enabled && test(items_[index])) return index;
    }
    return std::nullopt;
}

int DialogItems::Above(int from, int column) const {
    const int last = LeaveRow(from, -1);
    return last == from ? Step(from, -1) : AimAt(last, column);
}

int DialogItems::Below(int from, int column) const {
    const int first = LeaveRow(from, 1);
    return first == from ? Step(from, 1) : AimAt(Step(LeaveRow(first, 1), -1), column);
}

int DialogItems::Beside(int from, int direction) const {
    int index = Step(from, direction);
    while (items_[index].at.y != items_[from].at.y) index = Step(index, direction);
    return index;
}

bool DialogItems::IsOnward(int from, int to) const {
    const DialogItem& here = items_[from];
    const DialogItem& there = items_[to];
    if (walksInOrderAdded_) return there.added > here.added;
    return there.at.y > here.at.y || there.at.x > here.at.x;
}

int DialogItems::Walk(int from, int direction) const {
    if (!walksInOrderAdded_) return Step(from, direction);
    // How far each item lies ahead in the walk; the walk starts over after the last.
    const auto ahead = [&](int index) {
        const int steps = (items_[index].added - items_[from].added) * direction;
        return steps > 0 ? steps : steps + addedCount_;
    };
    int nearest = from;
    for (int index = 0; index < Count(); ++index) {
        if (items_[index].enabled && ahead(index) < ahead(nearest)) nearest = index;
    }
    return nearest;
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
    while (items_[index].at.x >= column && items_[Step(index, -1)].at.y == items_[index].at.y) {
        index = Step(index, -1);
    }
    return index;
}

}  // namespace v2k
