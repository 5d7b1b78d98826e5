/*
 * Drives the polyfit program by keys and mouse as a user would, and reads the answers off its
 * screen. Polyfit wraps a running program with steps that start from the menu and, for placing and
 * listing points, return to it, so tests can chain them. The tests follow points from the editor
 * through the list and the fit to the results, then try the editor's limits and random input.
 * Expected coordinates come from pixels: in the first window one unit is 314 pixels across and 236
 * down.
 */
#include "support/fuzz.h"

namespace v2k::test {
namespace {

using testing::Not;

/// The window of -1..1 spans 628 by 472 pixels around this one, where the cursor starts too.
constexpr Point kOrigin = {320, 240};
/// A half along each axis.
constexpr Point kRight = {157, 0};
// Pixel rows grow downwards, so up is negative: 118 / 236 is a half.
constexpr Point kUp = {0, -118};

// The values are the places in the menu, counted from 1, and Choose relies on that.
enum Entry { kEnter = 1, kWindow, kRemove, kList, kFit, kResults, kQuit };

struct Polyfit : Running {
    Polyfit() : Running("polyfit") {}

    // Home makes the result independent of where the last choice left the cursor; kFit, being 5,
    // then takes four presses of Down. The menu must be on the screen.
    void Choose(Entry entry) {
        Press(Home);
        Repeat(Down, entry - 1);
        Press(Enter);
    }

    void ClickPixel(Point pixel, std::uint8_t buttons = kLeftButton) {
        Mouse({buttons, pixel});
        MouseUp();
    }

    /// The origin is a point too.
    void Place(const std::vector<Point>& pixels) {
        Choose(kEnter);
        for (const Point pixel : pixels) ClickPixel(pixel);
        Press({Enter, Enter});
    }

    // Esc closes the list again, so the caller is back at the menu. Asking for a row more than
    // there are points shows that the list ends there.
    std::string ListedPoints(int rows) {
        Choose(kList);
        std::string picture = Screen().Picture({20, 2, 28, rows});
        Press(Esc);
        return picture;
    }

