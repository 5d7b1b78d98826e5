/*
 * Checks the boundary search against closed-form answers and at its limits. A curve has 250 points
 * with gamma rising from 1, and each point carries the stiffness C where a condition turns, the
 * matching Ty, and whether a turn was found. Conditions are plain callables on a DriveModel, so
 * the tests mix real loop conditions with artificial ones that force the search to a chosen end.
 */
#include "loopcheck/boundary.h"

#include "synthesis/drives.h"

namespace v2k::test {
namespace {

using namespace loopcheck;

// Dereferences the result unchecked, so ranges that give no curve, such as an end of 1e38, have to
// go to ComputeBoundaryCurve directly.
BoundaryCurve Curve(ConditionTest test, Orientation orientation, const PlotRanges& ranges = {}) {
    return *ComputeBoundaryCurve(DefaultParameters(), ranges, test, orientation);
}

TEST(Boundary, LiesWithinHalfAPixelOfTheExactOne) {
    // With T12² = J1·(gamma - 1) / (gamma·C), both conditions can be solved for C.
    const PlotRanges ranges = {.C = {0, 40}};
    // The soft boundary stays below 0.1 / 0.092² = 11.8, hence the short C range. The tolerances
    // below are 1/800 of 40 and of 5000.
    const BoundaryCurve soft = Curve(SpeedLoopMain3, Orientation::HoldsBelow, ranges);
    const BoundaryCurve stiff = Curve(SpeedLoopMain2, Orientation::HoldsAbove);
    ASSERT_EQ(stiff.size(), 250);
    // Index 0 is left out: gamma is 1 there, so J2 and the exact C are zero.
    for (int i = 1; i < 250; ++i) {
        const double gamma = 1 + 0.076 * i;
        const double J2 = 0.1 * (gamma - 1);
        EXPECT_NEAR(stiff[i].C.Wide(), J2 / (0.023 * 0.023), 6.25) << i;
        EXPECT_NEAR(soft[i].C.Wide(), J2 / gamma / (0.092 * 0.092), 0.05) << i;
        EXPECT_THAT(stiff[i].Ty, IsAbout(std::sqrt(J2 / gamma / stiff[i].C.Wide())));
        EXPECT_TRUE(stiff[i].found && soft[i].found);
    }
}

TEST(Boundary, OfAConditionThatNeverTurnsIsAtAnEndOfTheSearch) {
    const ConditionTest always = [](const DriveModel&) { return true; };
    const ConditionTest never = [](const DriveModel&) { return false; };
    // Turns only where the search has already given up, past 1.1 and below 0.01 of its ends.
    const ConditionTest beyondTop = [](const DriveModel& m) { return m.C > 5600; };
    const ConditionTest belowBottom = [](const DriveModel& m) { return m.C < 0.1; };
    // Going up, the midpoints are 3000, 4500, 5250 and 5625, the first past 1.1 · 5000 = 5500. The
    // low ends are 6000 halved 11 and 16 times. beyondTop holds at 5625 and belowBottom at 0.092,
    // yet neither counts as found.
    const std::tuple<ConditionTest, Orientation, double> cases[] = {
        {always, Orientation::HoldsAbove, 6000. / 2048},
        {never, Orientation::HoldsAbove, 5625},
        {beyondTop, Orientation::HoldsAbove, 5625},
        {always, Orientation::HoldsBelow, 5625},
        {never, Orientation::HoldsBelow, 6000. / 65536},
        {belowBottom, Orientation::HoldsBelow, 6000. / 65536},
    };
    for (const auto& [test, orientation, C] : cases) {
        const BoundaryPoint point = Curve(test, orientation).front();
        EXPECT_THAT(point.C, IsAbout(C));
        EXPECT_FALSE(point.found);
    }
}

TEST(Boundary, SearchEndsForEveryRange) {
    // The first midpoint holds and nothing below it does, so no later one ever holds.
    const ConditionTest fromFirstMidpoint = [](const DriveModel& m) { return m.C >= 3000; };
    EXPECT_THAT(Curve(fromFirstMidpoint, Orientation::HoldsAbove).back().C, IsAbout(3000));

    // The answer lies far below this range: index 100 has gamma = 8.6, so C = 0.76 / 0.023² =
    // 1436.67.
    const PlotRanges narrow = {.C = {5000 - 1e-8, 5000}};
    EXPECT_THAT(Curve(SpeedLoopMain2, Orientation::HoldsAbove, narrow)[100].C, IsAbout(1436.67));

    for (const PlotRanges& absurd : {PlotRanges{.C = {0, 1e38}}, {.gamma = {1, 1e38}}}) {
        EXPECT_FALSE(ComputeBoundaryCurve(DefaultParameters(), absurd, CurrentLoopMain2,
                                          Orientation::HoldsAbove));
    }
}

TEST(Boundary, RangesMustRunUpwardsFromWherePhysicsBegins) {
    // A true result is a complaint, so the default ranges pass.
    EXPECT_FALSE(CheckRanges({}));
    for (const PlotRanges& ranges : {PlotRanges{.gamma = {0.5, 2}},
                                     {.gamma = {3, 2}},
                                     {.C = {-1, 5}},
                                     {.C = {5, 5}},
                                     {.Ty = {0, 0}}}) {
        EXPECT_TRUE(CheckRanges(ranges));
    }
}

}  // namespace
}  // namespace v2k::test
