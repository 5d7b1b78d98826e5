#include "numeric/step_response.h"

#include <gmock/gmock.h>

#include <algorithm>

#include "known_functions.h"
#include "numeric/analytic_text.h"
#include "numeric/frequency_response.h"
#include "numeric/transfer_function_file.h"
#include "support/fuzz.h"

namespace v2k::test {
namespace {

using testing::ElementsAre;

StepResponse ResponseOf(const Polynomial& numerator, const Polynomial& denominator) {
    return *PrepareStepResponse(TransferFunction::Of(numerator, denominator));
}

double At(const StepResponse& response, Real48 t) { return StepResponseAt(response, t).Wide(); }

/// Reads one line of a formula, of either kind.
class TermReader {
public:
    explicit TermReader(Text line) : rest_(std::move(line)) {}

    Extended ValueAt(Extended t) {
        Extended value = Number();
        if (Skip("*t"_cp)) value *= std::pow(t, Skip("^"_cp) ? Number() : 1);
        const bool printout = Skip("*exp("_cp);
        EXPECT_TRUE(printout || Skip("*ex("_cp));
        value *= std::exp(Number() * t);
        EXPECT_TRUE(Skip(printout ? "t)"_cp : "*t)"_cp));
        if (Skip("*cos("_cp)) {
            const Extended angle = Number() * t;
            EXPECT_TRUE(Skip(printout ? "t+"_cp : "*t "_cp));
            // The printout takes a radian for 57.3 degrees, as the tables do.
            value *= std::cos(angle + Number() / (printout ? 57.3L : 1));
            EXPECT_TRUE(Skip(")"_cp));
        }
        EXPECT_EQ(rest_, "+"_cp);
        return value;
    }

private:
    bool Skip(TextView start) {
        if (!rest_.starts_with(start)) return false;
        rest_.erase(0, start.size());
        return true;
    }

    Extended Number() {
        std::size_t length = 0;
        const Extended number = std::stold(ToUtf8(rest_), &length);
        rest_.erase(0, length);
        return number;
    }