    // Looks at a single pixel of the circle, two to the right of its centre and one below.
    bool HasCircleAt(Point pixel) const { return Screen().Pixel(pixel + Point{2, 1}) == kWhite; }
};

TEST(Polyfit, TheMenuMarksTheLastChoiceAndOnlyItsLastEntryEnds) {
    Polyfit fit;
    fit.Click("3. Удаление");
    // The raw string begins with a line break, so one is put before the picture too.
    EXPECT_EQ('\n' + fit.Screen().Picture({26, 4, 28, 11}), R"(
╔═[■]══════════════════════╗
║                          ║
║( ) 1. Ввод  точки        ║
║( ) 2. Размер окна        ║
║(*) 3. Удаление точек     ║
║( ) 4. Вывод точек        ║
║( ) 5. Расчет             ║
║( ) 6. Вывод результатов  ║
║( ) 7. Выход              ║
║                          ║
╚══════════════════════════╝
)");
    EXPECT_EQ(fit.Screen().ColorsOf("3."), 0x7F);
    fit.Press(Esc);
    EXPECT_THAT(fit.Screen(), Not(Shows("(*)")));
    fit.Press({Up, Enter});
    EXPECT_EQ(fit.ExitCode(), 0);
}

TEST(Polyfit, FitsAParabolaThroughPlacedPoints) {
    Polyfit fit;
    // With the origin these lie on y = 2x²: 2 * 0.25 = 0.5. The right point is placed first, yet
    // the list runs from left to right.
    fit.Place({kOrigin + kRight + kUp, kOrigin - kRight + kUp});
    EXPECT_EQ(fit.ListedPoints(4), " -0.5  0.5\n 0  0\n 0.5  0.5\n\n");
    fit.Choose(kFit);
    // Ticks powers 0, 1 and 2.
    fit.Press({Space, Down, Space, Down, Space});
    EXPECT_THAT(fit.Screen(), Shows("[X] 2 степень"));
    EXPECT_THAT(fit.Screen(), Shows("[ ] 20 степень"));
    fit.Press({Enter, Esc});
    EXPECT_EQ(fit.Screen().Mode(), VideoMode::Vga640x480);
    fit.Press(Enter);
    fit.Choose(kResults);
    // Power p stands on row 23 - p, so 20 is on row 3 and 2 on row 21.
    EXPECT_EQ(fit.Screen().Picture({25, 2, 30, 2}), "\n20 степень 0\n");
    EXPECT_EQ(fit.Screen().Picture({25, 21, 30, 3}), "2 степень 2\n1 степень 0\n0 степень 0\n");
}

TEST(Polyfit, ARefusedFitSaysWhyAndLeavesNoOldCoefficients) {
    Polyfit fit;
    fit.Choose(kFit);
    EXPECT_THAT(fit.Screen(), Shows("Нет точек"));
    fit.Press(Enter);
    fit.Place({kOrigin + kUp});
    fit.Choose(kFit);
    // The constant alone gives the mean of the ordinates 0 and 0.5.
    fit.Press({Space, Enter, Enter});
    fit.Choose(kResults);
    EXPECT_THAT(fit.Screen(), Shows("║0 степень 0.25 "));
    fit.Press(Enter);
    fit.Choose(kFit);
    // Both points have abscissa 0, so the first power cannot be decided. The earlier 0.25 must
    // then be gone, but not the points.
    fit.Press({Down, Space, Enter});
    EXPECT_THAT(fit.Screen(), Shows("мало точек"));
    fit.Press(Enter);
    fit.Choose(kResults);
    EXPECT_THAT(fit.Screen(), Shows("Результатов нет"));
    fit.Press(Enter);
    EXPECT_EQ(fit.ListedPoints(2), " 0  0\n 0  0.5\n");
    fit.Choose(kRemove);
    EXPECT_EQ(fit.ListedPoints(1), "\n");
}

TEST(Polyfit, TheWindowLimitsAreTakenUnlessRefused) {
    for (const auto& [button, shown] : {std::pair("Отказ", "Xmax  1 "), {"Ввод", "Xmax  3 "}}) {
        Polyfit fit;
        fit.Choose(kWindow);
        // Types into the Xmax field without confirming; the button clicked next decides whether 3
        // is kept.
        fit.Press({Down, Down, '3'});
        fit.Click(button);
        fit.Choose(kWindow);
        EXPECT_THAT(fit.Screen(), Shows(shown));
        fit.Press(Esc);
        fit.Choose(kEnter);
        // The readout belongs to the middle of the window: 1 for -1 to 3, but 0 for the old -1 to
        // 1. Comparing with a std::string compares the text, not the pointers.
        EXPECT_THAT(fit.Screen(), Shows(button == std::string("Ввод") ? "1:0" : "0:0"));
    }
}

TEST(PointEditor, ArrowsMoveByAStepOfOneToTwentyPixels) {
    Polyfit fit;
    fit.Choose(kEnter);
    // The step starts at 3 and is kept between 1 and 20 by the long runs of PgUp and PgDn. Across
    // that makes 20 - 1 = 19, and up and down -3 + 1 = -2.
    fit.Press(Up);
    fit.Repeat(PgUp, 30);
    fit.Press(Right);
    fit.Repeat(PgDn, 30);
    fit.Press({Left, Down});
    EXPECT_EQ(fit.State().mouse.position, (kOrigin + Point{19, -2}));
    EXPECT_TRUE(fit.State().pointerVisible);
    // 19 / 314 and 2 / 236.
    EXPECT_EQ(fit.Screen().LabelPosition("0.06051:0.008475"), (Point{10, 10}));
}

TEST(PointEditor, SpaceRemovesEveryPointWithinTwoPixelsOrElseAddsOne) {
    Polyfit fit;
    fit.Choose(kEnter);
    EXPECT_TRUE(fit.HasCircleAt(kOrigin));
    // Adds points 3, 6 and 9 pixels left of the origin, each too far from its neighbour to remove
    // it.
    fit.Press({Left, Space, Left, Space, Left, Space});
    EXPECT_TRUE(fit.HasCircleAt(kOrigin - Point{9, 0}));
    // The step is now 2, so the cursor is at -7: the points at -9 and -6 are within two pixels and
    // go, the one at -3 stays. It is listed as -3 / 314 = -0.0095541.
    fit.Press({PgDn, Right, Space});
    EXPECT_FALSE(fit.HasCircleAt(kOrigin - Point{9, 0}));
    fit.Press({Enter, Enter});
    EXPECT_EQ(fit.ListedPoints(3), " -0.0095541  0\n 0  0\n\n");
}

TEST(PointEditor, APressActsOnceAndTheRightButtonEnds) {
    Polyfit fit;
    fit.Click("1. Ввод");
    // Takes away the point at the origin, so that the list at the end holds what the held button
    // added and nothing else.
    fit.ClickPixel(kOrigin);
    fit.Mouse({kLeftButton, kOrigin + kRight});
    // Neither holding the button nor dragging it to another place may add a second point.
    fit.Advance(20 * kTick);
    fit.Mouse({kLeftButton, kOrigin + kUp});
    fit.MouseUp();
    // The button is still down when the menu is back, and passes over its entries.
    fit.Mouse({kRightButton, kOrigin});
    fit.Mouse({kRightButton, {320, 90}});
    fit.MouseUp();
    EXPECT_EQ(fit.ListedPoints(2), " 0.5  0\n\n");
}

TEST(PointEditor, NeitherTheReadoutNorARemovedPointLeavesHolesInTheChart) {
    Polyfit fit;
    fit.Choose(kWindow);
    // The new limit moves the origin point out of the middle, so the first Space there adds a
    // point and the second removes it.
    fit.Press({Down, '0', CtrlEnter});
    fit.Choose(kEnter);
    const Screenshot before = fit.Screen();
    for (int x = 0; x < 640; x += 37) fit.Mouse({0, {x, x / 2}});
    // Back to where the cursor started, so that the readout is the same in both screenshots.
    fit.Mouse({0, kOrigin});
    fit.Press({Space, Space});
    const Screenshot after = fit.Screen();
    for (int y = 0; y < 480; ++y) {
        ASSERT_EQ(after.LitPixels({0, y, 640, 1}), before.LitPixels({0, y, 640, 1})) << y;
    }
}

TEST(PointEditor, RefusesPointNumber101AndListsAHundredLineByLine) {
    Polyfit fit;
    fit.Choose(kEnter);
    // With the origin this makes 100 points. They are 3 pixels apart, beyond the reach of removal,
    // and the last is 297 pixels to the left, still inside the window.
    for (int i = 1; i < 100; ++i) fit.Press({Left, Space});
    fit.Press({Left, Space});
    EXPECT_THAT(fit.Screen(), Shows("не может быть больше 100"));
    fit.Press({Enter, Enter, Enter});
    fit.Choose(kList);
    EXPECT_NE(fit.Screen().Picture({20, 20, 28, 1}), "\n");
    EXPECT_EQ(fit.Screen().Picture({20, 21, 28, 1}), "\n");
    // Each Space brings one more line. The origin has the greatest abscissa and so comes last; the
    // next Space returns to the menu.
    fit.Repeat(Space, 82);
    EXPECT_EQ(fit.Screen().Picture({20, 21, 28, 1}), " 0  0\n");
    fit.Press(Space);
    EXPECT_THAT(fit.Screen(), Shows("7. Выход"));
}

TEST(Polyfit, SurvivesRandomInput) {
    const std::vector<Key> points = {Enter, Up, Left, Space, Up, Left, Space, Left, Space};
    const auto then = [](std::vector<Key> keys, const std::vector<Key>& more) {
        keys.insert(keys.end(), more.begin(), more.end());
        return keys;
    };
    const auto inWindow = [&](TextView limit) {
        // Types the limit, 0, the limit and 0 into four fields in turn, Enter moving on from each.
        // Home then returns to the first menu entry, where the keys in points must begin.
        std::vector<Key> keys = {Down, Enter, Down};
        for (const char typed : Text(limit) + "\r0\r"_cp + Text(limit) + "\r0\r"_cp)
            keys.emplace_back(typed);
        return then(then(keys, {Home}), points);
    };
    // Two Enters leave the editor; three times Up goes round from the first menu entry to the
    // fifth, the fit.
    const std::vector<Key> toFit = {Enter, Enter, Up, Up, Up, Enter, Space, Up, Space};
    Unleash({.program = "polyfit",
             .openings = {{},
                          points,
                          {Down, Enter, Down},
                          then(points, toFit),
                          then(inWindow("1.7e38"_cp), toFit),
                          then(inWindow("-3e-39"_cp), toFit),
                          then(inWindow("0"_cp), toFit)}});
}

}  // namespace
}  // namespace v2k::test
