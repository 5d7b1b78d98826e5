/*
 * Asks the user to confirm doubtful input and turns down impossible input. AdmitParameter and
 * AdmitTuning reduce each case to a yes or no for the caller and change no data themselves.
 * Doubtful cases go through Insists, which needs two confirmations, and impossible ones through
 * Forbid, whose answer cannot alter the refusal.
 */
#include "synthesis/warnings.h"

namespace v2k::synthesis {
namespace {

constexpr int kContinue = 1;
constexpr int kCancel = 2;

/// A message with a row of answers under it.
class WarningBox : public DialogWindow {
public:
    WarningBox(ScreenContext& screen, const WindowDef& window, const Lines& message,
               TextView title = "I'm sorry!.."_cp,
               const Lines& answers = {"Продолжить"_cp, "Отменить"_cp})
        : DialogWindow(screen, FittedTo(window, message, 2), title) {
        WriteLines(Screen(), *this, message);
        // Leaves one row empty under the message, so three lines of text put the answers on row 5.
        WriteDialogText(ToRow(std::ssize(message) + 2));
        for (const Text& answer : answers) WriteDialogText(Blanks(4) + Item(answer));
    }

    bool Continues() { return RunDialog(kCancel) == kContinue; }
};

// The second question appears only after the first was answered with consent, and the first box
// stays open behind it.
bool Insists(ScreenContext& screen, const WindowDef& window, const Lines& message) {
    WarningBox box(screen, window, message);
    return box.Continues() && AskToContinue(screen, {15, 15, 35, 5},
                                            {" Вы"_cp, Blanks(5) + "настаиваете"_cp,
                                             Blanks(19) + "на продолжении?"_cp});
}

// Returns nothing, because the caller refuses whatever is answered. A user who chooses to continue
// is shown the same message once more, with OK as the one answer.
void Forbid(ScreenContext& screen, const WindowDef& window, const Lines& message) {
    WarningBox box(screen, window, message);
    if (box.Continues())
        WarningBox(screen, window, message, "Повторяю:"_cp, {"OK"_cp}).RunDialog(1);
}

}  // namespace

bool AskToContinue(ScreenContext& screen, const WindowDef& window, const Lines& message) {
    return WarningBox(screen, window, message).Continues();
}

bool AdmitParameter(ScreenContext& screen, const ParameterRow& row, Real48 value) {
    constexpr WindowDef kWindow = {7, 7, 50, 5};
    const Text stated = row.Caption() + "= "_cp + row.ValueText(value);
    // The limits themselves count as outside. With limits 1 and 50, both 50 and 60 need the user's
    // insistence, while 49 passes without a question.
    if (value <= row.minimum || value >= row.maximum) {
        const Text limits = "Границы параметра: от "_cp + row.ValueText(row.minimum) + "  до  "_cp +
                            row.ValueText(row.maximum);
        if (!Insists(screen, kWindow, {"Некорректный ввод данных!"_cp, stated, limits}))
            return false;
    }
    // Insisting can override the limits but not the sign: a value of -3 is refused even after both
    // confirmations above.
    if (value <= 0) Forbid(screen, kWindow, {"Недопустимое значение параметра!"_cp, stated});
    return value > 0;
}

bool AdmitTuning(ScreenContext& screen, Suitability suitability) {
    constexpr TextLiteral kGiven = " При заданных значениях параметров"_cp;
    switch (suitability) {
        case Suitability::Effective: return true;
        case Suitability::Ineffective:
            return Insists(screen, {15, 10, 35, 5},
                           {kGiven, "  выбранная настройка реализуема,"_cp,
                            "  но теоретически малоэффективна."_cp});
        case Suitability::Needless:
            return Insists(screen, {15, 10, 35, 4},
                           {kGiven, "  в коррекции нет необходимости."_cp});
        case Suitability::Impossible:
            // After the message control leaves the switch and reaches the final return, so an
            // impossible tuning is refused.
            Forbid(screen, {15, 10, 35, 5},
                   {kGiven, " реализовать  выбранную  обратную"_cp, " связь - невозможно."_cp});
    }
    return false;
}

}  // namespace v2k::synthesis
