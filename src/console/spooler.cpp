/*
 * Encodes a finished job once, then tries numbered names until one can be written as a new file.
 * Success and failure both end as a message, which is returned and also added to the report.
 */
#include "console/spooler.h"

#include <algorithm>

#include "console/pdf.h"
#include "platform/files.h"

namespace v2k::console {
namespace {

Path PrintoutName(int number) {
    std::string digits = std::to_string(number);
    // 7 becomes 007, while 1000 keeps its four digits.
    if (digits.size() < 3) digits.insert(0, 3 - digits.size(), '0');
    return "v2k-print-" + digits + ".pdf";
}

Result<Path> SavePrintout(const Path& directory, const std::vector<Page>& pages) {
    const auto pdf = EncodePdf(pages);
    if (!pdf) return pdf.Error();
    for (int number = 1;; ++number) {
        const Path path = directory / PrintoutName(number);
        // A draft is written for a name that looks free; one taken meanwhile is refused.
        std::error_code missing;
        // The link itself is looked at, not its target, so a dangling link also counts as taken.
        if (std::filesystem::exists(std::filesystem::symlink_status(path, missing))) continue;
        const std::error_code error = WriteNewFile(path, *pdf);
        if (!error) return path;
        // A full disk, say, would fail under the next number too, so other errors end the search.
        if (error != std::errc::file_exists) return error;
    }
}

}  // namespace

std::string Spooler::FinishJob() {
    const auto saved = SavePrintout(directory_, printer_.TakePages());
    std::string message = saved ? "Напечатано в файл " + saved->string()
                                : "Печать не сохранена: " + ToUtf8(FileErrorText(saved.Error())) +
                                      ". Проверьте каталог " + directory_.string() +
                                      " и повторите печать.";
    report_ += message + '\n';
    return message;
}

}  // namespace v2k::console
