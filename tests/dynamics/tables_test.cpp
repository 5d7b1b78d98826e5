/*
 * Checks the step and frequency response tables, the text printed from them, the curves drawn from
 * them, and the listing and plotting of poles. Step and Sweep build a TransferFunction from two
 * polynomials and tabulate it over a range. The formatting and curve functions then take the
 * finished table, so most expected numbers can be worked out by hand from a first or second order
 * fraction.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <numbers>

#include "dynamics/curves.h"
#include "dynamics/report_lines.h"

namespace v2k::dynamics {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

// Answers true to whatever the tabulators pass it, so no table here is cut short before the end of
// its range.
constexpr auto kToTheEnd = [](const auto&) { return true; };

// Coefficients run from the constant term upwards: {2, 2, 1} is s^2 + 2s + 2. The response is
// dereferenced at once, so b and a must be a pair that PrepareStepResponse accepts.
StepTable Step(const Polynomial& b, const Polynomial& a, Range times, int count) {
    const auto response = PrepareStepResponse(TransferFunction::Of(b, a));
    return TabulateStepResponse(*response, times, count, kToTheEnd);
}

FrequencyTable Sweep(const Polynomial& b, const Polynomial& a, Range range, int count) {
    return TabulateFrequencyResponse(TransferFunction::Of(b, a), range, count, 0, kToTheEnd);
}

std::vector<std::string> Readable(const Lines& lines) {
    std::vector<std::string> utf8;
    for (const Text& line : lines) utf8.push_back(ToUtf8(line));
    return utf8;
}

TEST(Tables, HaveOneLineMoreThanStepsAndEndAtTheEnd) {
    // The last two ranges strain the arithmetic. 1 + 2^-39 is the next Real48 after 1, so 200
    // steps have no distinct values to land on, and the width from -Max to Max is itself too large
    // for a Real48. The rows must therefore be counted, not found by comparing t with the end.
    for (const Range range : {Range{0, 5.5}, Range{0.01, 100}, Range{1, 1 + 0x1p-39},
                              Range{-Real48::Max(), Real48::Max()}}) {
        for (const int count : {1, 3, 50, 200}) {
            const StepTable step = Step({1}, {1, 1}, range, count);
            ASSERT_EQ(step.values.size(), count + 1);
            EXPECT_EQ(step.values.back().t, range.end);
            const FrequencyTable sweep = Sweep({1}, {1, 1}, range, count);
            ASSERT_EQ(sweep.values.size(), count + 1);
            EXPECT_EQ(sweep.values.back().w, range.end);
        }
    }
}

// An empty range still gives its one row. A reversed one gives a row in the step table but none in
// the frequency table.
TEST(Tables, OfAnEmptyOrReversedRangeEndAtOnce) {
    EXPECT_EQ(Step({1}, {1, 1}, {2, 2}, 50).values.size(), 1);
    EXPECT_EQ(Step({1}, {1, 1}, {2, 1}, 50).values.size(), 1);
    EXPECT_EQ(Sweep({1}, {1, 1}, {2, 2}, 50).values.size(), 1);
    EXPECT_EQ(Sweep({1}, {1, 1}, {2, 1}, 50).values.size(), 0);
}

// 2 / (s^2 + 2s + 2) answers with 1 - exp(-t) (cos t + sin t), whose peak is 1 + exp(-pi) at pi.
TEST(Tables, PrintTheStepResponseWithItsOvershoot) {
    // Two steps over 0 to 2 pi put the middle row exactly on the peak at pi. The overshoot is
    // exp(-pi) = 0.043214 of the steady value 1, printed as 4.321% and shown with one more digit
    // in the summary.
    const StepTable table = Step({2}, {2, 2, 1}, {0, 2 * std::numbers::pi}, 2);
    EXPECT_THAT(Readable(StepPrintout(table)),
                ElementsAre("  t c      h(t)", "       0        0", "3.141593 1.043214",
                            "6.283185 0.998133", "Haч. знач.0", "Уст. знач.1", "Max.1.04 t=3.14",
                            "Перерег. 4.321%"));
    EXPECT_EQ(ToUtf8(StepSummary(table).back()), "Перерег. 4.3214%");
}

TEST(Tables, ClaimNoSteadyValueOrOvershootThatThereIsNot) {
    // In turn: an integrator, an undamped oscillation and a growing exponential, which never
    // settle; then steady values of 0, -1 and -1, for which no overshoot line is expected. A
    // steady value adds one summary line and the two ends of its own line to the 11 points of the
    // curve.
    const std::tuple<Polynomial, Polynomial, std::optional<Real48>> cases[] = {
        {{1}, {0, 1}, std::nullopt}, {{1}, {1, 0, 1}, std::nullopt}, {{1}, {-1, 1}, std::nullopt},
        {{0, 1}, {1, 1}, 0},         {{-2}, {2, 2, 1}, -1},          {{-1, 5}, {1, 1}, -1},
    };
    for (const auto& [b, a, steady] : cases) {
        const StepTable table = Step(b, a, {0, 5}, 10);
        EXPECT_EQ(table.SteadyValue(), steady);
        EXPECT_EQ(StepSummary(table).size(), steady ? 3 : 2);
        EXPECT_EQ(StepCurve(table).size(), steady ? 13 : 11);
    }
}

TEST(Tables, ShowThePhaseInDegreesAndPrintItInRadians) {
    // At w = 1 the response is 1 / (1 + j) = 0.5 - 0.5j, with amplitude 0.707107 and phase -pi/4.
    // The table line shows that as -45 degrees and the printout as -0.7854.
    const FrequencyTable table = Sweep({1}, {1, 1}, {0, 1}, 1);
    EXPECT_EQ(FrequencyLine(table.values[1]), "       1 0.707107   -45"_cp);
    EXPECT_THAT(Readable(FrequencyPrintout(table)),
                ElementsAre("w  1/c     A(w)    f(w)", "       0        1        0",
                            "       1 0.707107  -0.7854", "Amax=1 при Wo=0"));
    EXPECT_NEAR(PhaseCurve(table)[1].y.Wide(), -57.3 * std::numbers::pi / 4, 1e-9);
    EXPECT_NEAR(LocusPoints(table)[1].x.Wide(), 0.5, 1e-9);
    EXPECT_NEAR(LocusPoints(table)[1].y.Wide(), -0.5, 1e-9);
}

// The factor is 57.3, not 180 / pi: 120 rad would give 6875 with the exact one.
TEST(Tables, RoundThePhaseToDegreesOfTheirOwn) {
    const std::pair<Real48, int> cases[] = {
        {std::numbers::pi, 180}, {-1, -57}, {1.5708, 90}, {120, 6876}, {-4.5, -258}};
    for (const auto& [radians, degrees] : cases) EXPECT_EQ(RadToDegRounded(radians), degrees);
}

TEST(Curves, TheSteadyLineIsApartFromTheResponse) {
    // A point's joined flag ties it to the next one. The response ends at x = 2 with false, so the
    // pen lifts before the steady line, which runs from 0 to 2.5 at the height 3 / 1 = 3.
    const GraphPoints points = StepCurve(Step({3}, {1, 1}, {1, 2}, 2));
    std::vector<std::pair<Real48, bool>> joints;
    for (const GraphPoint& point : points) joints.emplace_back(point.x, point.joined);
    using Joint = std::pair<Real48, bool>;
    EXPECT_THAT(joints, ElementsAre(Joint(1, true), Joint(1.5, true), Joint(2, false),
                                    Joint(0, true), Joint(2.5, false)));
    EXPECT_EQ(points.back().y, 3);
}

// |(s^2 + 1) / 0.3| is 0 at w = 1 and 10 at w = 2.
TEST(Curves, TheLogarithmicOneLeavesOutWhatHasNoLogarithm) {
    // The rows are w = -2, -1, 0, 1 and 2. The first three have no logarithm of w and the fourth
    // has amplitude 0, which leaves w = 2 with 20 log10(10) = 20.
    const GraphPoints points = LogAmplitudeCurve(Sweep({1, 0, 1}, {0.3}, {-2, 2}, 4));
    ASSERT_EQ(points.size(), 1);
    EXPECT_NEAR(points[0].x.Wide(), std::log10(2), 1e-9);
    EXPECT_NEAR(points[0].y.Wide(), 20, 1e-9);
}

TEST(Poles, APairIsOneLineAndOneRay) {
    // (s + 1) (s^2 + 4s + 13) (s^2 + 8s + 41)
    EXPECT_THAT(
        PolesPrintout(FindRoots({533, 801, 354, 98, 13, 1})),
        UnorderedElementsAre("      -1"_cp, "      -2+-j       3"_cp, "      -4+-j       5"_cp));
    // The last pair names its lower pole first, so pairing must not depend on the order within a
    // pair. Two of the seven points start a line, one for each pair.
    const RootList poles = {{-1, 0}, {-2, 3}, {-2, -3}, {-4, -5}, {-4, 5}};
    std::string kinds;
    for (const GraphPoint& point : RootPlanePoints(poles)) kinds += point.joined ? '/' : 'o';
    EXPECT_EQ(kinds, "oo/oo/o");
}

}  // namespace
}  // namespace v2k::dynamics
