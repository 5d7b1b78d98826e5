#include "numeric/analytic_text.h"

#include <algorithm>
#include <array>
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
/// The h(t) tables of both programs show a value in this many characters.
constexpr int kTableWidth = 8;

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

/// The largest of t^power exp(decay t) over 0 <= t <= until, which is where the slope is 0 or at
/// an end.
Extended PeakOf(int power, Extended decay, Extended until) {
    const Extended t = decay < 0 ? std::min(power / -decay, until) : until;
    return std::pow(t, power) * std::exp(decay * t);
}

/// size * peak, where a size of 0 wins over an infinite peak.
Extended Scaled(Extended size, Extended peak) { return size == 0 ? 0 : size * peak; }

/// The largest |term| up to `until`.
Extended TermPeak(const StepTerm& term, Extended until) {
    return Scaled(std::abs(term.amplitude), PeakOf(term.power, term.decay, until));
}

/// Whether a term t^k exp(-at), which peaks at t = k/a, stays below the level up to `until`.
bool IsTail(const StepTerm& term, Extended level, Extended until) {
    if (term.power == 0 || term.decay > 0 || (term.decay == 0 && std::isinf(until))) return false;
    return TermPeak(term, until) < level;
}

/// Half a unit of the last place that a table shows of a value as large as `peak`.
Extended HalfUnitShown(Extended peak, const NumberStyle& table) {
    if (peak == 0) return 0;
    // A value of the peak's decade with more digits than a column has room for.
    constexpr Extended kManyDigits = 1.2345678912345L;
    const Real48 sample = kManyDigits * PowerOfTen(DecimalExponent(peak)).Wide();
    const Text shown = FormatReal(sample, kTableWidth, table);
    const std::size_t e = std::min(shown.find('E'), shown.size());
    const std::size_t point = std::min(shown.find('.'), e);
    int exponent = 0;
    if (e < shown.size())
        std::from_chars(shown.data() + e + 1, shown.data() + shown.size(), exponent);
    const auto decimals = static_cast<int>(point < e ? e - point - 1 : 0);
    return std::pow(10.0L, exponent - decimals) / 2;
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

/// What a number's text stands for, to all the digits that it has.
Extended ValueOf(const Text& text) {
    Extended value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

/// The significant digits of a number's text: 4 in "-0.01230", 2 in "1.4E-6".
int DigitsOf(const Text& text) {
    int digits = 0;
    for (const char c : text) {
        if (c == 'E') break;
        if ((c > '0' && c <= '9') || (c == '0' && digits > 0)) ++digits;
    }
    return digits;
}

/// The numbers of a line, in the order in which they stand.
enum Quantity { kAmplitude, kDecay, kFrequency, kPhase, kQuantities };
using Numbers = std::array<Extended, kQuantities>;

/// How one line is written: each number in the room of the budget, or with so many digits.
struct Line {
    std::array<std::optional<int>, kQuantities> digits;
    std::array<Text, kQuantities> texts;
    /// How far the written term may be from the term, for each of its numbers.
    Numbers errors{};
};

/// The terms of one formula and how to write their numbers: in the usual room if the poles are
/// simple and well apart, otherwise with the digits of that room and those that cancel on top.
/// Each number then gets more digits, the one whose rounding weighs most first, until the lines
/// sum to h(t) within half a unit of the last place that the table shows, up to the recommended
/// time: a slow decay or a high frequency multiplies its rounding by t.
/// The terms are those of the closed form, unless no digits that its terms have true would do;
/// then they are the tables' own series, which holds up to the recommended time.
class Formula {
public:
    struct Style {
        int budget;
        NumberStyle numbers;
        /// Of the phase as the lines show it.
        Extended phaseUnit;
        NumberStyle table;
    };

    Formula(const StepResponse& response, const Style& style)
        : style_(style), end_(response.endTime.Wide()) {
        const Extent extent = ExtentOf(response, response.modes);
        if (DigitsFor(extent) <= kTrueDigits &&
            Write(response.terms, extent, std::numeric_limits<Extended>::infinity())) {
            return;
        }
        seriesEnd_ = response.endTime;
        // The series is the best there is, even where no digits are enough.
        Write(TermsOf(response.earlyModes), ExtentOf(response, response.earlyModes), end_);
    }

    const StepResponseTerms& Terms() const { return terms_; }
    std::optional<Real48> SeriesEnd() const { return seriesEnd_; }
    const Text& Number(std::size_t term, Quantity quantity) const {
        return lines_[term].texts[quantity];
    }

private:
    /// Those of the budget, and those that the terms' cancellation takes on top.
    int DigitsFor(const Extent& extent) const {
        constexpr int kAnyCount = 99;
        return RoundClamped(style_.budget - 1 + std::log10(extent.Cancellation()), 1, kAnyCount);
    }

    /// Whether the terms can be written so that they sum to h(t). `until` is the time up to which
    /// a term that is dropped must stay unseen.
    bool Write(StepResponseTerms terms, const Extent& extent, Extended until) {
        terms_ = std::move(terms);
        Extended allowance = HalfUnitShown(extent.peak, style_.table) - kTermError * extent.size;
        std::optional<int> digits;
        const bool simple = std::ranges::all_of(terms_, [](const StepTerm& term) {
            return term.power == 0 && Real48::Checked(term.amplitude);
        });
        if (!simple || extent.Cancellation() > kUsualCancellation) {
            digits = std::min(DigitsFor(extent), kTrueDigits);
            allowance -=
                DropTails(extent.peak * std::pow(10.0L, -style_.budget), until, allowance / 2);
        }
        lines_.assign(terms_.size(), {});
        for (std::size_t i = 0; i < terms_.size(); ++i) {
            lines_[i].digits.fill(digits);
            Rewrite(i);
        }
        return Widen(allowance);
    }

    /// Drops the terms that stay below `level` up to `until`, as long as together they stay
    /// within `room` up to the end time. Gives what they take of it.
    Extended DropTails(Extended level, Extended until, Extended room) {
        Extended dropped = 0;
        std::erase_if(terms_, [&](const StepTerm& term) {
            if (!IsTail(term, level, until) || dropped + TermPeak(term, end_) > room) return false;
            dropped += TermPeak(term, end_);
            return true;
        });
        return dropped;
    }

    /// Adds a digit to the number that is furthest off, until the lines' errors fit into the
    /// allowance; false where the true digits run out first.
    bool Widen(Extended allowance) {
        while (!(SumOfErrors() <= allowance)) {
            std::optional<std::pair<std::size_t, Quantity>> furthest;
            Extended largest = 0;
            for (std::size_t i = 0; i < lines_.size(); ++i) {
                for (const Quantity q : {kAmplitude, kDecay, kFrequency, kPhase}) {
                    const Line& line = lines_[i];
                    if (line.errors[q] > largest && line.digits[q].value_or(0) < kTrueDigits) {
                        largest = line.errors[q];
                        furthest = {i, q};
                    }
                }
            }
            if (!furthest) return false;
            auto& [i, q] = *furthest;
            std::optional<int>& digits = lines_[i].digits[q];
            digits = std::min(digits.value_or(DigitsOf(lines_[i].texts[q])) + 1, kTrueDigits);
            Rewrite(i);
        }
        return true;
    }

    Extended SumOfErrors() const {
        Extended sum = 0;
        for (const Line& line : lines_) {
            for (const Extended error : line.errors) sum += error;
        }
        return sum;
    }

    /// The numbers of a term as its line shows them.
    Numbers Shown(const StepTerm& term) const {
        return {term.amplitude, term.decay, term.frequency, -term.phase * style_.phaseUnit};
    }

    Text TextOf(Extended x, std::optional<int> digits) const {
        return digits ? SignificantText(x, *digits) : FormatReal(x, style_.budget, style_.numbers);
    }

    /// The texts of a term's numbers, and their errors: the written term differs from the term by
    /// at most the sum of the roundings of its numbers, each times what t makes of it.
    void Rewrite(std::size_t i) {
        Line& line = lines_[i];
        const StepTerm& term = terms_[i];
        const Numbers exact = Shown(term);
        Numbers written{};
        for (const Quantity q : {kAmplitude, kDecay, kFrequency, kPhase}) {
            line.texts[q] = TextOf(exact[q], line.digits[q]);
            written[q] = ValueOf(line.texts[q]);
        }
        const auto off = [&](Quantity q) { return std::abs(written[q] - exact[q]); };
        const Extended size = std::abs(term.amplitude);
        const Extended slowest = std::max(term.decay, written[kDecay]);
        const int k = term.power;
        line.errors = {
            Scaled(off(kAmplitude), PeakOf(k, slowest, end_)),
            // |exp(a t) - exp(b t)| <= t exp(max(a, b) t) |a - b|
            Scaled(size * off(kDecay), PeakOf(k + 1, slowest, end_)),
            Scaled(size * off(kFrequency), PeakOf(k + 1, term.decay, end_)),
            Scaled(size * off(kPhase) / style_.phaseUnit, PeakOf(k, term.decay, end_)),
        };
    }

    Style style_;
    Extended end_;
    StepResponseTerms terms_;
    std::vector<Line> lines_;
    std::optional<Real48> seriesEnd_;
};

Text PowerText(int power) {
    if (power == 0) return {};
    return power == 1 ? "*t"_cp : "*t^"_cp + IntegerText(power);
}

}  // namespace

AnalyticLines AnalyticWindowLines(const StepResponse& response) {
    const Formula formula(response,
                          {.budget = kWindowBudget, .numbers = {}, .phaseUnit = 1, .table = {}});
    AnalyticLines lines = {.seriesEnd = formula.SeriesEnd()};
    for (std::size_t i = 0; i < formula.Terms().size(); ++i) {
        const StepTerm& term = formula.Terms()[i];
        Text line = formula.Number(i, kAmplitude) + PowerText(term.power) + "*ex("_cp +
                    formula.Number(i, kDecay) + "*t)"_cp;
        if (term.frequency != 0) {
            line += "*cos("_cp + formula.Number(i, kFrequency) + "*t "_cp +
                    formula.Number(i, kPhase) + ")"_cp;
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
    // A radian is 57.3 degrees, as in the tables.
    const Formula formula(response, {.budget = kPrintoutBudget,
                                     .numbers = kDynamicsNumbers,
                                     .phaseUnit = kDegreesPerRadian,
                                     .table = kDynamicsNumbers});
    AnalyticLines lines = {.seriesEnd = formula.SeriesEnd()};
    for (std::size_t i = 0; i < formula.Terms().size(); ++i) {
        lines.terms.push_back(formula.Number(i, kAmplitude) + PowerText(formula.Terms()[i].power) +
                              "*exp("_cp + formula.Number(i, kDecay) + "t)*cos("_cp +
                              formula.Number(i, kFrequency) + "t+"_cp + formula.Number(i, kPhase) +
                              ")+"_cp);
    }
    return lines;
}

}  // namespace v2k