    Text rest_;
};

Extended SumOfLines(const std::vector<Text>& lines, Extended t) {
    Extended sum = 0;
    for (const Text& line : lines) sum += TermReader(line).ValueAt(t);
    return sum;
}

/// Over the recommended time, the values and both formulas agree with the integrated equation.
void ExpectRightResponse(const Factors& zeros, const Factors& poles) {
    constexpr int kIntervals = 32;
    const auto function = TransferFunction::Of(Product(zeros), Product(poles));
    // Kept with the poles chosen for the list and completed later, which is how a caller has it;
    // the same as preparing it again from those poles.
    StepPoles chosen = StepResponsePoles(function, FindRoots(function.Denominator()));
    ASSERT_TRUE(chosen.response);
    StepResponse& response = *chosen.response;
    const StepResponse uncompleted = response;
    CompleteStepResponse(response);
    const StepResponse again = *PrepareStepResponse(function, chosen.poles);
    Extended fastest = 1;
    for (const Factor& pole : poles) fastest = std::max(fastest, std::abs(pole.root));
    const Extended interval = response.endTime.Wide() / kIntervals;
    const auto expected = IntegratedResponse(function, interval, kIntervals,
                                             std::min(0.01L / fastest, interval / 16));
    const Extended peak = std::max(std::ranges::max(expected), -std::ranges::min(expected));
    const std::vector<Text> window = AnalyticWindowLines(response).terms;
    const std::vector<Text> printout = AnalyticPrintoutLines(response).terms;
    SCOPED_TRACE(testing::PrintToString(printout));
    for (int i = 0; i <= kIntervals; ++i) {
        const Extended t = i * interval;
        ASSERT_LT(std::abs(At(response, t) - expected[i]), 1e-5L * peak) << "t = " << t;
        ASSERT_EQ(At(again, t), At(response, t)) << "t = " << t;
        ASSERT_EQ(At(uncompleted, t), At(response, t)) << "t = " << t;
        ASSERT_LT(std::abs(SumOfLines(window, t) - expected[i]), 1e-4L * peak) << "t = " << t;
        ASSERT_LT(std::abs(SumOfLines(printout, t) - expected[i]), 5e-3L * peak) << "t = " << t;
    }
}

TEST(RecommendedRanges, FollowTheSlowestPoleThatIsNotUnstable) {
    const std::vector<std::pair<RootList, RecommendedRanges>> cases = {
        {{{-5, 0}, {-0.4, 2}, {-0.4, -2}}, {14, 12}},
        {{{0.1, 0}, {-3, 0}}, {1.8L, 90}},
        {{{-3, 0}, {0, 0}}, {1, 100}},
        {{{2, 0}}, {1, 100}},
        {{}, {1, 100}},
    };
    for (const auto& [poles, expected] : cases) {
        EXPECT_EQ(ComputeRecommendedRanges(poles).endTime, expected.endTime);
        EXPECT_EQ(ComputeRecommendedRanges(poles).endFrequency, expected.endFrequency);
    }
}

TEST(StepResponse, OfRepeatedLagsIsThePoissonTail) {
    for (int order = 1; order <= 19; ++order) {
        const StepResponse response = ResponseOf({1}, Product({{-1, order}}));
        for (const double t : {0.0, 0.1, 1.0, 5.5, 6.0, 40.0}) {
            double tail = 0;
            for (int k = order; k < 150; ++k)
                tail += std::exp(-t) * std::pow(t, k) / std::tgamma(k + 1);
            EXPECT_NEAR(At(response, t), tail, 1e-8 * tail) << "order " << order << ", t = " << t;
        }
    }
}

TEST(StepResponse, IsRightForRepeatedAndClosePoles) {
    ExpectRightResponse({{-3}, {0.5L}}, {{-1}, {{-2, 5}}, {-9}});
    ExpectRightResponse({{-2, 3}}, {{-0.7L, 3}});
    ExpectRightResponse({}, {{{-0.9L, 1.3L}, 9}, {-2}});
    ExpectRightResponse({{1.5L, 4}}, {{-1.1L, 9}, {-1.3L, 10}});
    ExpectRightResponse({}, Ladder(-1, -1, 19));
    ExpectRightResponse({}, Ladder(-1.3L, -0.1L, 19));
    for (const Extended gap : {1e-1L, 1e-2L, 1e-3L, 1e-4L, 1e-5L, 1e-6L, 1e-7L}) {
        for (const int count : {2, 3, 7}) {
            ExpectRightResponse({{-4}}, Ladder(-1.7L, -gap, count));
            ExpectRightResponse({}, Ladder({-0.6L, 1.7L}, {-gap, gap}, count));
        }
        ExpectRightResponse({}, {{-1, 3}, {-1 - gap, 3}, {{-1, gap}}});
    }
}

TEST(StepResponse, FollowsTheStoredCoefficientsAtASharpRepeatedResonance) {
    ExpectRightResponse({}, {{{-0.03L, 1.1L}, 6}});
}

TEST(StepResponse, IsRightForPolesOnAndBeyondTheAxis) {
    ExpectRightResponse({}, {{0}});
    ExpectRightResponse({{-3}}, {{0, 2}, {-20}});
    ExpectRightResponse({}, {{0, 2}, {-0.01L, 2}, {-100}});
    ExpectRightResponse({}, {{{0, 7}, 2}});
    ExpectRightResponse({}, {{0.5L, 2}, {{1, 3}}, {-2}});
    // On the scale of the recommended time the other poles are slow, and their residues huge.
    ExpectRightResponse({}, {{0, 2}, {-0.002L}, {{-0.03L, 0.0177L}}, {{-0.0302L, 0.0177L}}});
    ExpectRightResponse({{-0.01L, 3}}, {{0}, {-0.002L}, {{-0.03L, 0.0177L}, 3}});
}

TEST(StepResponse, KeepsSlowLagsBehindAnIntegratorApartAtAnyTime) {
    const StepResponse response = ResponseOf({1}, Product({{0}, {-1e-9L, 3}}));
    for (const double t : {0.5, 10.0, 1000.0}) {
        EXPECT_NEAR(At(response, t) / (std::pow(t, 4) / 24), 1, 1e-6);
    }
}

/// Poles found for another function, or with other options, would give another response.
TEST(StepResponse, IsPreparedOnlyFromThePolesOfItsOwnDenominator) {
    const Polynomial flat = Product({{{-1, 1e-3L}}});
    const auto function = TransferFunction::Of({flat[0]}, flat);
    const auto expected = [](Extended t) {
        return 1 - std::exp(-t) * (std::cos(1e-3L * t) + std::sin(1e-3L * t) / 1e-3L);
    };
    for (const FoundRoots& poles :
         {FindRoots(flat), FindRoots({1, 2.1, 1}), FindRoots(flat, {}, {.pairTolerance = 0.01L})}) {
        const StepResponse response = *PrepareStepResponse(function, poles);
        for (const double t : {0.5, 1.0, 3.0}) EXPECT_NEAR(At(response, t), expected(t), 1e-10);
    }
}

TEST(StepResponse, HasASteadyValueOnlyWhenEveryPoleIsDamped) {
    const StepResponse lag = ResponseOf({6, 1}, {2, 3, 1});
    EXPECT_FALSE(lag.noSteadyState);
    EXPECT_EQ(lag.SteadyValue(), 3);
    for (const Polynomial& a : {Polynomial{0, 1}, {1, 0, 1}, {-2, 1, 1}, {0.3, 1, 0.3, 1}}) {
        EXPECT_TRUE(ResponseOf({1}, a).noSteadyState);
    }
}

TEST(StepResponse, HandlesDegenerateFunctions) {
    EXPECT_EQ(At(ResponseOf({3}, {2}), 0), 1.5);
    EXPECT_EQ(At(ResponseOf({3}, {2}), 7), 1.5);
    EXPECT_EQ(At(ResponseOf({3}, {2}), -1), 0);
    EXPECT_EQ(At(ResponseOf({0}, {-1, 1}), 1e6), 0);
    EXPECT_NEAR(At(ResponseOf({1, 0, 0}, {1, 1, 0}), 1), 1 - std::exp(-1), 1e-11);
    EXPECT_EQ(PrepareStepResponse(TransferFunction::Of({1}, {0, 0})).Error(),
              NoStepResponse::ZeroDenominator);
    EXPECT_EQ(PrepareStepResponse(TransferFunction::Of({1, 1}, {1, 0})).Error(),
              NoStepResponse::NumeratorOfHigherDegree);
}

TEST(StepResponse, GrowthStopsAtTheEndOfTheRangeWithItsSign) {
    const StepResponse response = ResponseOf({-1}, Product({{1}, {2}}));
    EXPECT_NEAR(At(response, 42) / (-std::exp(84) / 2), 1, 1e-10);
    EXPECT_EQ(StepResponseAt(response, 100), -Real48::Max());
    EXPECT_EQ(StepResponseAt(response, 1e30), -Real48::Max());
}

TEST(StepPeak, KeepsTheFirstLargestMagnitude) {
    StepPeak peak;
    for (const auto& [t, h] : {std::pair{0, 1}, {1, -3}, {2, 3}}) peak.Note(t, h);
    EXPECT_EQ(peak.largest, 3);
    EXPECT_FALSE(peak.positive);
    EXPECT_EQ(peak.time, 1);
}

TEST(AnalyticText, ShowsOneTermForEachSimplePoleOrPair) {
    // 1 - exp(-t) (cos 2t + sin 2t / 2): the amplitude is sqrt(5) / 2, the phase pi + atan(1/2),
    // 206.580267 of the tables' degrees. The printout needs all of these digits for the sixth
    // decimal that its table shows.
    const StepResponse pair = ResponseOf({5}, {5, 2, 1});
    EXPECT_THAT(AnalyticWindowLines(pair).terms,
                ElementsAre("1*ex(0*t)+"_cp, "1.118034*ex(-1*t)*cos(2*t -3.60524)+"_cp));
    EXPECT_THAT(AnalyticPrintoutLines(pair).terms,
                ElementsAre("1*exp(0t)*cos(0t+0)+"_cp, "1.118034*exp(-1t)*cos(2t+-206.58027)+"_cp));
    EXPECT_THAT(
        AnalyticWindowLines(ResponseOf({6}, {6, 11, 6, 1})).terms,
        ElementsAre("1*ex(0*t)+"_cp, "-1*ex(-3*t)+"_cp, "-3*ex(-1*t)+"_cp, "3*ex(-2*t)+"_cp));
    EXPECT_EQ(AnalyticWindowLines(ResponseOf({1}, Product(Ladder(-1, -1, 14)))).terms.size(), 15);
}

TEST(AnalyticText, PrintsEveryPhaseInTheTablesDegreesAndStillSumsToTheResponse) {
    // 1.5625 / (s^2 + s + 1.25)^2, whose repeated pair widens the digits; h(t) by residues at 50
    // digits, checked against a numerical inverse transform.
    const std::vector<Text> lines =
        AnalyticPrintoutLines(ResponseOf({1.5625}, {1.5625, 2.5, 3.5, 2, 1})).terms;
    for (const auto& [t, h] : {std::pair{1.0L, 0.041031128764235458L},
                               {3.0L, 0.92918172464842052L},
                               {7.0L, 0.92411823166552145L},
                               {11.0L, 1.0314608343661769L}}) {
        EXPECT_NEAR(SumOfLines(lines, t), h, 1e-5L) << "t = " << t;
    }
}

/// The decay of each line, in the order of the lines.
std::vector<Extended> DecaysOf(const std::vector<Text>& lines) {
    std::vector<Extended> decays;
    decays.reserve(lines.size());
    for (const Text& line : lines)
        decays.push_back(std::stold(ToUtf8(line.substr(line.find("ex("_cp) + 3))));
    return decays;
}

/// Ten blocks 5 / (0.1 s^2 + 0.7 s + 1) in series, both polynomials times 1E10 so that six bytes
/// hold the denominator (s + 2)^10 (s + 5)^10 exactly. Its terms outweigh h(t) 5E8 times over the
/// recommended time, 2.8, which 17 true digits still carry. h(t) of the stored function by two
/// numerical inverse transforms at 40 digits.
TEST(AnalyticText, WritesTheClosedFormWhereItsDigitsCanBeTrue) {
    const StepResponse response = ResponseOf({97656250000000000.0}, Product({{-2, 10}, {-5, 10}}));
    const AnalyticLines window = AnalyticWindowLines(response);
    EXPECT_FALSE(window.seriesEnd);
    for (const Extended decay : DecaysOf(window.terms)) {
        EXPECT_NEAR(std::min({std::abs(decay), std::abs(decay + 2), std::abs(decay + 5)}), 0, 1e-9)
            << decay;
    }
    for (const auto& [t, h] : {std::pair{0.5L, 7.3423053882680841e-9L},
                               {1.0L, 0.0015230910557550990L},
                               {2.0L, 68.630278168567595L},
                               {2.8L, 5067.4244035908428L},
                               {5.0L, 1055447.3242253653L},
                               {10.0L, 9261332.0796237790L}}) {
        EXPECT_NEAR(SumOfLines(window.terms, t), h, 1e-3L) << "t = " << t;
    }
}

/// 1 / (s^2 (s + 0.002) (s + 0.03)): on the scale of the recommended time, 1, the lags are so slow
/// that their terms would outweigh h(t) 1E15 times. h(t) of the stored function by two numerical
/// inverse transforms at 40 digits.
TEST(AnalyticText, SaysOverWhichTimesASeriesHolds) {
    const StepResponse response = ResponseOf({1}, {0, 0, 0.00006, 0.032, 1});
    const AnalyticLines window = AnalyticWindowLines(response);
    ASSERT_TRUE(window.seriesEnd);
    EXPECT_EQ(*window.seriesEnd, 1);
    EXPECT_EQ(SeriesEndText(*window.seriesEnd), "Ряд верен при 0<=t<=1; далее см. таблицу h(t)"_cp);
    for (const auto& [t, h] : {std::pair{0.25L, 0.00016250032652717602L},
                               {0.5L, 0.0025958542087148960L},
                               {1.0L, 0.041401333170659169L}}) {
        // Eight digits of the largest value, as the window's numbers have.
        EXPECT_NEAR(SumOfLines(window.terms, t), h, 1e-9L) << "t = " << t;
    }
}

/// 16 / (s^2 + 4E-6 s + 4)^2 as six bytes hold it: 8 + 1.6E-11 becomes 8.0000000000146, and the
/// double pair splits into -1.3983E-6 +-j1.9999999999995 and -2.6017E-6 +-j1.9999999999983. Up to
/// the recommended time, 3.9E6, t multiplies the rounding of a decay or a frequency by up to 7E5.
/// Both tables show the peak, 186750.7, to a tenth. h(t) of the stored function by residues at its
/// roots, found to 80 digits.
TEST(AnalyticText, SumsToTheTableOverTheRecommendedTimeAtASplitLightPair) {
    const StepResponse response = ResponseOf({16}, {16, 32e-6, 8.000000000016, 8e-6, 1});
    ASSERT_EQ(response.endTime, 3.9e6);
    const AnalyticLines window = AnalyticWindowLines(response);
    const AnalyticLines printout = AnalyticPrintoutLines(response);
    EXPECT_FALSE(window.seriesEnd);
    EXPECT_FALSE(printout.seriesEnd);
    SCOPED_TRACE(testing::PrintToString(printout.terms));
    for (const auto& [t, h] : {std::pair{0.0L, 0.0L},
                               {137.0L, 88.050569212061080965L},
                               {31415.9L, 1565.212932020674779L},
                               {258000.0L, 47193.442256035522453L},
                               {516000.0L, 108597.91700720156512L},
                               {546000.0L, -176598.33263965325965L},
                               {715000.5L, 174716.51554715017739L},
                               {1000000.0L, 94194.505564816396764L},
                               {1500000.25L, 46192.444246569806141L},
                               {2222222.0L, -34373.578520602009405L},
                               {3000000.0L, 10229.803505234479584L},
                               {3900000.0L, 1218.4212818062212842L}}) {
        EXPECT_NEAR(SumOfLines(window.terms, t), h, 0.05L) << "t = " << t;
        EXPECT_NEAR(SumOfLines(printout.terms, t), h, 0.05L) << "t = " << t;
    }
}

/// 1.21 / (s^2 + 2E-11 s + 1.21): up to the recommended time, 5.5E11, half a unit of the 17th digit
/// of the frequency, 1.1, turns the phase by 3E-5, sixty times half a unit of the sixth decimal
/// with which the tables show the peak, 2.
TEST(AnalyticText, WritesTheSeriesWhereNoDigitsAreEnough) {
    const StepResponse response = ResponseOf({1.21}, {1.21, 2e-11, 1});
    EXPECT_EQ(AnalyticWindowLines(response).seriesEnd, Real48(5.5e11));
    EXPECT_EQ(AnalyticPrintoutLines(response).seriesEnd, Real48(5.5e11));
}

TEST(AnalyticText, ShowsPowersOfTimeForRepeatedPoles) {
    EXPECT_THAT(AnalyticWindowLines(ResponseOf({1}, {1, 3, 3, 1})).terms,
                ElementsAre("1*ex(0*t)+"_cp, "-1*ex(-1*t)+"_cp, "-1*t*ex(-1*t)+"_cp,
                            "-0.5*t^2*ex(-1*t)+"_cp));
    EXPECT_THAT(AnalyticPrintoutLines(ResponseOf({1}, {0, 0, 1})).terms,
                ElementsAre("0*exp(0t)*cos(0t+0)+"_cp, "0.5*t^2*exp(0t)*cos(0t+0)+"_cp));
}

/// Real48 would hide a NaN as zero, so the terms are asked.
TEST(Responses, SurvivesDamagedFunctionFiles) {
    const auto sample = TransferFunction::Of({1, 2}, Product({{0}, {-1, 4}, {{-2, 3}, 3}, {-40}}));
    ForDamagedCopies({EncodeTransferFunction(sample)}, [](const Bytes& bytes) {
        const auto function = DecodeTransferFunction(bytes);
        if (!function) return;
        FrequencyResponse sweep(*function);
        EXPECT_LE(Abs(sweep.FrequencyResponseAt(1).phase), 3.1416);
        const auto response = PrepareStepResponse(*function);
        if (!response) return;
        for (const Text& line : AnalyticWindowLines(*response).terms) {
            EXPECT_EQ(line.find('n'), Text::npos) << ToUtf8(line);
        }
    });
}

}  // namespace
}  // namespace v2k::test
