/*
 * Checks the amplitude and phase that one sweep object reports as it visits a list of frequencies
 * in order. Each test gives numerator and denominator in ascending powers to ExpectSweep, which
 * compares every sample. The expected phase runs on past half a turn instead of being folded back,
 * so a case fixes the whole path as well as the single points.
 */
#include "numeric/frequency_response.h"

#include <gmock/gmock.h>

#include <numbers>

#include "known_functions.h"

namespace v2k::test {
namespace {

constexpr double kPi = std::numbers::pi;

struct Sample {
    double w;
    double amplitude;
    double phase;
};

// Amplitudes are compared relatively, so an expected amplitude of zero admits nothing but zero.
void ExpectSweep(const Polynomial& b, const Polynomial& a, const std::vector<Sample>& samples) {
    FrequencyResponse sweep(TransferFunction::Of(b, a));
    for (const auto& [w, amplitude, phase] : samples) {
        const FrequencyPoint point = sweep.FrequencyResponseAt(w);
        EXPECT_NEAR(point.amplitude.Wide(), amplitude, 1e-8 * amplitude) << "w = " << w;
        EXPECT_NEAR(point.phase.Wide(), phase, 1e-8) << "w = " << w;
    }
}

TEST(FrequencyResponse, StartsWithinHalfATurn) {
    ExpectSweep({1}, {1, 1}, {{0, 1, 0}, {1, std::sqrt(0.5), -kPi / 4}});
    ExpectSweep({-3}, {2, 2}, {{0, 1.5, kPi}, {1, 1.5 * std::sqrt(0.5), 3 * kPi / 4}});
    ExpectSweep({1}, {0, 0, 1}, {{2, 0.25, kPi}});
    // Six lags at w = 1 turn by -6 * pi / 4 = -3 pi / 2, which a sweep that starts there gives as
    // pi / 2.
    ExpectSweep({1}, Product({{-1, 6}}), {{1, 0.125, kPi / 2}});
    ExpectSweep({0, 1}, {1}, {{5, 5, kPi / 2}});
}

TEST(FrequencyResponse, CountsEveryTurnHoweverCoarseTheSweep) {
    for (const double step : {0.1, 9.0}) {
        std::vector<Sample> lags;
        std::vector<Sample> allPass;
        for (int i = 0; i <= 50; ++i) {
            const double w = i * step;
            // With step 9 the first interval already turns the phase by 7 * atan(9), about 10.2,
            // more than a full turn.
            lags.push_back({w, std::pow(1 + w * w, -7.0 / 2), -7 * std::atan(w)});
            allPass.push_back({w, 1, -4 * std::atan2(0.5 * w, 4.0625 - w * w)});
        }
        ExpectSweep({1}, Product({{-1, 7}}), lags);
        ExpectSweep(Product({{{0.25L, 2}, 2}}), Product({{{-0.25L, 2}, 2}}), allPass);
    }
}

TEST(FrequencyResponse, PassesRootsOnTheAxisAsIfJustDamped) {
    const double most = Real48::Max().Wide();
    ExpectSweep({1}, {0, 1}, {{0, most, -kPi / 2}, {4, 0.25, -kPi / 2}});
    // The pole pair at w = 1 gives the largest number and already the phase behind it; going back
    // to w = 0 must undo the half turn.
    ExpectSweep({1}, {1, 0, 1}, {{0, 1, 0}, {1, most, -kPi}, {2, 1.0 / 3, -kPi}, {0, 1, 0}});
    ExpectSweep({1, 0, 1}, {1}, {{0, 1, 0}, {1, 0, kPi}, {2, 3, kPi}});
    ExpectSweep({1}, Product({{{0, 1.1L}, 2}}), {{0, 1 / 1.4641, 0}, {2, 1 / 7.7841, -2 * kPi}});
    ExpectSweep({0, 3}, {0, 2, 1}, {{0, 1.5, 0}});
    ExpectSweep({0}, {0, 1}, {{0, 0, 0}, {1, 0, 0}});
}

TEST(FrequencyResponse, DoesNotOverflowOnTheWay) {
    ExpectSweep(Product({{-2, 19}}), Product({{-1, 19}}), {{0, 524288, 0}, {1e30, 1, 0}});
}

}  // namespace
}  // namespace v2k::test
