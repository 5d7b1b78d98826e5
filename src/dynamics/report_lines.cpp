/*
 * Turns the computed tables, the coefficients and the poles into lines of text, for the list on
 * the screen while a table runs and for the printer afterwards. Small helpers fix the widths of
 * the numbers, and the public functions join them into lines, summaries and whole printouts.
 * Screen and paper share the step lines and the wording of the summaries, but differ in some
 * widths and in the unit of the phase. Nothing is kept between calls.
 */
#include "dynamics/report_lines.h"

#include <algorithm>

#include "base/number_text.h"
#include "numeric/pole_text.h"

namespace v2k::dynamics {
namespace {

constexpr int kColumnWidth = 8;
constexpr int kCoefficientWidth = 13;

Text Number(Real48 x, int budget) { return FormatReal(x, budget, kDynamicsNumbers); }

/// The scientific form of Number, with just these digits.
Text Exponent(Real48 x, int digits) { return TidyNumberText(ScientificText(x, digits + 6)); }

/// The echo gives a pole ten characters, and the printout each part a column of eight.
constexpr PoleStyle kEchoedPoles = {
    .number = Number, .exponent = Exponent, .room = 10, .marksDoubt = true};
constexpr PoleStyle kPrintedPoles = {.number = Number,
                                     .exponent = Exponent,
                                     .room = kColumnWidth,
                                     .plusMinus = "+-j"_cp,
                                     .column = kColumnWidth,
                                     .rightAligned = true,
                                     .marksDoubt = true};

Text Column(Real48 x, int width = kColumnWidth) {
    return FormatRealRight(x, width, kDynamicsNumbers);
}

// The part that screen and paper have in common. With columns of 8 it takes 8 + 1 + 8 + 1 = 18
// characters; the screen adds a phase of 5, which makes 23, the length of kFrequencyHeading.
Text AmplitudeColumns(const FrequencyValue& value) {
    return Column(value.w) + ' ' + Column(value.amplitude) + ' ';
}

Text Coefficient(char letter, int power, Real48 value) {
    // The inner brackets are needed: they make a text first, whereas `letter + '('` would add two
    // character codes as integers. For 'b' and power 2 the line starts with "b(2) = ".
    return letter + ('(' + IntegerText(power)) + ") = "_cp + Column(value, kCoefficientWidth);
}

// Gives two to four lines: the steady value and the overshoot are left out when the table has
// none. The first value is read without a check, which relies on a step table never being empty.
Lines Summary(const StepTable& table, int overshootBudget) {
    Lines lines = {"Haч. знач."_cp + Number(table.values.front().h, 8)};
    if (const auto steady = table.SteadyValue()) {
        lines.push_back("Уст. знач."_cp + Number(*steady, 8));
    }
    lines.push_back("Max."_cp + Number(table.peak.largest, 4) + " t="_cp +
                    Number(table.peak.time, 4));
    if (const auto overshoot = table.Overshoot()) {
        lines.push_back("Перерег. "_cp + Number(*overshoot, overshootBudget) + '%');
    }
    return lines;
}

}  // namespace

Text StepLine(const StepValue& value) { return Column(value.t) + ' ' + Column(value.h); }

Lines StepSummary(const StepTable& table) { return Summary(table, 6); }

// The rounded degrees are a whole number, so 5 characters do here where the radians on paper get
// 8.
Text FrequencyLine(const FrequencyValue& value) {
    return AmplitudeColumns(value) + Column(RadToDegRounded(value.phase), 5);
}

Text FrequencySummary(const FrequencyTable& table) {
    return "Amax="_cp + Number(table.amplitudeMax, 7) + " при Wo="_cp +
           Number(table.peakFrequency, 7);
}

Lines FunctionPrintout(const TransferFunction& function) {
    Lines lines;
    // Runs from the highest power down to the constant term, so order 2 gives three lines, for
    // powers 2, 1 and 0. `pairs` must hold Order() + 1 entries.
    for (int power = function.Order(); power >= 0; --power) {
        const auto& [b, a] = function.pairs[power];
        lines.push_back(Coefficient('b', power, b) + Coefficient('a', power, a));
    }
    return lines;
}

Text EchoedPole(const RootEcho& echo) { return PoleText(echo, kEchoedPoles); }

Lines PolesPrintout(const FoundRoots& poles) {
    Lines lines;
    EchoRoots(poles, [&](const RootEcho& echo) { lines.push_back(PoleText(echo, kPrintedPoles)); });
    // The echo tells the roots in the order found, and the list holds the first one at the back.
    std::ranges::reverse(lines);
    return lines;
}

Lines StepPrintout(const StepTable& table) {
    Lines lines = {kStepHeading};
    for (const StepValue& value : table.values) lines.push_back(StepLine(value));
    // On paper the overshoot gets 5 characters, against 6 on the screen.
    for (const Text& line : Summary(table, 5)) lines.push_back(line);
    return lines;
}

Lines FrequencyPrintout(const FrequencyTable& table) {
    Lines lines = {kFrequencyHeading};
    // The table may be empty after a reversed range; the printout is then just the heading and the
    // summary.
    for (const FrequencyValue& value : table.values) {
        lines.push_back(AmplitudeColumns(value) + Column(value.phase));
    }
    lines.push_back(FrequencySummary(table));
    return lines;
}

}  // namespace v2k::dynamics
