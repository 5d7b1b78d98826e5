// A program of the console in its window, on an X server of its own: the demo, unless another is
// named.
#pragma once

#include <memory>
#include <set>

#include "base/geometry.h"
#include "console/host.h"
#include "support/temp_dir.h"

namespace v2k::test {

class Desktop {
public:
    /// Returns when the program shows its first screen, whose top left corner has the colour
    /// 0xRRGGBB. `command` runs in the directory, with no variables of the user's but DISPLAY and
    /// those it sets.
    explicit Desktop(Size screen, const std::string& command = Quoted(DemoProgram()),
                     unsigned long firstColor = 0x0000AA);
    ~Desktop();

    Process& Demo() { return *demo_; }
    /// The demo's current directory.
    const TempDir& Directory() const { return directory_; }
    /// Its standard output and error.
    std::string Output() const { return Utf8FromBytes(directory_.Get("output")); }

    /// Runs xdotool; "%w" in the arguments is the window.
    void Do(std::string arguments) const;
    /// A key by its X name, without the time that starting xdotool takes.
    void SendKey(const char* name) const;
    /// As a window manager does.
    void CloseWindow() const;

    /// The pixels of this colour, 0xRRGGBB, in an area of the window.
    int Count(unsigned long color, Rect area) const;
    /// Every colour that the window shows.
    std::set<unsigned long> Colors() const;
    Size WindowSize() const;

    /// For a client of the benchmark's own, such as one that watches the frames.
    const std::string& DisplayName() const { return display_; }
    unsigned long WindowId() const;

private:
    struct Client;

    TempDir directory_;
    Process server_;
    std::string display_;
    std::unique_ptr<Client> client_;
    std::optional<Process> demo_;
};

}  // namespace v2k::test
