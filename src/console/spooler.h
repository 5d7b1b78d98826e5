// Turns each print job into a PDF file of its own, and words what became of it.
#pragma once

#include "console/dot_printer.h"
#include "platform/paths.h"

namespace v2k::console {

class Spooler {
public:
    explicit Spooler(Path directory) : directory_(std::move(directory)) {}

    void Print(BytesView bytes) { printer_.Print(bytes); }
    /// Settings and blank lines alone are no job.
    bool HasJob() const { return printer_.HasInk(); }
    /// Saves the job under a name that is not taken. Gives the user's message, in UTF-8.
    std::string FinishJob();
    /// The messages of all jobs, a line each.
    const std::string& Report() const { return report_; }

private:
    Path directory_;
    DotPrinter printer_;
    std::string report_;
};

}  // namespace v2k::console
