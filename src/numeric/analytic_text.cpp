#include "numeric/analytic_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "base/number_text.h"

namespace v2k {
namespace {

/// Terms up to this many times the response itself are shown in the usual room.
constexpr Extended kUsualCancellation = 50;
constexpr int kSamples = 50;

/// A term found from the poles by residues is off by at most this share of its size, as is the
/// sum of the terms,
constexpr Extended kTermError = 64 * kWideEpsilon;
/// so this many significant digits of a term are true: the largest count whose last digit's half
/// unit is still above that error.
constexpr int kTrueDigits = 17;
static_assert(kTermError <= 0.5e-16L && kTermError > 0.5e-17L);

constexpr Extended kDegreesPerRadian = 57.3L;

constexpr int kWindowBudget = 9;
constexpr int kPrintoutBudget = 7;

/// The largest values over the recommended time.
struct Extent {
    /// Of |h(t)|.
    Extended peak = 0;
    /// Of the sum of the terms' sizes.
    Extended size = 0;

    /// How many times the terms outweigh the response.
    Extended Cancellation() const { return peak > 0 ? std::max(size / peak, 1.0L) : 1; }
};

Extent ExtentOf(const StepResponse& response, const std::vector<Mode>& modes) {
    Extent extent;
    for (int i = 0; i <= kSamples; ++i) {
        const Real48 t = response.endTime.Wide() * i / kSamples;
        extent.peak = std::max(extent.peak, Abs(StepResponseAt(response, t)).Wide());
        extent.size = std::max(extent.size, SumOfModes(modes, t.Wide()).size);
    }
    return extent;
}

/// Whether a term t^k exp(-at), which peaks at t = k/a, stays below the level up to `until`.
bool IsTail(const StepTerm& term, Extended level, Extended until) {
    if (term.power == 0 || term.decay > 0 || (term.decay == 0 && std::isinf(until))) return false;
    const Extended top = term.decay == 0 ? until : std::min(term.power / -term.decay, until);
    return std::abs(term.amplitude) * std::pow(top, term.power) * std::exp(term.decay * top) <
           level;
}

/// In the manner of FormatReal, with more digits than six bytes hold.
Text SignificantText(Extended x, int digits) {
    if (x == 0) return "0"_cp;
    std::array<char, 2 * kTrueDigits> buffer{};
    const auto written =
        std::to_chars(buffer.begin(), buffer.end(), x, std::chars_format::general, digits);
    Text text(AsciiText(std::string_view(buffer.data(), written.ptr)));
    const auto e = text.find('e');
    return e == Text::npos ? text : TidyNumberText(text.replace(e, 1, "E"_cp));
}

/// The terms of one formula and how to write their numbers: in the usual room if the poles are
/// simple and well apart, otherwise with the digits of that room and those that cancel on top.
/// The terms are those of the closed form, unless that would take more digits than its terms have
/// true; then they are the tables' own series, which holds up to the recommended time.
class Formula {
public:
    Formula(const StepResponse& response, int budget, const NumberStyle& style)
        : terms_(response.terms), budget_(budget), style_(style) {
        Extent extent = ExtentOf(response, response.modes);
        Extended until = std::numeric_limits<Extended>::infinity();
        if (DigitsFor(extent) > kTrueDigits) {
            extent = ExtentOf(response, response.earlyModes);
            terms_ = TermsOf(response.earlyModes);
            until = response.endTime.Wide();
            seriesEnd_ = response.endTime;
        }
        const bool simple = std::ranges::all_of(terms_, [](const StepTerm& term) {
            return term.power == 0 && Real48::Checked(term.amplitude);
        });
        if (simple && extent.Cancellation() <= kUsualCancellation) return;
        digits_ = std::min(DigitsFor(extent), kTrueDigits);
        const Extended unseen = extent.peak * std::pow(10.0L, -budget);
        std::erase_if(terms_, [=](const StepTerm& term) { return IsTail(term, unseen, until); });
    }

    const StepResponseTerms& Terms() const { return terms_; }
    std::optional<Real48> SeriesEnd() const { return seriesEnd_; }

    Text Number(Extended x) const {
        return digits_ ? SignificantText(x, *digits_) : FormatReal(x, budget_, style_);
    }

    /// A radian is 57.3 degrees, as in the tables, whatever the digits: one reading for every line.
    Text Degrees(Extended radians) const { return Number(radians * kDegreesPerRadian); }

private:
    /// Those of the budget, and those that the terms' cancellation takes on top.
    int DigitsFor(const Extent& extent) const {
        constexpr int kAnyCount = 99;
        return RoundClamped(budget_ - 1 + std::log10(extent.Cancellation()), 1, kAnyCount);
    }

    StepResponseTerms terms_;
    int budget_;
    NumberStyle style_;
    std::optional<int> digits_;
    std::optional<Real48> seriesEnd_;
};

Text PowerText(int power) {
    if (power == 0) return {};
    return power == 1 ? "*t"_cp : "*t^"_cp + IntegerText(power);
}

}  // namespace

AnalyticLines AnalyticWindowLines(const StepResponse& response) {
    const Formula formula(response, kWindowBudget, {});
    AnalyticLines lines = {.seriesEnd = formula.SeriesEnd()};
    for (const StepTerm& term : formula.Terms()) {
        Text line = formula.Number(term.amplitude) + PowerText(term.power) + "*ex("_cp +
                    formula.Number(term.decay) + "*t)"_cp;
        if (term.frequency != 0) {
            line += "*cos("_cp + formula.Number(term.frequency) + "*t "_cp +
                    formula.Number(-term.phase) + ")"_cp;
        }
        lines.terms.push_back(line + "+"_cp);
    }
    return lines;
}

Text SeriesEndText(Real48 end) {
    constexpr int kEndWidth = 10;
    return "Ряд верен при 0<=t<="_cp + FormatReal(end, kEndWidth) + "; далее см. таблицу h(t)"_cp;
}

AnalyticLines AnalyticPrintoutLines(const StepResponse& response) {
    const Formula formula(response, kPrintoutBudget, kDynamicsNumbers);
    AnalyticLines lines = {.seriesEnd = formula.SeriesEnd()};
    for (const StepTerm& term : formula.Terms()) {
        lines.terms.push_back(formula.Number(term.amplitude) + PowerText(term.power) + "*exp("_cp +
                              formula.Number(term.decay) + "t)*cos("_cp +
                              formula.Number(term.frequency) + "t+"_cp +
                              formula.Degrees(-term.phase) + ")+"_cp);
    }
    return lines;
}

}  // namespace v2k
