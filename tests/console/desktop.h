// The demo program in its window, on an X server of its own.
#pragma once

#include <memory>
#include <set>

#include "base/geometry.h"
#include "console/host.h"
#include "support/temp_dir.h"

namespace v2k::test {

class Desktop {
public:
    /// Returns when the demo shows its first screen.
    explicit Desktop(Size screen);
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

private:
    struct Client;

    TempDir directory_;
    Process server_;
    std::string display_;
    std::unique_ptr<Client> client_;
    std::optional<Process> demo_;
};

}  // namespace v2k::test
