/*
 * Checks printed polynomial roots against known ones, and supplies polynomials whose roots lie
 * close together. Read turns a printed number into its value and the unit of its last digit, and
 * Near allows half that unit of error. EveryDigitIsTrue applies both to the real and imaginary
 * parts of each line and then compares the number of roots.
 */
#include "printed_roots.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/number_text.h"

namespace v2k::test {
namespace {

/// A number as printed, and the size of a unit in its last digit.
struct PrintedNumber {
    Extended value;
    Extended unit;
};

std::optional<PrintedNumber> Read(TextView text) {
    const std::string number = ToUtf8(TrimLeft(TrimRight(text)));
    if (number.empty() || number.find_first_not_of("0123456789.-+E") != std::string::npos) {
        return std::nullopt;
    }
    const auto exponent = number.find('E');
    const auto point = number.substr(0, exponent).find('.');
    const int decimals = point == std::string::npos
                             ? 0
                             : static_cast<int>(std::min(exponent, number.size()) - point - 1);
    const int power = exponent == std::string::npos ? 0 : std::stoi(number.substr(exponent + 1));
    // "1.5E3" has one decimal and the power 3, so its unit is 10^(3 - 1) = 100, and it stands for
    // 1450 to 1550. "12300" has the unit 1.
    return PrintedNumber{std::strtold(number.c_str(), nullptr), std::pow(10.0L, power - decimals)};
}

bool Near(PrintedNumber printed, Extended truth) {
    return std::abs(printed.value - truth) <= printed.unit / 2;
}

}  // namespace

// The roots of the six-byte coefficients were computed with 100 digits.
const std::vector<StoredPolynomial>& ClusteredRoots() {
    // Each stored value is an integer of at most 40 bits times a power of two, so the literals are
    // exact: 0x8000000000p-39 is 1. Rounding to that width moves clustered roots far: the four
    // typed between -3456.7 and -3456.81 spread in their real parts from -3461.46 to -3452.05.
    static const std::vector<StoredPolynomial> polynomials = {
        // Three roots about 12345.61.
        {{"1", "-37036.8370368", "457242432.563341", "-1881645940127.46"},
         {0x8000000000p-39L, -0x90acd6480bp-24L, 0xda07ba0482p-11L, -0xdb0d6b3ed0p1L},
         {{12344.1868644239844001L, 0},
          {12346.3250861822395962L, 1.23461145230779219281L},
          {12346.3250861822395962L, -1.23461145230779219281L}}},
        // (s + 3456.7) (s + 3456.734567) (s + 3456.769134) (s + 3456.803701)
        {{"1", "13827.007402", "71694800.132623852379", "165220755339.348781516959573578",
          "142781787922228.225919138194677"},
         {0x8000000000p-39L, 0xd80c079464p-26L, 0x88bf3a043ep-13L, 0x99dfb29e2dp-2L,
          0x81dbf9bfdfp8L},
         {{-3461.46121097650016081L, 0},
          {-3452.05120117105300428L, 0},
          {-3456.7474949276291334L, 4.70468247968902771042L},
          {-3456.7474949276291334L, -4.70468247968902771042L}}},
        // (s + 1)^3 (s + 1.001)^2
        {{"1", "5.002", "10.008001", "10.012003", "5.008003", "1.002001"},
         {0x8000000000p-39L, 0xa010624dd3p-37L, 0xa020c5a815p-36L, 0xa0312a0ec7p-36L,
          0xa0418f81e9p-37L, 0x8041919ac8p-39L},
         {{-1.002218540743008739L, 0},
          {-1, 0},
          {-0.998784156592885551417L, 0},
          {-1.00049865133225658161L, 0.00156484674087631259096L},
          {-1.00049865133225658161L, -0.00156484674087631259096L}}},
    };
    return polynomials;
}

std::vector<Real48> StoredPolynomial::Coefficients() const {
    std::vector<Real48> ascending;
    // Going from the end turns highest power first into lowest first. Both lists are read at the
    // same index, so stored must be as long as typed.
    for (std::size_t i = typed.size(); i-- > 0;) {
        ascending.push_back(ParseReal(FromUtf8(typed[i])).value());
        if (ascending.back().Wide() != stored[i]) ADD_FAILURE() << typed[i] << " is not as stored";
    }
    return ascending;
}

testing::AssertionResult EveryDigitIsTrue(std::span<const Text> lines,
                                          std::span<const Complex> roots) {
    std::size_t printed = 0;
    for (const Text& line : lines) {
        if (TrimLeft(line).empty()) continue;
        const auto pair = line.find("+-j"_cp);
        const auto re = Read(TextView(line).substr(0, pair));
        // A real root borrows the unit of its real part. "-3456.7" agrees with the root -3456.747
        // +- 4.705j in the real part, but 4.705 exceeds 0.05, so the line is rejected.
        const auto im = pair == Text::npos ? PrintedNumber{0, re ? re->unit : 0}
                                           : Read(TextView(line).substr(pair + 3));
        if (!re || !im) return testing::AssertionFailure() << "no root in " << ToUtf8(line);
        const bool found = std::ranges::any_of(roots, [&](Complex root) {
            return Near(*re, root.real()) && Near(*im, std::abs(root.imag()));
        });
        if (!found) return testing::AssertionFailure() << ToUtf8(line) << " is no root";
        printed += pair == Text::npos ? 1 : 2;
    }
    // The loop judges only the lines that are there; a root left out shows in this count.
    if (printed != roots.size()) {
        return testing::AssertionFailure() << printed << " roots printed of " << roots.size();
    }
    return testing::AssertionSuccess();
}

}  // namespace v2k::test
