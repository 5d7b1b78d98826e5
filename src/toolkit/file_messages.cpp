#include "toolkit/file_messages.h"

namespace v2k {
namespace {

/// The end of a long path is what tells the file.
Text ShortName(const Path& path) {
    constexpr std::size_t kLongest = 56;
    const Text name = TextFromPath(path);
    return name.size() <= kLongest ? name : "..."_cp + name.substr(name.size() - kLongest);
}

Text FailureText(TextLiteral what, const Path& path, const Text& cause, TextLiteral advice) {
    return what + '\n' + ShortName(path) + "\nПричина: "_cp + cause + ".\n"_cp + advice;
}

/// A file that is being made can be missing for want of its directory, or because the directory,
/// such as one of the system's own, makes no files.
Text MissingFileCause(const Path& path) {
    const Path directory = path.has_parent_path() ? path.parent_path() : Path(".");
    return FactsOf(ResolvePath(directory)) ? Text("каталог не принимает новых файлов"_cp)
                                           : Text("нет такого каталога"_cp);
}

}  // namespace

Text ReadFailureText(const Path& path, std::error_code error) {
    return FailureText("Не удалось прочитать файл"_cp, path, FileErrorText(error),
                       "Выберите другой файл."_cp);
}

Text WriteFailureText(const Path& path, std::error_code error) {
    const Text cause = error == std::errc::no_such_file_or_directory ? MissingFileCause(path)
                                                                     : FileErrorText(error);
    return FailureText("Не удалось записать файл"_cp, path, cause,
                       "Проверьте диск и каталог и повторите."_cp);
}

}  // namespace v2k
