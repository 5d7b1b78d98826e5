#include "platform/printer_port.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/screen_context.h"
#include "platform/start_directory.h"

namespace v2k {
namespace {

std::size_t AppendTo(const Path& device, BytesView bytes) {
    // A pipe without a reader is a printer that is not ready, not one to wait for.
    const int flags = O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    const Descriptor file(open(device.c_str(), flags, 0666));
    if (!file) return 0;
    fcntl(file.Number(), F_SETFL, O_APPEND);
    return file.Write(bytes);
}

std::size_t SendToConsole(ScreenContext& screen, BytesView bytes) {
    if (access(StartDirectory().c_str(), W_OK | X_OK) != 0) return 0;
    screen.connection->Open();
    // The job lasts until the next sleep, even if a deadline, not an input, ended the last one.
    screen.console->sleepsAfter = 0;
    if (!screen.connection->Link().SendPrinted(bytes)) throw RunEnded{};
    return bytes.size();
}

}  // namespace

std::size_t PrinterSend(ScreenContext& screen, BytesView bytes) {
    const char* const device = std::getenv("V2K_PRINTER");
    if (device == nullptr || *device == '\0') return bytes.size() - SendToConsole(screen, bytes);
    return bytes.size() - AppendTo(StartDirectory() / device, bytes);
}

}  // namespace v2k
