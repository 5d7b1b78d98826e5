/*
 * Turns a drive and its model into Russian text, changing neither. Small builders return Lines,
 * which Append joins into larger reports. RegulatorReport is the part shared by the screen and by
 * FullReport, which puts the parameters in front and flattens everything into one text.
 * ConditionTable and Recommendation need no regulator settings, so they can be shown before a
 * tuning is chosen.
 */
#include "synthesis/report.h"

#include "base/number_text.h"
#include "synthesis/conditions.h"

namespace v2k::synthesis {
namespace {

Text Setting(Real48 x) { return FaithfulText(x, 6, 4); }
Text Resistor(Real48 x) { return ScientificText(x, 10); }
Text Capacitor(Real48 x) { return FaithfulText(x, 10, 8); }

// Gives two lines, and the number stands on the first alone: '2' starts the main condition with
// "2. " and leaves the additional one without a number.
Lines ConditionPair(char number, bool main, bool additional) {
    const auto word = [](bool holds) { return holds ? "выполняется."_cp : "не выполняется."_cp; };
    return {number + ". Основное условие "_cp + word(main),
            "Дополнительное условие "_cp + word(additional)};
}

Lines CurrentRegulatorLines(const DriveData& d) {
    return {
        "  Параметры ПИ-регулятора тока:"_cp,
        " Rdt= "_cp + Resistor(d.Rdt) + "  Rz= "_cp + Resistor(d.params.Rzt),
        " Rtos= "_cp + Resistor(d.Rtos) + "  Ctos= "_cp + Capacitor(d.Ctos),
        " Коэффициент усиления регулятора тока  "_cp + Setting(d.Krt),
        " Оптимальное значение  "_cp + Setting(d.KrtOpt),
        " Постоянная времени  регулятора тока  "_cp + Setting(d.Trt),
    };
}

Lines SpeedRegulatorLines(const DriveData& d) {
    Lines lines = {
        "  Параметры "_cp + RegulatorName(d.params.regulatorType) + "-регулятора скорости:"_cp,
        " Rtg= "_cp + Resistor(d.Rtg) + "  Rv= "_cp + Resistor(d.params.Rzs),
        " Rsos= "_cp + Resistor(d.Rsos) + "  Csos= "_cp + Capacitor(d.Csos),
        " Коэффициент усиления регулятора скорости  "_cp + Setting(d.Krs),
    };
    // The time constant is listed for a PI regulator alone, while the Csos line above appears for
    // either type.
    if (d.HasPISpeedRegulator()) {
        lines.push_back(" Постоянная времени  регулятора скорости  "_cp + Setting(d.Trs));
    }
    return lines;
}

Lines FeedbackLines(const DriveData& d) {
    Lines lines = {" Обратная связь "_cp + FeedbackName(d.feedbackKind)};
    // Without a feedback the report ends at its name, so values of Roc and Coc left from an
    // earlier tuning are not printed.
    if (d.HasFeedback()) {
        lines.push_back(" Roc= "_cp + Resistor(d.Roc) + "  Coc= "_cp + Capacitor(d.Coc) +
                        "  Toc= "_cp + ScientificText(d.Toc(), 17));
    }
    return lines;
}

}  // namespace

// The two arguments must be different vectors, because a vector cannot insert a range of its own
// elements.
void Append(Lines& lines, const Lines& more) {
    lines.insert(lines.end(), more.begin(), more.end());
}

Lines AnalysisParams(const DriveModel& m) {
    return {
        "  gamma="_cp + FaithfulText(m.gamma, 4, 2) + "   T упр.колебаний="_cp +
            FaithfulText(m.T12, 8, 6),
        "  Малые постоянные времени:"_cp,
        "  для контура тока   "_cp + Setting(m.Tmu),
        "  для контура скорости   "_cp + Setting(m.Tmus),
    };
}

// The speed loop is judged on top of the current loop, so its four conditions are tested when
// CurrentLoopOK holds. The table then has 13 lines, and otherwise 9.
Lines ConditionTable(const DriveModel& m) {
    Lines lines = {" 1. GAMMA ≈ 1 ?"_cp + (GammaNearOne(m) ? " ДА"_cp : " НЕТ"_cp),
                   "Контур тока:"_cp};
    Append(lines, ConditionPair('2', CurrentLoopMain2(m), CurrentLoopAdditional2(m)));
    Append(lines, ConditionPair('3', CurrentLoopMain3(m), CurrentLoopAdditional3(m)));
    lines.push_back("Контур скорости:"_cp);
    if (CurrentLoopOK(m)) {
        Append(lines, ConditionPair('2', SpeedLoopMain2(m), SpeedLoopAdditional2(m)));
        Append(lines, ConditionPair('3', SpeedLoopMain3(m), SpeedLoopAdditional3(m)));
    } else {
        // Extends the heading just pushed instead of adding a line, so nothing may be pushed
        // between the two.
        lines.back() += "не проверяется."_cp;
    }
    lines.push_back("  Влиянием упругости"_cp);
    lines.push_back(ElasticityNegligible(m) ? "можно пренебречь."_cp
                                            : "пренебрегать не рекомендуется."_cp);
    return lines;
}

// Starts with a fixed heading and adds the advice for the band that gamma falls in. A gamma of 5
// gets the advice for points 1 or 2, and so does exactly 10, since the next band begins above it.
// A gamma of 12 gets points 3 or 4 and the feedback on the motor's speed.
Lines Recommendation(Real48 gamma) {
    Lines lines = {"  Если нежелательно пренебрегать упругостью,то"_cp};
    if (gamma >= 3 && gamma <= 10) {
        Append(lines, {"рекомендуется настройка по пунктам 1 или 2."_cp,
                       "Настройки по пунктам 3 или 4 малоэффективны."_cp});
    }
    if (gamma > 10) {
        Append(lines, {"рекомендуются настройки по пунктам 3 или 4,"_cp,
                       "но наилучший эффект дает применение обратной"_cp,
                       "связи по производной от скорости ЭД."_cp});
    }
    if (gamma < 3.5) {
        Append(lines,
               {"применимы настройки по пунктам 3 или 4, но "_cp,
                "наибольший эффект дает применение обратной связи"_cp,
                "по первой или по второй производной от скорости"_cp, "исполнительного вала."_cp});
    }
    return lines;
}

Lines RegulatorReport(const CalculatedDrive& drive) {
    Lines lines = AnalysisParams(drive.model);
    Append(lines, CurrentRegulatorLines(drive.data));
    Append(lines, SpeedRegulatorLines(drive.data));
    Append(lines, FeedbackLines(drive.data));
    return lines;
}

// One index walks the table and the parameters together, so row i of kParameterTable has to
// describe params[i]. The lines after them are those that the screen shows, which keeps the
// printed and the displayed results alike.
Text FullReport(const CalculatedDrive& drive) {
    Text report;
    for (int i = 0; i < kParameterCount; ++i) {
        const ParameterRow& row = kParameterTable[i];
        report += row.Caption() + "= "_cp + row.ValueText(drive.data.params[i]) + kNewLine;
    }
    for (const Text& line : RegulatorReport(drive)) report += line + kNewLine;
    return report;
}

}  // namespace v2k::synthesis
