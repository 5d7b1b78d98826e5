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

enum LinkAction { kChooseAnother = 1, kRename, kEdit, kDone };

/// Esc only brings the chooser back: it is the link dialog that can be cancelled.
Text ChooseTransferFunctionFile(const Path& proposal, const Path& home) {
    while (true) {
        const auto file = ChooseFile(proposal);
        if (!file) continue;
        if (auto name = StoredNameOrRefusal(*file, home, kMaxFunctionNameLength)) return *name;
    }
}

int AskAction(TextView name) {
    constexpr std::size_t kWidth = 30;
    DialogWindow dialog({.x = 32, .y = 4, .width = kWidth, .height = 5}, "Связь перед. функции"_cp);
    WriteAt(TheScreen(), dialog.ToScreen({1, 1}),
            name.substr(name.size() - std::min(name.size(), kWidth)));
    dialog.WriteDialogText(ToRow(2) + ToColumn(7) + Item("Выбрать другой файл"_cp) + kNextRow +
                           Item("Переименовать "_cp) + kNextRow + Item("Редактировать "_cp) +
                           kNextRow + Item("Выход"_cp));
    return dialog.RunDialog(kDone);
}

int AskOrder(int order) {
    InputForm form({.x = 25, .y = 10, .width = 30, .height = 1});
    form.AddIntegerFields({&order}, {.column = 23, .width = 5}, {0, kMaxFileOrder});
    form.WriteFormText(IntegerField("Порядок передаточной"_cp));
    form.RunForm(kFieldNumberBase + 1);
    return order;
}

/// The zeros on the screen are not what such a file holds.
bool MayReplace(const Path& file) {
    const auto firstByte = ReadFile(file, 1);
    const bool empty = firstByte ? firstByte->empty() : !FileExists(file);
    return empty || ReadTransferFunctionFile(file) ||
           AskYesOrNo(
               "\n  Файл не прочитан, его\r\n   содержимое пропадет.\r\n"
               "      Заменить его?"_cp,
               Answer::No) == Answer::Yes;
}

bool IsWritable(const TransferFunction& function) {
    if (function.HasDenominator()) return true;
    ShowFailure("Знаменатель равен нулю, файл не записан.\nВведите коэффициенты a(i)."_cp);
    return false;
}

class LinkDialog {
public:
    LinkDialog(Text name, Path home) : name_(std::move(name)), home_(std::move(home)) {}

    std::optional<Text> Run() {
        ReadAndShow();
        while (true) {
            switch (AskAction(name_)) {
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

    void Show(const TransferFunction& function) { form_.emplace(function); }

    /// A name without a file is how a new function begins.
    void ReadAndShow() {
        const auto read = ReadTransferFunctionFile(File());
        function_ = read ? *read : TransferFunction::Of({0}, {0});
        Show(function_);
        if (!read && FileExists(File())) ShowFailure(ReadFailureText(File(), read.Error()));
    }

    void ChooseAnother() {
        name_ = ChooseTransferFunctionFile(File(), home_);
        ReadAndShow();
    }

    void WriteCopy() {
        if (!IsWritable(function_)) return;
        const Text name = ChooseTransferFunctionFile(File(), home_);
        if (WriteTo(LocateFile(name, home_))) name_ = name;
    }

    /// What could not be written stays on the screen, to be written again or elsewhere.
    void Edit() {
        TransferFunction resized = function_;
        resized.pairs.resize(AskOrder(function_.Order()) + 1);
        Show(resized);
        auto edited = form_->Edit();
        while (edited && !IsWritable(*edited)) edited = form_->Edit();
        if (!edited) return Show(function_);
        function_ = *edited;
        if (MayReplace(File())) WriteTo(File());
    }

    bool WriteTo(const Path& file) const {
        const auto error = WriteTransferFunctionFile(file, function_, Durability::Lasting);
        if (error) ShowFailure(WriteFailureText(file, error));
        return !error;
    }

    Text name_;
    Path home_;
    TransferFunction function_;
    std::optional<CoefficientForm> form_;
};

}  // namespace

std::optional<Text> EditTypeLink(const Text& fileName, const Path& home) {
    const Text name =
        fileName.empty() ? ChooseTransferFunctionFile(home / "*.prf", home) : fileName;
    return LinkDialog(name, home).Run();
}

}  // namespace v2k::analyser
