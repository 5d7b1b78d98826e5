/*
 * Carries the file commands from the user's choice of a file to the document's load and save
 * functions, and shows a message when those fail. SaveScheme also reports its outcome, because
 * MayLetGo, shared by both Confirm functions, may call it and must know whether the scheme really
 * reached the disk.
 */
#include "analyser/file_commands.h"

#include "analyser/messages.h"
#include "analyser/scheme/scheme_picture.h"
#include "analyser/scheme_text.h"
#include "toolkit/file_chooser.h"
#include "toolkit/file_messages.h"

namespace v2k::analyser {
namespace {

// Yes counts only if the save succeeds, No lets the scheme go, and an answer that is neither keeps
// it. Answering Yes and then cancelling the file chooser therefore gives false, and the caller
// must not discard anything.
bool MayLetGo(ScreenContext& screen, SchemeDocument& scheme, TextView question) {
    if (!scheme.unsaved) return true;
    const Answer answer = AskYesOrNo(screen, question);
    return answer == Answer::Yes ? SaveScheme(screen, scheme) : answer == Answer::No;
}

}  // namespace

void LoadScheme(ScreenContext& screen, SchemeDocument& scheme) {
    const auto file = ChooseFile(screen, scheme.file);
    if (!file) return;
    if (const auto failure = LoadSchemeFiles(scheme, *file)) {
        ShowFailure(screen, ReadFailureText(failure->file, failure->error));
    }
}

bool SaveScheme(ScreenContext& screen, SchemeDocument& scheme) {
    const auto file = ChooseFile(screen, scheme.file);
    if (!file) return false;
    // Checked before writing, because the table and the text of a scheme take its name with these
    // extensions and would collide with the drawing.
    if (!CanNameDrawing(*file)) {
        ShowFailure(screen,
                    "Расширения .ott и .txt заняты таблицей и текстом схемы.\n"
                    "Запишите схему с расширением .ctc."_cp);
        return false;
    }
    const auto failure = SaveSchemeFiles(scheme, *file);
    if (failure) ShowFailure(screen, WriteFailureText(failure->file, failure->error));
    return !failure;
}

void ExportSchemeText(ScreenContext& screen, const SchemeDocument& scheme) {
    // A stem of * is a search pattern and not yet a name. The second test keeps the text from
    // being written over the drawing it was made from.
    if (scheme.file.stem() == "*" || !CanNameDrawing(scheme.file)) {
        return ShowFailure(screen,
                           "Текст получает имя схемы. Сначала запишите схему в файл .ctc."_cp);
    }
    const Path file = TextFileOf(scheme.file);
    if (const auto error = WriteFile(file, BytesFromText(SchemeText(SchemePicture(scheme.grid))))) {
        ShowFailure(screen, WriteFailureText(file, error));
    }
}

void PrintScheme(const SchemeDocument& scheme, Printer& printer) {
    printer.PrinterSetup();
    printer.PrintText(SchemePrintout(SchemePicture(scheme.grid)));
    // Whatever the printout left in this flag is cleared before the second setup call, so neither
    // that call nor the next print starts from it.
    printer.settings.cancelled = false;
    printer.PrinterSetup();
}

bool ConfirmExit(ScreenContext& screen, SchemeDocument& scheme) {
    return MayLetGo(screen, scheme,
                    " Исследуемая сруктурная \r\n"
                    "   схема не сохранена.\r\n\n"
                    " Записать перед выходом?"_cp);
}

bool ConfirmDiscard(ScreenContext& screen, SchemeDocument& scheme) {
    return MayLetGo(screen, scheme,
                    "\n Исследуемая сруктурная \r\n"
                    "   схема не сохранена.\r\n"
                    "Записать перед выполнением\r\n"
                    "       Команды "_cp);
}

}  // namespace v2k::analyser
