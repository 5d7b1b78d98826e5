/*
 * Turns an error code into Russian text for the launcher's lines: the cause, and advice that
 * changes when file descriptors have run out.
 */
#include "launcher/causes.h"

#include <cerrno>

#include "platform/files.h"

namespace v2k::launcher {
namespace {

bool IsOutOfDescriptors(std::error_code error) {
    // EMFILE is the limit of this process, ENFILE that of the whole system; both lead to the same
    // advice.
    return error.value() == EMFILE || error.value() == ENFILE;
}

}  // namespace

std::string CauseText(std::error_code error) {
    switch (error.value()) {
        // Only a mount point refuses to be removed so.
        case EBUSY: return "к каталогу подключен диск";
        case ENOTEMPTY: return "в каталоге остались файлы";
        default: return ToUtf8(FileErrorText(error));
    }
}

std::string NextStep(std::error_code error, std::string_view otherwise) {
    if (IsOutOfDescriptors(error)) {
        return "Разрешите больше открытых файлов (ulimit -n) и запустите пакет снова.";
    }
    return std::string(otherwise);
}

}  // namespace v2k::launcher
