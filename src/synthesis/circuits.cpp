/*
 * Builds the text drawings of the regulators and the feedback link, line by line, in code page
 * characters. Both regulator drawings start with Amplifier and append their own formulas, with the
 * subscripts of the loop taken from a Labels table. The picture depends on columns, so a change to
 * a label or a line must keep its width.
 */
#include "synthesis/circuits.h"

namespace v2k::synthesis {
namespace {

/// The subscripts by which the two regulators' drawings differ, and the sensor's rule.
struct Labels {
    // In both tables loop is one character and sensor two, which keeps Amplifier's frame aligned.
    // The numerator and denominator complete the fraction for the sensor's gain.
    TextLiteral loop, sensor, numerator, denominator;
};

constexpr Labels kCurrentLabels = {"т"_cp, "дт"_cp, " * Uбто"_cp, " * Iн * kп"_cp};
constexpr Labels kSpeedLabels = {"с"_cp, "тг"_cp, " * Uзад * Cд"_cp, " * Eтп,max"_cp};

// clang-format off

/// An inverting amplifier that sums the reference and the sensor's signal.
Lines Amplifier(const Labels& labels, RegulatorType type) {
    const Text Rz = "Rз"_cp + labels.loop;
    const Text Rs = 'R' + labels.sensor;
    const Text Us = 'U' + labels.sensor;
    // The two variants of the third line are equally wide: PI puts the capacitor Cос in series
    // with Rос, while P has plain wire there.
    return {
        ""_cp,
        "        ┌──────────────┐"_cp,
        type == RegulatorType::PI ?
        "   Cос ═╪═             │"_cp :
        "        │              │"_cp,
        "       ┌┴┐             │"_cp,
        "   Rос │ │       ┌───┐ │"_cp,
        "       └┬┘       │ ▲ │ │"_cp,
        "    ┌───┴───┬────┤-  ├─┴─o"_cp,
        "   ┌┴┐     ┌┴┐ ┌─┤+  │ Uвых"_cp,
        Rz + "│ │  "_cp + Rs + "│ │ │ └───┘"_cp,
        "   └┬┘     └┬┘ ┴"_cp,
        "    o       o"_cp,
        "   Uзад    "_cp + Us,
        ""_cp,
    };
}

}  // namespace

Lines FeedbackLinkDrawing(FeedbackKind kind) {
    Lines lines = {
        ""_cp,
        "        Cос"_cp,
        "   o────┤├─────┬────────o"_cp,
        "              ┌┴┐"_cp,
        "  Uвх     Rос │ │      Uвых"_cp,
        "              └┬┘"_cp,
        "   o───────────┴────────o"_cp,
        ""_cp,
        "        Toc = Coc * Roc"_cp,
    };
    // The drawing and the formulas describe a single link; for this kind the added line says that
    // two stand in series. It has to be pushed before the transfer function is appended, to follow
    // the formula for Toc.
    if (kind == FeedbackKind::OutputSpeedTwice) lines.push_back("Два последовательных звена"_cp);
    Append(lines, {
        ""_cp,
        "              Tос * p"_cp,
        "   Wос(p) = ─────────── "_cp,
        "            Tос * p + 1"_cp,
    });
    return lines;
}

Lines PIRegulatorDrawing(Loop loop) {
    const Labels& labels = loop == Loop::Current ? kCurrentLabels : kSpeedLabels;
    const TextLiteral x = labels.loop;
    Lines lines = Amplifier(labels, RegulatorType::PI);
    // For the current loop the last three lines read Кдт = Rдт * Uбто / (Rзт * Iн * kп). The rows
    // above and below a fraction bar are padded by hand to match it.
    Append(lines, {
        "               Tр"_cp + x + " * p + 1"_cp,
        "Wр"_cp + x + "(p) = Bр"_cp + x + " * ─────────── "_cp,
        "                 Tр"_cp + x + " * p"_cp,
        "    Tр"_cp + x + " = Coc * Roc"_cp,
        "    Bр"_cp + x + " = Roc / Rз"_cp + x,
        "        R"_cp + labels.sensor + labels.numerator,
        "  К"_cp + labels.sensor + " = ─────────────"_cp,
        "        Rз"_cp + x + labels.denominator,
    });
    return lines;
}

Lines PRegulatorDrawing() {
    // The formulas below spell out the speed loop's subscripts, so they must change together with
    // kSpeedLabels, which feeds the drawing.
    Lines lines = Amplifier(kSpeedLabels, RegulatorType::P);
    Append(lines, {
        " Wрс(p) = Bрc = Roc / Rзс"_cp,
        ""_cp,
        "        Rтг * Uзад * Cд"_cp,
        "  Ктг = ───────────────"_cp,
        "         Rзс * Eтп,max"_cp,
    });
    return lines;
}

// clang-format on

}  // namespace v2k::synthesis
