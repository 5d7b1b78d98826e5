#include "numeric/analytic_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>

#include "base/number_text.h"

namespace v2k {
namespace {

/// Terms up to this many times the response itself are shown in the usual room.
constexpr Extended kUsualCancellation = 100;
constexpr int kSamples = 50;
constexpr int kMostDigits = 18;

constexpr int kWindowBudget = 9;
constexpr int kPrintoutBudget = 7;

/// How many times larger than the peak of h(t) its terms get, over the recommended time.
Extended Cancellation(const StepResponse& response) {
    Extended size = 0;
    Extended peak = 0;
    for (int i = 0; i <= kSamples; ++i) {
        const Extended t = response.endTime.Wide() * i / kSamples;
        size = std::max(size, SumOfModes(response.modes, t).size);
        peak = std::max(peak, std::abs(SumOfModes(response.earlyModes, t).value));
    }
    return peak > 0 ? std::max(size / peak, 1.0L) : 1;
}

/// In the manner of FormatReal, with more digits than six bytes hold.
Text SignificantText(Extended x, int digits) {
    if (x == 0) return "0";
    std::array<char, 2 * kMostDigits> buffer{};
    const auto written =
        std::to_chars(buffer.begin(), buffer.end(), x, std::chars_format::general, digits);
    Text text(buffer.data(), written.ptr);
    const auto e = text.find('e');
    return e == Text::npos ? text : TidyNumberText(text.replace(e, 1, "E"));
}

/// Writes the numbers of one formula: in the usual room if its poles are simple and well apart,
/// otherwise with the digits that the room promises and those that cancel on top.
class Numbers {
public:
    Numbers(const StepResponse& response, int budget, const NumberStyle& style)
        : budget_(budget), style_(style) {
        const Extended cancellation = Cancellation(response);
        const bool simple = std::ranges::all_of(response.terms, [](const StepTerm& term) {
            return term.power == 0 && Real48::Checked(term.amplitude);
        });
        if (simple && cancellation <= kUsualCancellation) return;
        digits_ = RoundClamped(budget - 2 + std::log10(cancellation), 1, kMostDigits);
    }

    Text operator()(Extended x) const {
        return digits_ ? SignificantText(x, *digits_) : FormatReal(x, budget_, style_);
    }

    /// The tables' round factor is too coarse where the last digits count.
    Text Degrees(Extended radians) const {
        return (*this)(radians * (digits_ ? 180 / std::numbers::pi_v<Extended> : 57.3L));
    }

private:
    int budget_;
    NumberStyle style_;
    std::optional<int> digits_;
};

Text PowerText(int power) {
    if (power == 0) return {};
    return power == 1 ? "*t" : "*t^" + std::to_string(power);
}

}  // namespace

std::vector<Text> AnalyticWindowLines(const StepResponse& response) {
    const Numbers number(response, kWindowBudget, {});
    std::vector<Text> lines;
    for (const StepTerm& term : response.terms) {
        Text line =
            number(term.amplitude) + PowerText(term.power) + "*ex(" + number(term.decay) + "*t)";
        if (term.frequency != 0) {
            line += "*cos(" + number(term.frequency) + "*t " + number(-term.phase) + ")";
        }
        lines.push_back(line + "+");
    }
    return lines;
}

std::vector<Text> AnalyticPrintoutLines(const StepResponse& response) {
    const Numbers number(response, kPrintoutBudget, kDynamicsNumbers);
    std::vector<Text> lines;
    for (const StepTerm& term : response.terms) {
        lines.push_back(number(term.amplitude) + PowerText(term.power) + "*exp(" +
                        number(term.decay) + "t)*cos(" + number(term.frequency) + "t+" +
                        number.Degrees(-term.phase) + ")+");
    }
    return lines;
}

}  // namespace v2k
