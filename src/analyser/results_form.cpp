#include "analyser/results_form.h"

#include <algorithm>

#include "analyser/calculation.h"
#include "analyser/messages.h"
#include "analyser/output_views.h"
#include "analyser/scheme_text.h"
#include "analyser/stored_names.h"
#include "numeric/transfer_function_file.h"
#include "platform/program.h"
#include "platform/start_directory.h"
#include "toolkit/file_chooser.h"
#include "toolkit/file_messages.h"
#include "toolkit/input_form.h"
#include "toolkit/status_line.h"

namespace v2k::analyser {
namespace {

// Each output has two rows, for time and for frequency. A row has an item (the letter, or the
// result's name), a check box and three fields; each of the three kinds is numbered on its own.
constexpr int kRowsPerOutput = 2;
constexpr int kItemsPerRow = 5;
constexpr int kFieldsPerRow = 3;
constexpr int kFirstCheckBox = 1;
constexpr int kFirstField = kFieldNumberBase + 1;
constexpr int kFirstItem = 101;

/// The end of the name, without the extension when it is long.
Text ShownName(TextView name) {
    constexpr std::size_t kTail = 18;
    return FitToWidth(name.substr(name.size() - std::min(name.size(), kTail)), 14);
}

/// A relative result name is a file of the current directory, wherever the scheme lies.
Path ResultFile(TextView name) {
    const Path here = CurrentDirectory();
    return LocateFile(name, here, here);
}

/// The tallest form moves up a row, to keep its title on the screen.
WindowDef FormWindow(int outputRows) {
    const int height = outputRows + 3;
    return {.x = 30, .y = std::min(3, kRows - height), .width = 60, .height = height};
}

class ResultsForm {
public:
    ResultsForm(ScreenContext& screen, SchemeDocument& scheme, Printer& printer)
        : screen_(screen),
          scheme_(scheme),
          printer_(printer),
          form_(screen, FormWindow(RowCount()), "Характеристики"_cp) {
        form_.WriteFormText("Выход           Расчет  Началь.зн. Конечн.зн. Рек.зн  Точек\r\n"_cp);
        form_.SetItemCounter(kFirstItem - 1);
        for (OutputRecord& output : scheme.outputs) AddOutput(output);
        form_.WriteFormText(Button("Расчет"_cp));
        for (int row = 1; row < RowCount(); row += kRowsPerOutput) ShowName(row);
    }

    /// True when the user asks for the result files.
    bool Run() {
        while (true) {
            const int item = form_.RunForm(kFirstItem);
            if (item == kCancelled) return false;
            if (item == kFirstItem + kItemsPerRow * RowCount()) return true;
            ActOn(item);
        }
    }

private:
    int RowCount() const { return kRowsPerOutput * static_cast<int>(scheme_.outputs.size()); }
    OutputRecord& OutputOf(int row) { return scheme_.outputs.at(row / kRowsPerOutput); }
    static bool IsTimeRow(int row) { return row % kRowsPerOutput == 0; }

    void AddOutput(OutputRecord& output) {
        const auto [endTime, endFrequency] = output.result.recommended;
        AddRow({PrintableLetter(output.letter)}, "h(t)"_cp, output.wantsStepTable, output.times,
               endTime);
        AddRow(ShownName({}), "F(w)"_cp, output.wantsFrequencyTable, output.frequencies,
               endFrequency);
    }

    void AddRow(const Text& item, TextView label, bool& wanted, TableRange& range,
                Real48 recommendedEnd) {
        form_.BindChoices({&wanted});
        form_.AddRealFields({&range.start, &range.end}, {.column = 2, .width = 7});
        form_.AddIntegerFields({&range.points}, {.column = 2, .width = 3}, {1, 200});
        form_.WriteFormText(Item(item) + ToColumn(16) + CheckBox(label) + ToColumn(24) +
                            RealField(" "_cp) + ToColumn(35) + RealField(" "_cp) + ToColumn(46) +
                            FormatRealRight(recommendedEnd, 7) + IntegerField(" "_cp) + kNewLine);
    }

    void ShowName(int row) {
        WriteAt(screen_, form_.ToScreen({1, row + 2}), ShownName(OutputOf(row).resultName));
    }

    void ActOn(int item) {
        if (item >= kFirstItem) {
            const int row = (item - kFirstItem) / kItemsPerRow;
            IsTimeRow(row) ? ShowCoefficients(screen_, OutputOf(row), printer_)
                           : ChooseResultFile(row);
        } else if (item >= kFirstField) {
            const int row = (item - kFirstField) / kFieldsPerRow;
            IsTimeRow(row) ? ComputeStepResponseTable(screen_, OutputOf(row))
                           : ComputeFrequencyResponseTable(screen_, OutputOf(row));
        } else if (const int row = item - kFirstCheckBox; IsTimeRow(row)) {
            ShowAnalyticResponse(screen_, OutputOf(row));
        }
    }

