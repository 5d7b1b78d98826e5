// v2k-console: shows the console of a run and prints for it. The run's first program starts it.
#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "base/result.h"
#include "console/relay.h"

namespace v2k::console {
namespace {

/// While it lives, a signal to end closes the link, and so ends every loop in good order.
class EndOnSignals {
public:
    explicit EndOnSignals(const ConsolePort& port) {
        port_ = &port;
        Handle([](int signal) {
            const int interruptedError = errno;
            signal_ = signal;
            port_->EndRun();
            errno = interruptedError;
        });
    }
    ~EndOnSignals() { Handle(SIG_IGN); }

    /// A run that a signal cut short is no success, and the first program must not report one.
    static int ExitCode() { return signal_ != 0 ? 128 + signal_ : EXIT_SUCCESS; }

private:
    static void Handle(void (*handler)(int)) {
        struct sigaction action = {};
        action.sa_handler = handler;
        for (const int end : {SIGHUP, SIGINT, SIGQUIT, SIGTERM}) sigaction(end, &action, nullptr);
    }

    static inline const ConsolePort* port_ = nullptr;
    static inline volatile std::sig_atomic_t signal_ = 0;
};

Result<std::unique_ptr<View>, std::string> OpenView() {
    const char* const variable = std::getenv("V2K_CONSOLE");
    const std::string_view choice = variable != nullptr ? variable : "";
    std::unique_ptr<View> view;
    if (choice != "terminal") view = OpenWindow();
    if (choice != "window" && !view) view = OpenTerminal();
    if (view) return view;
    if (choice == "window")
        return std::string("Нет дисплея. Задайте DISPLAY или уберите V2K_CONSOLE.");
    if (choice == "terminal") return std::string("Нет терминала. Запустите программу в терминале.");
    return std::string("Нет ни дисплея, ни терминала. Запустите программу в терминале.");
}

int Fail(const std::string& line) {
    std::fprintf(stderr, "%s\n", line.c_str());
    return EXIT_FAILURE;
}

int ConsoleMain() {
    auto link = ConsoleLink::Inherit();
    if (!link) return Fail("v2k-console запускают сами программы пакета. Запустите V2KRUN.");
    ConsolePort port(std::move(*link));
    const EndOnSignals endOnSignals(port);
    Spooler spooler(CurrentDirectory());
    {
        const auto view = OpenView();
        if (!view) return Fail(view.Error());
        Relay(port, **view, spooler).Run();
    }
    if (spooler.HasJob()) spooler.FinishJob();
    std::fputs(spooler.Report().c_str(), stdout);
    return EndOnSignals::ExitCode();
}

}  // namespace
}  // namespace v2k::console

int main() {
    try {
        return v2k::console::ConsoleMain();
    } catch (const std::exception& error) {
        return v2k::console::Fail(std::string("v2k-console: ") + error.what());
    }
}
