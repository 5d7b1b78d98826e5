/*
 * Turns a solved system, or the reason why there is no solution, into finished lines. SolutionText
 * is for the screen and picks its number format by the size of the unknown; PrintoutText puts the
 * equations before the unknowns and uses the same format for them all. Both number the unknowns
 * from 1 and build their lines with UnknownLine, so the two layouts stay alike.
 */
#include "equations/system_texts.h"

#include <utility>

#include "equations/number_texts.h"

namespace v2k::equations {
namespace {

constexpr std::size_t kCondensedColumns = 137;

Text UnknownLine(const Text& i, const Text& x, const Text& y, const Text& r, const Text& phi) {
    return "x["_cp + i + "]+jy["_cp + i + "]="_cp + x + "+j"_cp + y + "="_cp + r + "exp(j"_cp +
           phi + ")"_cp + kNewLine;
}

/// An unknown that four decimals would show as plain zero is written with exponents.
Text ShownLine(int number, const Unknown& u) {
    // The modulus decides for the whole line: r = 0.00003 gives exponents to x, y and r alike, but
    // with r = 0.3 an x of 0.00001 is shown as 0.0000. An exact zero keeps its four decimals
    // either way.
    const bool vanishes = u.r != 0 && RoundToPlaces(u.r, 4) == 0;
    const auto text = [vanishes](Real48 x) {
        return vanishes && x != 0 ? ExponentText(x, 11) : FormatFixed(x, 4);
    };
    return UnknownLine(IntegerText(number), text(u.x), text(u.y), text(u.r), FormatFixed(u.phi, 3));
}

Text PrintedLine(int number, const Unknown& u) {
    return UnknownLine(FormatByDecimals(number, 1), FormatByDecimals(u.x, 7),
                       FormatByDecimals(u.y, 7), FormatByDecimals(u.r, 7),
                       FormatByDecimals(u.phi, 7));
}

/// No number runs into the next, or over the edge of the paper.
Text EquationLine(const std::vector<ComplexValue>& equation) {
    Text text;
    Text line;
    for (const auto& [re, im] : equation) {
        const Text number = FormatByDecimals(re, 6) + 'j' + FormatByDecimals(im, 6);
        // The blank is added before the length is measured, so it counts towards the limit. A
        // continuation line starts with four blanks and needs no separator.
        if (!line.empty() && !line.ends_with(' ')) line += ' ';
        if (line.size() + number.size() > kCondensedColumns) {
            // The full line goes to the result, and the exchange leaves the indent as the start of
            // the next one.
            text += std::exchange(line, "    "_cp) + kNewLine;
        }
        line += number;
    }
    return text + line + kNewLine;
}

}  // namespace

Text SolutionText(const std::vector<Unknown>& unknowns) {
    Text text = "        Решение системы уравнений:\r\n        **** фаза в градусах ****\r\n"_cp;
    for (int i = 0; i < std::ssize(unknowns); ++i) text += ShownLine(i + 1, unknowns[i]);
    return text;
}

Text PrintoutText(const ComplexSystem& system, const std::vector<Unknown>& unknowns) {
    Text text;
    for (const auto& equation : system) text += EquationLine(equation);
    text += "Решение:"_cp + kNewLine;
    for (int i = 0; i < std::ssize(unknowns); ++i) text += PrintedLine(i + 1, unknowns[i]);
    return text;
}

Text SystemFaultText(SystemFault fault) {
    // Whatever is not Singular is reported as a result out of range, so a new kind of fault needs
    // its own branch here.
    const TextLiteral what = fault == SystemFault::Singular
                                 ? "Система вырождена: единственного решения нет."_cp
                                 : "Решение выходит за пределы чисел от 2.9E-39 до 1.7E+38."_cp;
    return what + kNewLine + "Коэффициенты сохранены. Чтобы исправить их, ответьте Y."_cp +
           kNewLine;
}

}  // namespace v2k::equations
