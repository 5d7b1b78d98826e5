// Loading and typing the transfer function, and the search for its poles that follows either.
#include <algorithm>

#include "dynamics/commands.h"
#include "dynamics/report_lines.h"
#include "kit/file_list_window.h"
#include "toolkit/file_messages.h"

namespace v2k::dynamics {
namespace {

constexpr int kPoleColumn = 10;

void EchoPole(kit::Screen& screen, const RootEcho& echo) {
    // Poles at the origin get no line on the screen.
    if (echo.AtOrigin()) return;
    screen.MoveCursor({kPoleColumn, screen.OutputPosition().y + 1});
    screen.PutString(EchoedPole(echo));
}

// Renews everything that depends on the function: poles, step response and the recommended ends of
// both ranges. Ends set earlier are overwritten.
void AnalyseTransferFunction(Workspace& work) {
    work.screen.Clear();
    work.screen.MoveCursor({1, 2});
    StepPoles step = StepResponsePoles(work.Function(), FindRoots(work.Function().Denominator()));
    work.poles = std::move(step.poles);
    work.stepResponse = std::move(step.response);
    EchoRoots(work.poles, [&](const RootEcho& echo) { EchoPole(work.screen, echo); });
    // Reads the stored poles, so they must be in the workspace by now.
    const RecommendedRanges recommended = ComputeRecommendedRanges(work.poles.stored);
    work.times.end = recommended.endTime;
    work.frequencies.end = recommended.endFrequency;
}

void EditOrder(Workspace& work) {
    // The form edits a Real48, so the integer order is copied out and read back within 0 to
    // kMaxFileOrder.
    Real48 order = work.order;
    kit::FormWindow form(work.screen, {20, 3, 30, 1});
    form.AddInputField("Порядок передаточной"_cp, order, {.column = 23, .width = 5});
    form.RunFormDialog();
    work.order = kit::GetIntField(order, 0, kMaxFileOrder);
}

// The member pointer picks the numerator or the denominator, so one form serves both.
void EditCoefficients(Workspace& work, TextView title, const Text& letter,
                      Real48 CoefficientPair::*coefficient) {
    kit::FormWindow form(work.screen, {25, 3, 22, work.order + 1}, title);
    // One row for each power, highest first: order 2 asks for (2), (1) and (0). The fields are
    // bound to the workspace's own coefficients.
    for (int power = work.order; power >= 0; --power) {
        form.AddInputField(letter + '(' + IntegerText(power) + ")="_cp,
                           work.pairs[power].*coefficient, {.column = 11, .width = 10});
        form.WindowNewLine();
    }
    form.RunFormDialog();
}

}  // namespace

std::error_code LoadTransferFunction(Workspace& work, const Path& path) {
    const Result<TransferFunction> function = ReadTransferFunctionFile(path);
    // Returns before the workspace is touched, so the earlier function and its poles stay in use.
    if (!function) return function.Error();
    work.order = function->Order();
    std::ranges::copy(function->pairs, work.pairs.begin());
    AnalyseTransferFunction(work);
    return {};
}

void ChooseTransferFunction(Workspace& work) {
    const auto path = kit::FrameChooseFile(work.screen, "*.prf");
    // Without a chosen file everything stays as it was.
    if (!path) return;
    if (const auto error = LoadTransferFunction(work, *path)) {
        kit::ShowMessage(work.screen, ReadFailureText(*path, error));
    }
}

void EditTransferFunction(Workspace& work) {
    // The order comes first because it sets the number of rows in both coefficient forms; the
    // analysis comes last because it needs all three entries.
    EditOrder(work);
    EditCoefficients(work, "Ввод числителя"_cp, "b"_cp, &CoefficientPair::b);
    EditCoefficients(work, "Ввод знаменателя"_cp, "a"_cp, &CoefficientPair::a);
    AnalyseTransferFunction(work);
}

}  // namespace v2k::dynamics
