#include "support/running.h"
#include "toolkit/list_window.h"

namespace v2k::test {
namespace {

constexpr Point kFirstCell = {5, 5};
constexpr int kBarRow = 15;

/// Returns the chosen record, counted from 1.
std::function<int(ScreenContext&)> ListOf(int count) {
    return [count](ScreenContext& screen) {
        ListWindow list(screen, {.x = kFirstCell.x, .y = kFirstCell.y, .width = 40, .height = 11});
        list.SetupListWindow({.columns = 3, .rows = 10, .textWidth = 12, .stride = 13},
                             [](std::optional<int> record) {
                                 return record ? '#' + IntegerText(*record + 1) : Text();
                             });
        list.FillListWindow(count);
        list.RunForm(0);
        return list.CurrentRecord().value_or(-1) + 1;
    };
}

TEST(List, KeysMoveAndScroll) {
    const std::tuple<int, std::vector<Key>, int> cases[] = {
        {0, {Down, Up, Right, PgDn}, 0},
        {5, {PgDn, Up}, 5},
        {25, {Down, Right, Right}, 22},
        {25, {Down, Left}, 22},
        {31, {Left, Down}, 31},
        {31, {Left, Down, Down, Up}, 1},
        {45, {PgDn}, 16},
        {100, {PgDn, PgDn}, 59},
        {100, {PgDn, PgDn, PgUp}, 29},
    };
    for (const auto& [count, keys, expected] : cases) {
        Running list(ListOf(count));
        list.Press(keys);
        list.Press(Enter);
        EXPECT_EQ(list.ExitCode(), expected) << count << " records";
    }
}

TEST(List, TheScrollBarStepsOnceAClickAndRepeatsWhileHeld) {
    Running list(ListOf(5));
    const Point rightArrow = {kFirstCell.x + 37, kBarRow};
    EXPECT_EQ(list.Screen().Locate("◀■▒"), (Point{kFirstCell.x, kBarRow}));
    list.Click(rightArrow);
    EXPECT_EQ(list.Screen().ColorsOf("#2"), 0x7F);
    list.MouseDown(rightArrow);
    list.Advance(2 * kTick);
    list.MouseUp();
    EXPECT_EQ(list.Screen().ColorsOf("#5"), 0x7F);
    EXPECT_THAT(list.Screen(), Shows("▒■▶"));
}

TEST(List, DraggingDownFromTheLastCellScrolls) {
    Running list(ListOf(100));
    const Point last = list.Screen().Locate("#30");
    list.MouseDown(last);
    list.MouseDrag(last + Point{0, 1});
    list.MouseDrag(last + Point{0, 4});
    EXPECT_EQ(list.Screen().Locate("#34"), last);
}

}  // namespace
}  // namespace v2k::test
