/*
 * Supplies the table that describes the drive's parameters, together with the defaults, names and
 * number texts drawn from it. Forms and checks walk the table and the parameters by the same
 * index. FaithfulText is what ValueText relies on to keep a narrow field from misstating a value.
 */
#include "synthesis/drive_data.h"

#include "base/number_text.h"

namespace v2k::synthesis {

// Row i describes params[i], so the rows must keep the order of kFields in Parameters. The loop
// check's form takes the first 12, up to Ttg, so moving a row across that border changes the form.
// The numbers are the standard value, the two limits, the width and the decimals.
constexpr std::array<ParameterRow, kParameterCount> kParameterTable = {{
    {"Момент инерции первой массы J1,кг*м^2"_cp, 0.1, 0, 80, 5, 3},
    {"Момент инерции второй массы J2,кг*м^2"_cp, 0.3, 0, 1500, 5, 3},
    {"Жесткость передачи С,  Н*м"_cp, 50, 0, 1000000, 6, 2},
    {"Момент двигателя номинальный Мн, Н*м"_cp, 27.5, 0, 100, 5, 2},
    {"Скорость двигателя номинальная Wн , 1/с"_cp, 157.5, 10.5, 400, 6, 2},
    {"Ток двигателя номинальный Iн, А"_cp, 21.9, 0, 1000, 6, 2},
    {"Напряжение двигателя номинальное Uн, В"_cp, 220, 0, 1000, 4, 2},
    {"Сопротивление якорной цепи Rя.ц. , Ом"_cp, 0.65, 0, 10, 5, 3},
    {"Постоянная времени якорной цепи Тя.ц. ,с"_cp, 0.025, 0, 2, 5, 3},
    {"Постоянная времени ТП Ттп , с"_cp, 0.01, 0.005, 0.0151, 5, 3},
    {"Пост. времени датчика тока Тдт , с"_cp, 0.001, 0.0000009, 0.01, 6, 4},
    {"Пост. времени тахогенератора Ттг , с"_cp, 0.001, 0.0000009, 0.01, 6, 4},
    {"Коэффициент передачи ТП   kтп"_cp, 30, 10, 50, 4, 1},
    {"Коэффициент передачи датчика тока kдт, В/А"_cp, 0.3, 0.05, 1, 4, 1},
    {"Коэффициент передачи тахогенератора kтг,В*"_cp, 0.1, 0.05, 0.35, 4, 1},
    {"Коэффициент перегрузки двигателя    kп"_cp, 3, 0, 5, 3, 1},
    {"Напряжение отсечки  БТО   Uбто,  В"_cp, 15, 5, 25, 3, 1},
    {"Максимальное напряжение задания Uзад,  В"_cp, 24, 5, 30, 3, 1},
    {"Максимальная  ЭДС  ТП   Eтп,max,  В"_cp, 300, 100, 500, 6, 2},
    {"Значение  Rзт регулятора тока,  Ом"_cp, 1000, 0, 10000000, 10, 1},
    {"Значение  Rзс регулятора скорости,  Ом"_cp, 1000, 0, 10000000, 10, 1},
}};

Text ParameterRow::Caption() const { return PadRight(name, 42); }

Text ParameterRow::ValueText(Real48 value) const { return FaithfulText(value, width, decimals); }

DriveParameters DefaultParameters() {
    DriveParameters params;
    // The regulator type is no row of the table and keeps its initial value, P.
    for (int i = 0; i < kParameterCount; ++i) params[i] = kParameterTable[i].standard;
    return params;
}

TextLiteral RegulatorName(RegulatorType type) {
    return type == RegulatorType::PI ? "ПИ"_cp : "П"_cp;
}

TextLiteral FeedbackName(FeedbackKind kind) {
    // In the order of FeedbackKind, which counts from 0. A value outside the enum makes at throw
    // instead of reading past the array.
    constexpr std::array kNames = {
        "отсутствует"_cp,
        "по производной от скорости электродвигателя"_cp,
        "по первой производной от скорости вых. вала"_cp,
        "по второй производной от скорости вых. вала"_cp,
    };
    return kNames.at(static_cast<int>(kind));
}

Text FaithfulText(Real48 x, int width, int decimals) {
    constexpr int kMostDecimals = 8;
    constexpr Real48 kLargestFixed = 1e9;
    // For 0.25 with one decimal, the rounded text is off by 0.05, more than the allowed 0.25 / 200
    // = 0.00125, so a second decimal is tried and fits. Zero passes at once, since the comparison
    // multiplies out the relative error instead of dividing by x.
    for (; decimals <= kMostDecimals && Abs(x) < kLargestFixed; ++decimals) {
        Text text = RealToText(x, width, decimals);
        if (Abs(ParseReal(text).value() - x) <= Abs(x) / 200) return text;
    }
    // Reached from 1e9 upwards, and for values such as 1e-9 that eight decimals still show as
    // zero.
    return PadLeft(TrimLeft(ScientificText(x, 10)), width);
}

}  // namespace v2k::synthesis
