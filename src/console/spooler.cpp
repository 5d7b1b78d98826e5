#include "console/spooler.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>

#include "console/pdf.h"
#include "platform/descriptor.h"
#include "platform/files.h"

namespace v2k::console {
namespace {

Path PrintoutName(int number) {
    std::string digits = std::to_string(number);
    if (digits.size() < 3) digits.insert(0, 3 - digits.size(), '0');
    return "v2k-print-" + digits + ".pdf";
}

/// Fails if anything has that name, and leaves no file behind that is not whole.
std::error_code CreateFile(const Path& path, BytesView bytes) {
    Descriptor file(open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    if (!file) return LastError();
    if (file.Write(bytes) == bytes.size() && fsync(file.Number()) == 0 && file.Close()) return {};
    const std::error_code error = LastError();
    unlink(path.c_str());
    return error;
}

Result<Path> SavePrintout(const Path& directory, const std::vector<Page>& pages) {
    const auto pdf = EncodePdf(pages);
    if (!pdf) return pdf.Error();
    for (int number = 1;; ++number) {
        const Path path = directory / PrintoutName(number);
        const std::error_code error = CreateFile(path, *pdf);
        if (!error) return path;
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
