// The console's main loop: input goes to the programs, their picture to the view, and what they
// print to the spooler.
#pragma once

#include "console/spooler.h"
#include "console/view.h"
#include "platform/console_port.h"

namespace v2k::console {

class Relay {
public:
    Relay(ConsolePort& port, View& view, Spooler& spooler)
        : port_(port), view_(view), spooler_(spooler) {}

    /// Returns when the run is over, with all that was printed handed to the spooler.
    void Run();

private:
    void Forward(const Input& input);
    bool Receive();
    void ShowPicture();
    void FinishPrinting();
    void SetNotice(TextView text);

    ConsolePort& port_;
    View& view_;
    Spooler& spooler_;
    Frame frame_;
    std::uint32_t bells_ = 0;
    std::uint8_t buttons_ = 0;
};

}  // namespace v2k::console
