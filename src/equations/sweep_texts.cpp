#include "equations/sweep_texts.h"

#include <utility>

#include "base/number_text.h"
#include "equations/number_texts.h"
#include "numeric/pole_text.h"

namespace v2k::equations {
namespace {

/// A line of the polynomial that is longer takes no more terms.
constexpr int kFullLine = 65;
constexpr int kEchoIndent = 9;
constexpr int kZeroRootIndent = 12;
constexpr int kPrintIndent = 10;
constexpr int kPrintWidth = 10;
/// Where the second real root of a line of the list begins.
constexpr int kHalfListLine = 10;

Text FactorText(Real48 a, int power) {
    if (power > 0 && Abs(a) == 1) return a < 0 ? "-"_cp : ""_cp;
    return FormatRealCompact(a, 7);
}

/// The root finder stops a root that is beyond the six-byte range at the range's end.
Text PartText(Real48 part, int digits) {
    return Abs(part) == Real48::Max() ? FormatSignedMaxMin(part) : FormatRealCompact(part, digits);
}

/// The echo gives a root ten digits, the list beside the graph five, and the printout nine, each
/// part in a column of eleven.
constexpr PoleStyle kEchoedRoots = {.number = PartText, .exponent = SureExponentText, .room = 10};
constexpr PoleStyle kListedRoots = {
    .number = PartText, .exponent = SureExponentText, .room = 5, .plusMinus = "+-j"_cp};
constexpr PoleStyle kPrintedRoots = {.number = PartText,
                                     .exponent = SureExponentText,
                                     .room = kPrintWidth - 1,
                                     .plusMinus = "+-j"_cp,
                                     .column = kPrintWidth + 1};

/// With more digits than the width is meant for, where it takes them to tell the steps apart.
Text ParameterText(const Sweep& sweep, int step, int width) {
    const Real48 x = sweep.X(step);
    const Real48 tolerance = Abs(sweep.Input().range.step) / 100;
    const auto blurs = [&](TextView text) {
        return Abs(ParseReal(TrimRight(text)).value_or(x) - x) > tolerance;
    };
    Text text = FormatRealPadded(x, width);
    for (int digits = width; digits <= kMostCompactDigits && blurs(text); ++digits) {
        text = FormatRealCompact(x, digits) + ' ';
    }
    return "X="_cp + text;
}

/// The root starts in its column, or further right where X would run into it.
Text EchoLine(const Text& lead, const RootEcho& root) {
    if (root.AtOrigin()) return lead + Blanks(kZeroRootIndent) + '0';
    return PadRight(Text(TrimRight(lead)) + ' ', kEchoIndent) + PoleText(root, kEchoedRoots);
}

/// A line for each root; the first begins with the lead, which else gets a line to itself.
Text StepLines(const Text& lead, std::span<const RootEcho> roots,
               Text (*line)(const Text&, const RootEcho&)) {
    if (roots.empty() && !lead.empty()) return lead + kNewLine;
    Text text;
    for (const RootEcho& root : roots) text += line(text.empty() ? lead : ""_cp, root) + kNewLine;
    return text;
}

Text PrintedLine(const Text& lead, const RootEcho& root) {
    return PadRight(lead, kPrintIndent) + PoleText(root, kPrintedRoots);
}

}  // namespace

std::vector<Text> WritePolynomial(const Polynomial& p) {
    std::vector<Text> lines;
    Text upper = " "_cp;
    Text lower;
    const int degree = static_cast<int>(p.size()) - 1;
    for (int i = degree; i >= 0; --i) {
        if (p[i] == 0) continue;
        if (std::ssize(lower) > kFullLine) {
            lines.push_back(std::exchange(upper, " "_cp));
            lines.push_back(std::exchange(lower, ""_cp) + (p[i] < 0 ? '-' : '+'));
        }
        const Text factor = (p[i] > 0 && i < degree ? "+"_cp : ""_cp) + FactorText(p[i], i);
        lower += i > 0 ? factor + "P "_cp : factor;
        upper += Blanks(static_cast<int>(factor.size()));
        if (i > 1) upper += PadRight(IntegerText(i), 2);
    }
    lines.push_back(upper);
    lines.push_back(lower + "=0"_cp);
    return lines;
}

Text EchoText(const Sweep& sweep) {
    const int step = sweep.StepsDone() - 1;
    const Text lead = sweep.Input().DependsOnX() ? ParameterText(sweep, step, 8) : ""_cp;
    return StepLines(lead, sweep.RootsOf(step), EchoLine);
}

std::vector<Text> RootListLines(std::span<const RootEcho> roots, int rows) {
    std::vector<Text> lines;
    for (std::size_t i = 0; i < roots.size(); ++i) {
        const bool crowded = std::ssize(lines) + std::ssize(roots.subspan(i)) > rows;
        Text line = PoleText(roots[i], kListedRoots);
        if (crowded && i + 1 < roots.size() && roots[i].root.im == 0 && roots[i + 1].root.im == 0) {
            line = PadRight(line, kHalfListLine) + PoleText(roots[++i], kListedRoots);
        }
        lines.push_back(line);
    }
    return lines;
}

Text PrintoutText(const Sweep& sweep, int step) {
    const Text lead = sweep.Input().DependsOnX() ? ParameterText(sweep, step, kPrintWidth) : ""_cp;
    return StepLines(lead, sweep.RootsOf(step), PrintedLine);
}

Text RangeFaultText(RangeFault fault, int degree) {
    switch (fault) {
        case RangeFault::NoRange: return "Задайте конечное значение, отличное от начального."_cp;
        case RangeFault::ZeroStep: return "Задайте шаг, отличный от нуля."_cp;
        case RangeFault::WrongDirection:
            return "Шаг уводит от конечного значения. Измените его знак."_cp;
        case RangeFault::StepTooSmall: return "Такой шаг не изменяет X. Увеличьте шаг."_cp;
        case RangeFault::TooManySteps:
            return "Шагов больше "_cp + IntegerText(kMostRoots / degree) +
                   ". Увеличьте шаг или сузьте интервал."_cp;
        case RangeFault::Overflow: break;
    }
    return "При таких X коэффициенты превышают 1.7E+38. Сузьте интервал."_cp;
}

}  // namespace v2k::equations
