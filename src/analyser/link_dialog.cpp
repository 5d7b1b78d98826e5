/*
 * Runs the dialog that ties a block to the file with its transfer function. EditTypeLink first
 * makes sure that there is a name, and LinkDialog then repeats its menu until the user accepts the
 * name or cancels. The name, the function in memory and the coefficient window belong together:
 * choosing another file renews all three, writing a copy moves the name only after the write
 * succeeds, and editing replaces the function before writing it.
 */
#include "analyser/link_dialog.h"

#include <algorithm>

#include "analyser/coefficient_form.h"
#include "analyser/messages.h"
#include "analyser/scheme/scheme_table_file.h"
#include "analyser/stored_names.h"
#include "numeric/transfer_function_file.h"
#include "toolkit/file_chooser.h"
#include "toolkit/file_messages.h"

namespace v2k::analyser {
namespace {

// The values follow the order of the items that AskAction writes, counted from 1, so the two must
// be changed together.
enum LinkAction { kChooseAnother = 1, kRename, kEdit, kDone };

/// Esc only brings the chooser back: it is the link dialog that can be cancelled.
Text ChooseTransferFunctionFile(ScreenContext& screen, const Path& proposal, const Path& home) {
    while (true) {
        const auto file = ChooseFile(screen, proposal);
        if (!file) continue;
        // A refused name leads back to the chooser as well, so the function ends only with a name
        // that can be stored.
        if (auto name = StoredNameOrRefusal(screen, *file, home, kMaxFunctionNameLength))
            return *name;
    }
}

int AskAction(ScreenContext& screen, TextView name) {
    constexpr std::size_t kWidth = 30;
    DialogWindow dialog(screen, {.x = 32, .y = 4, .width = kWidth, .height = 5},
                        "Связь перед. функции"_cp);
    // Shows the end of a long name: with 34 characters the first 4 are dropped. Taking the smaller
    // size first keeps the unsigned subtraction from wrapping around for a short name.
    WriteAt(screen, dialog.ToScreen({1, 1}),
            name.substr(name.size() - std::min(name.size(), kWidth)));
    dialog.WriteDialogText(ToRow(2) + ToColumn(7) + Item("Выбрать другой файл"_cp) + kNextRow +
                           Item("Переименовать "_cp) + kNextRow + Item("Редактировать "_cp) +
                           kNextRow + Item("Выход"_cp));
    return dialog.RunDialog(kDone);
}

int AskOrder(ScreenContext& screen, int order) {
    InputForm form(screen, {.x = 25, .y = 10, .width = 30, .height = 1});
    // The upper limit keeps to orders that a file can hold, which CoefficientForm requires. The
    // form's outcome is not looked at, so the order returned is whatever the field then holds.
    form.AddIntegerFields({&order}, {.column = 23, .width = 5}, {0, kMaxFileOrder});
    form.WriteFormText(IntegerField("Порядок передаточной"_cp));
    form.RunForm(kFieldNumberBase + 1);
    return order;
}

/// The zeros on the screen are not what such a file holds.
bool MayReplace(ScreenContext& screen, const Path& file) {
    // One byte is enough to tell an empty file from a filled one. If even that cannot be read, the
    // file counts as empty only when it does not exist. The question is thus asked just for a file
    // that has contents, or may have them, but gives no function.
    const auto firstByte = ReadFile(file, 1);
    const bool empty = firstByte ? firstByte->empty() : !FileExists(file);
    return empty || ReadTransferFunctionFile(file) ||
           AskYesOrNo(screen,
                      "\n  Файл не прочитан, его\r\n   содержимое пропадет.\r\n"
                      "      Заменить его?"_cp,
                      Answer::No) == Answer::Yes;
}

// A new function starts with zeros only, so it is refused here until a denominator has been
// entered.
bool IsWritable(ScreenContext& screen, const TransferFunction& function) {
    if (function.HasDenominator()) return true;
    ShowFailure(screen, "Знаменатель равен нулю, файл не записан.\nВведите коэффициенты a(i)."_cp);
    return false;
}

class LinkDialog {
public:
    LinkDialog(ScreenContext& screen, Text name, Path home)
        : screen_(screen), name_(std::move(name)), home_(std::move(home)) {}

    std::optional<Text> Run() {
        ReadAndShow();
        while (true) {
            switch (AskAction(screen_, name_)) {
                case kChooseAnother: ChooseAnother(); break;
                case kRename: WriteCopy(); break;
                case kEdit: Edit(); break;
                case kDone: return name_;
                default: return std::nullopt;
            }
        }
    }

private:
    Path File() const { return LocateFile(name_, home_); }

    // The old window is destroyed before the new one is built. The form works on its own copy, so
    // function_ stays unchanged while the user types.
    void Show(const TransferFunction& function) { form_.emplace(screen_, function); }

    /// A name without a file is how a new function begins.
    void ReadAndShow() {
        const auto read = ReadTransferFunctionFile(File());
        function_ = read ? *read : TransferFunction::Of({0}, {0});
        Show(function_);
        if (!read && FileExists(File()))
            ShowFailure(screen_, ReadFailureText(File(), read.Error()));
    }

    void ChooseAnother() {
        name_ = ChooseTransferFunctionFile(screen_, File(), home_);
        ReadAndShow();
    }

    void WriteCopy() {
        if (!IsWritable(screen_, function_)) return;
        const Text name = ChooseTransferFunctionFile(screen_, File(), home_);
        // The block goes on pointing at its former file if the copy could not be written.
        if (WriteTo(LocateFile(name, home_))) name_ = name;
    }

    /// What could not be written stays on the screen, to be written again or elsewhere.
    void Edit() {
        TransferFunction resized = function_;
        // An order of n takes n + 1 pairs, so order 2 has the pairs for powers 0, 1 and 2. A lower
        // order cuts off the highest powers, and a higher one adds pairs above the existing ones.
        // This is done on a copy, so that cancelling can bring the old function back.
        resized.pairs.resize(AskOrder(screen_, function_.Order()) + 1);
        Show(resized);
        auto edited = form_->Edit();
        while (edited && !IsWritable(screen_, *edited)) edited = form_->Edit();
        // The window still shows the abandoned values at this point, so it is rebuilt from the
        // function that stays in force.
        if (!edited) return Show(function_);
        function_ = *edited;
        if (MayReplace(screen_, File())) WriteTo(File());
    }

    bool WriteTo(const Path& file) const {
        const auto error = WriteTransferFunctionFile(file, function_, Durability::Lasting);
        if (error) ShowFailure(screen_, WriteFailureText(file, error));
        return !error;
    }

    ScreenContext& screen_;
    Text name_;
    Path home_;
    TransferFunction function_;
    std::optional<CoefficientForm> form_;
};

}  // namespace

std::optional<Text> EditTypeLink(ScreenContext& screen, const Text& fileName, const Path& home) {
    // A block without a link goes to the chooser before the dialog opens. Esc does not end that
    // choice, so cancelling becomes possible only in the dialog that follows.
    const Text name =
        fileName.empty() ? ChooseTransferFunctionFile(screen, home / "*.prf", home) : fileName;
    return LinkDialog(screen, name, home).Run();
}

}  // namespace v2k::analyser
