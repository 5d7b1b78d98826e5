// The frames that a window gets, as its X server reports them: a client of the benchmark's own,
// so that watching costs the program nothing.
#pragma once

#include <chrono>
#include <memory>
#include <string>

namespace v2k::test {

class FrameWatch {
public:
    FrameWatch(const std::string& display, unsigned long window);
    ~FrameWatch();

    /// Returns when nothing has been drawn for `quiet`: the time of the last frame before it, or
    /// of the call when there was none.
    std::chrono::steady_clock::time_point Settle(std::chrono::milliseconds quiet);

private:
    struct Client;
    std::unique_ptr<Client> client_;
};

}  // namespace v2k::test