    /// Esc in the chooser is the way to have no file.
    void ChooseResultFile(int row) {
        Text& name = OutputOf(row).resultName;
        const Path here = CurrentDirectory();
        const auto file = ChooseFile(screen_, name.empty() ? here / "*.prf" : ResultFile(name));
        const Text chosen =
            file ? StoredNameOrRefusal(screen_, *file, here, kMaxResultNameLength).value_or(name)
                 : Text();
        scheme_.unsaved |= chosen != name;
        name = chosen;
        ShowName(row);
    }

    ScreenContext& screen_;
    SchemeDocument& scheme_;
    Printer& printer_;
    InputForm form_;
};

std::optional<CalculationFailure> CalculateInWindow(ScreenContext& screen, SchemeDocument& scheme) {
    const TextWindow window(screen, {.y = 5, .width = 10, .height = 3}, "Расчет"_cp);
    Write(screen, "\n Выход  "_cp);
    const Point at = ScreenCursor(screen);
    const auto showLetter = [&screen, at](char letter) {
        PutCell(screen, at, {letter, TextAttr(screen)});
    };
    const auto blink = [&screen, at] {
        SetTextAttr(screen, Inverted(TextAttr(screen)));
        FillAttribute(screen, at, 1, TextAttr(screen));
    };
    return Calculate(scheme, {.outputStarts = showLetter, .rootFound = blink});
}

/// Whether the analyser runs in a launcher's work directory and the file lies there. Such a file
/// is one of the programs' own, under the name that they spell alike.
bool InWorkDirectory(const Path& file, const Path& here) {
    return here != StartDirectory() && file.parent_path() == here;
}

/// A launcher's work directory does not outlast the run, so nothing there is worth waiting for.
Durability DurabilityOf(const Path& file, const Path& here) {
    return InWorkDirectory(file, here) ? Durability::Scratch : Durability::Lasting;
}

/// The files that "Расчет" writes, as ResultFile locates them, with their directories listed
/// once. In the work directory a name stands as it is: the launcher files the results under the
/// names that it spells.
std::vector<Path> ResultFiles(const std::vector<OutputRecord>& outputs, const Path& here) {
    std::vector<Path> files;
    for (const OutputRecord& output : outputs) {
        const Text& name = output.resultName;
        files.push_back(name.empty() ? Path() : FullPath(PathFromText(name), here));
    }
    const auto located = [&](const Path& file) {
        return !file.empty() && !InWorkDirectory(file, here);
    };
    std::vector<Path> elsewhere;
    std::ranges::copy_if(files, std::back_inserter(elsewhere), located);
    std::vector<Path> resolved = ResolvePaths(std::move(elsewhere));
    auto next = resolved.begin();
    for (Path& file : files) {
        if (located(file)) file = std::move(*next++);
    }
    return files;
}

void WriteResultFile(ScreenContext& screen, const OutputRecord& output, const Path& file,
                     const Path& here) {
    if (output.resultName.empty()) return;
    const TransferFunction& function = output.result.function;
    const Durability durability = DurabilityOf(file, here);
    if (const auto error =
            WriteTransferFunctionFile(FileName::Spelled(file), function, durability)) {
        ShowFailure(screen, WriteFailureText(file, error));
    } else if (function.Order() > kMaxFileOrder) {
        ShowFailure(screen, OrderTooHighText(output) + "\nФайл "_cp + output.resultName +
                                " оставлен пустым. Упростите схему."_cp);
    }
}

}  // namespace

void RunCalculation(ScreenContext& screen, SchemeDocument& scheme, Printer& printer) {
    if (scheme.compiled.elements.empty()) return;
    if (const auto failure =
            scheme.recalculationNeeded ? CalculateInWindow(screen, scheme) : std::nullopt) {
        const StatusLine detail(screen, {.text = failure->detail});
        return ShowTopRowFailure(screen, failure->message);
    }
    ResultsForm form(screen, scheme, printer);
    if (!form.Run()) return;
    const Path here = CurrentDirectory();
    const std::vector<Path> files = ResultFiles(scheme.outputs, here);
    for (std::size_t i = 0; i < files.size(); ++i) {
        ComputeMissingTables(screen, scheme.outputs[i]);
        WriteResultFile(screen, scheme.outputs[i], files[i], here);
    }
}

}  // namespace v2k::analyser
