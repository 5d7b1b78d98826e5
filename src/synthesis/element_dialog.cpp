/*
 * Shows one circuit with its settings and lets the user edit its elements until the recomputed
 * settings are confirmed or the edit is cancelled. A Layout holds what differs between the
 * circuits, including the functions that recompute and confirm, so one loop in EditElements serves
 * them all. The form writes through pointers into a draft, and the caller's drive is assigned only
 * after a recomputation has succeeded.
 */
#include "synthesis/element_dialog.h"

#include "synthesis/circuits.h"
#include "synthesis/warnings.h"
#include "toolkit/input_form.h"

namespace v2k::synthesis {
namespace {

constexpr TextLiteral kCapacitor = "Конденсатор Сос, Ф"_cp;
constexpr TextLiteral kResistor = "Резистор Rос, Ом"_cp;

// One row of the form. The pointer leads into the draft from which the layout was built, so that
// draft must outlive the layout and must not be moved.
struct Element {
    TextLiteral prompt;
    Real48* value;
};

/// All that the dialog shows and does for one circuit.
struct Layout {
    // The defaults suit a PI regulator; the functions below override only what differs for their
    // circuit.
    WindowDef drawingWindow = {2, 2, 28, 22};
    TextLiteral title = "ПИ-регулятор"_cp;
    Lines drawing;
    WindowDef valuesWindow = {40, 3, 16, 3};
    TextLiteral valuesName = "параметров"_cp;
    Lines values;
    Point formCorner = {30, 15};
    std::vector<Element> elements;
    // Takes the drive by value and gives back a new one, so a refusal leaves the draft as the user
    // typed it.
    OrRefusal<DriveData> (*recompute)(DriveData);
    bool (*confirm)(ScreenContext& screen, const DriveData&);
};

Text Stated(TextView name, Real48 value) { return Text(name) + FaithfulText(value, 6, 4); }

// Toc() is asked of the drive rather than stored in it, so there is nothing to recompute: the
// drive goes back unchanged once the value proves usable.
OrRefusal<DriveData> WithFeedbackFromElements(DriveData drive) {
    if (!IsUsable(drive.Toc())) return OutOfRange();
    return drive;
}

bool ConfirmFeedbackLink(ScreenContext& screen, const DriveData& d) {
    return AskToContinue(
        screen, {10, 10, 53, 5},
        {"Коррекция "_cp + FeedbackName(d.feedbackKind), Blanks(15) + Stated("Toc= "_cp, d.Toc())});
}

bool ConfirmCurrentRegulator(ScreenContext& screen, const DriveData& d) {
    return AskToContinue(screen, {10, 10, 53, 6},
                         {Blanks(7) + "ПИ-регулятор тока"_cp, Stated("Bрт= "_cp, d.Krt),
                          Stated("Tрт= "_cp, d.Trt), Stated("Kдт=  "_cp, d.params.kdt)});
}

bool ConfirmSpeedRegulator(ScreenContext& screen, const DriveData& d) {
    Lines lines = {Blanks(7) + RegulatorName(d.params.regulatorType) + "-регулятор скорости"_cp,
                   Stated("Bрс= "_cp, d.Krs)};
    // A P regulator has no time constant to state, so its window has one line fewer.
    if (d.HasPISpeedRegulator()) lines.push_back(Stated("Tрс= "_cp, d.Trs));
    lines.push_back(Stated("Kтг=  "_cp, d.params.ktg));
    return AskToContinue(screen, {10, 10, 53, 6}, lines);
}

Layout FeedbackLinkLayout(DriveData& d) {
    return {.drawingWindow = {2, 2, 30, 14},
            .title = "Звено обратной связи"_cp,
            .drawing = FeedbackLinkDrawing(d.feedbackKind),
            .valuesWindow = {40, 3, 16, 1},
            .valuesName = "Toc"_cp,
            .values = {Stated(" Toc= "_cp, d.Toc())},
            .elements = {{kResistor, &d.Roc}, {kCapacitor, &d.Coc}},
            .recompute = WithFeedbackFromElements,
            .confirm = ConfirmFeedbackLink};
}

Layout CurrentRegulatorLayout(DriveData& d) {
    return {.drawing = PIRegulatorDrawing(Loop::Current),
            .values = {Stated("Tрт= "_cp, d.Trt), Stated("Bрт= "_cp, d.Krt),
                       Stated("kдт= "_cp, d.params.kdt)},
            .formCorner = {40, 17},
            .elements = {{kCapacitor, &d.Ctos},
                         {kResistor, &d.Rtos},
                         {"Резистор Rдт, Ом"_cp, &d.Rdt},
                         {"Резистор Rзт, Ом"_cp, &d.params.Rzt}},
            .recompute = WithCurrentRegulatorFromElements,
            .confirm = ConfirmCurrentRegulator};
}

Layout SpeedRegulatorLayout(DriveData& d) {
    // Holds what both regulator types share. The PI branch then puts the time constant and the
    // capacitor in front, so its form has four rows where that of the P regulator has three.
    Layout layout = {.values = {Stated("Bрс= "_cp, d.Krs), Stated("kтг= "_cp, d.params.ktg)},
                     .elements = {{kResistor, &d.Rsos},
                                  {"Резистор Rтг, Ом"_cp, &d.Rtg},
                                  {"Резистор Rзс, Ом"_cp, &d.params.Rzs}},
                     .recompute = WithSpeedRegulatorFromElements,
                     .confirm = ConfirmSpeedRegulator};
    if (d.HasPISpeedRegulator()) {
        layout.drawing = PIRegulatorDrawing(Loop::Speed);
        layout.values.insert(layout.values.begin(), Stated("Tрс= "_cp, d.Trs));
        layout.elements.insert(layout.elements.begin(), {kCapacitor, &d.Csos});
    } else {
        layout.drawingWindow = {2, 2, 27, 19};
        layout.title = "П-регулятор"_cp;
        layout.drawing = PRegulatorDrawing();
    }
    return layout;
}

/// The elements point into `draft`.
Layout LayoutOf(Circuit circuit, DriveData& draft) {
    if (circuit == Circuit::FeedbackLink) return FeedbackLinkLayout(draft);
    if (circuit == Circuit::CurrentRegulator) return CurrentRegulatorLayout(draft);
    return SpeedRegulatorLayout(draft);
}

OrRefusal<DriveData> Recompute(const Layout& layout, const DriveData& draft) {
    for (const auto& [prompt, value] : layout.elements) {
        // Stops at the first element that is not positive and names it by its prompt, before the
        // circuit's own formulas see it.
        if (*value <= 0) return Refusal{prompt + ": введите значение больше нуля."_cp};
    }
    return layout.recompute(draft);
}

// `draft` must be the very object that the layout points into: the form edits it through those
// pointers, and assigning to it as a whole changes what the form's fields refer to. `drive` holds
// the last accepted state.
void EditElements(ScreenContext& screen, const Layout& layout, DriveData& draft, DriveData& drive) {
    const int rows = static_cast<int>(layout.elements.size());
    InputForm form(screen, {layout.formCorner.x, layout.formCorner.y, 33, rows},
                   "Элементы звена"_cp);
    int row = 0;
    for (const auto& [prompt, value] : layout.elements) {
        form.AddRealFields({value}, {.column = 22, .width = 10});
        form.WriteFormText(ToRow(++row) + ToColumn(1) + RealField(PadRight(prompt, 19)));
    }
    while (true) {
        const bool cancelled = form.RunForm(1) == kCancelled;
        // Cancelling brings the accepted elements back, but still passes through the recomputation
        // and the confirmation below, so the user is shown the settings that belong to those
        // elements. If an element there is still zero, Recompute refuses and the dialog ends with
        // `drive` untouched.
        if (cancelled) draft = drive;
        const auto recomputed = Recompute(layout, draft);
        // A circuit that has no elements yet has no settings to confirm.
        if (cancelled && !recomputed) return;
        // After a refusal the draft keeps what was typed, and the form runs again on it.
        if (!Succeeded(screen, recomputed)) continue;
        // Accepted before the question is put, so a cancel after a declined confirmation goes back
        // to this state, not to the one in which the dialog was opened.
        drive = draft = *recomputed;
        if (layout.confirm(screen, drive)) return;
    }
}

}  // namespace

void ExamineElement(ScreenContext& screen, DriveData& drive, Circuit circuit) {
    DriveData draft = drive;
    const Layout layout = LayoutOf(circuit, draft);
    const TextWindow drawing(screen, layout.drawingWindow, layout.title);
    WriteLines(screen, drawing, layout.drawing);
    // The lines were made into text when the layout was built, so this window goes on showing the
    // settings from before the edit.
    const TextWindow values(screen, FittedTo(layout.valuesWindow, layout.values),
                            "Расчет.зн. "_cp + layout.valuesName);
    WriteLines(screen, values, layout.values);
    EditElements(screen, layout, draft, drive);
}

}  // namespace v2k::synthesis
