/*
 * Lets the user type, load or save the drive's data, and reads the data file given at the start.
 * DriveDataMenu passes manual entry to EditDriveData, which reruns one DataForm until its draft
 * passes the checks or the user cancels. The caller's drive and ranges are assigned only after the
 * last check, so a refusal leaves them untouched.
 */
#include "synthesis/data_menu.h"

#include "platform/program.h"
#include "platform/start_directory.h"
#include "synthesis/drive_file.h"
#include "synthesis/warnings.h"
#include "synthesis/work_files.h"
#include "toolkit/file_chooser.h"
#include "toolkit/file_messages.h"
#include "toolkit/input_form.h"

namespace v2k::synthesis {
namespace {

/// J1 to Ttg.
constexpr int kLoopParameterCount = 12;

/// The form edits a draft, which may hold refused values from one run to the next.
class DataForm {
public:
    // Given ranges, the form shows the first 12 parameters instead of all 21. The other nine stay
    // in the draft with the values they came with.
    DataForm(ScreenContext& screen, const DriveParameters& params, const PlotRanges* ranges)
        : screen_(screen),
          count_(ranges != nullptr ? kLoopParameterCount : kParameterCount),
          params_(params),
          regulatorType_(static_cast<int>(params.regulatorType)) {
        AddParameters();
        if (ranges != nullptr) AddRanges(*ranges);
    }

    /// False for Esc.
    bool Run() {
        const bool accepted = form_.RunForm(1) != kCancelled;
        // The form edits the choice as an int, so it has to be copied back before Params is read.
        // The enum's values 1 and 2 follow the order of the two radio buttons.
        params_.regulatorType = static_cast<RegulatorType>(regulatorType_);
        return accepted;
    }

    // Checks just the parameters on the form, in table order, and stops at the first one refused.
    bool AdmitParameters() const {
        for (int i = 0; i < count_; ++i) {
            if (!AdmitParameter(screen_, kParameterTable[i], params_[i])) return false;
        }
        return true;
    }

    const DriveParameters& Params() const { return params_; }
    const PlotRanges& Ranges() const { return ranges_; }

private:
    void AddParameters() {
        for (int i = 0; i < count_; ++i) {
            // Registers the address of the draft's value; the RealField in the text that follows
            // marks its place. Fields and marks must therefore come in the same order and number.
            form_.AddRealFields({&params_[i]}, {.column = 45, .width = 10});
            form_.WriteFormText(RealField(kParameterTable[i].Caption()) + kNewLine);
        }
        form_.BindChoices({&regulatorType_});
        form_.WriteFormText("Тип регулятора скорости"_cp + Blanks(21) + Radio(" П "_cp) + ' ' +
                            LastRadio(" ПИ"_cp));
    }

    void AddRanges(const PlotRanges& ranges) {
        // Copied first, because AddRange registers the addresses of the members of ranges_; the
        // caller's ranges must not be edited directly.
        ranges_ = ranges;
        form_.WriteFormText("\n\n"_cp);
        AddRange("Gamma меняется   "_cp, ranges_.gamma);
        AddRange("Упругость С меняется     "_cp, ranges_.C);
        AddRange("  Ty  меняется   "_cp, ranges_.Ty);
    }

    void AddRange(TextView caption, Range& range) {
        // Registers two fields at once, so the text below needs exactly two marks, "from" before
        // "to".
        form_.AddRealFields({&range.from, &range.to}, {.column = 6, .width = 6});
        form_.WriteFormText(kNewLine + caption + RealField(" от "_cp) + kNextRow +
                            RealField(" до "_cp));
    }

    ScreenContext& screen_;
    int count_;
    DriveParameters params_;
    int regulatorType_;
    PlotRanges ranges_;
    // Declared last, so that screen_ is set before it is built and the values whose addresses it
    // was given outlive it.
    InputForm form_{screen_, {10, 2, 60, 22}, "Данные"_cp};
};

}  // namespace

void ReportUnreadable(ScreenContext& screen, const Path& file, std::error_code error) {
    ShowMessage(screen, ReadFailureText(file, error));
}

void EditDriveData(ScreenContext& screen, DriveData& drive, PlotRanges* ranges) {
    // Built once, outside the loop, so that after a refusal the user finds the typed values again.
    DataForm form(screen, drive.params, ranges);
    while (form.Run()) {
        // Parameters left as they were skip this check, so a drive with unusual values can still
        // have just its ranges or regulator type changed if the type is the only difference from
        // no parameter edit.
        if (form.Params() != drive.params && !form.AdmitParameters()) continue;
        // Works on a copy: the result becomes the caller's drive only once the ranges have passed
        // too.
        const auto changed = WithParameters(drive, form.Params());
        if (!Succeeded(screen, changed)) continue;
        if (const auto refusal = CheckRanges(form.Ranges())) {
            ShowMessage(screen, refusal->message);
            continue;
        }
        drive = *changed;
        if (ranges != nullptr) *ranges = form.Ranges();
        return;
    }
}

void DriveDataMenu(ScreenContext& screen, DriveData& drive, PlotRanges* ranges) {
    // The values count from 1 in the order of the menu's texts, so both lists must change
    // together.
    enum { kLoad = 1, kSave, kEdit };
    Menu menu(
        screen, {45, 6, 24, 3}, "Данные"_cp,
        {"Загрузить данные с диска"_cp, "Записать данные на диск"_cp, "Ввод данных вручную"_cp});
    const int item = menu.RunDialog(kLoad);
    if (item == kCancelled) return;
    if (item == kEdit) return EditDriveData(screen, drive, ranges);
    const auto file = ChooseFile(screen, StartDirectory() / "*.v2k");
    if (!file) return;
    if (item == kSave) {
        Written(screen, *file, SaveDriveData(*file, drive));
    } else {
        const auto loaded = LoadDriveData(*file);
        if (!loaded) return ReportUnreadable(screen, *file, loaded.Error());
        // Replaces the whole drive but leaves the plot ranges alone.
        drive = *loaded;
    }
}

Result<DriveData> ReadStartData(const Path& file) {
    auto loaded = LoadDriveData(file);
    const bool missing = !loaded && loaded.Error() == std::errc::no_such_file_or_directory;
    // Just the name is compared, so the work file may be missing from whatever directory. Its
    // other errors, such as a refused access, still reach the caller.
    return missing && file.filename() == WorkDataFile() ? DriveData() : loaded;
}

std::optional<DriveData> LoadStartData(ScreenContext& screen, const Path& file) {
    const auto loaded = ReadStartData(file);
    if (loaded) return *loaded;
    ReportUnreadable(screen, file, loaded.Error());
    return std::nullopt;
}

}  // namespace v2k::synthesis
