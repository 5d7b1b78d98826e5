// What one automatic run of the analyser computes, from the scheme's files to the result files.
#include <benchmark/benchmark.h>

#include "analyser/reduction/output_functions.h"
#include "analyser/scheme/scheme_drawing_file.h"
#include "analyser/scheme/scheme_table_file.h"
#include "numeric/step_response.h"
#include "numeric/transfer_function_file.h"
#include "support/running.h"
#include "synthesis/link_files.h"
#include "synthesis/tunings.h"

namespace v2k::analyser {
namespace {

// Tunes a PI drive and writes its transfer functions into the work directory under the names the
// set gives them. The pass affects only the input links; the other links depend on the tuning
// alone.
void PutLinkFiles(const test::TempDir& work, synthesis::Tuning tuning, synthesis::Pass pass) {
    synthesis::DriveData drive;
    drive.params.regulatorType = synthesis::RegulatorType::PI;
    synthesis::LinkFileSet links = *AllLinks(*Tune(drive, tuning));
    links.merge(InputLinks(drive.params, pass));
    for (const auto& [name, function] : links) work.Put(name, EncodeTransferFunction(function));
}

// Takes the path of a scheme without its extension, since the drawing and the table are two files
// that differ only there. The scheme is read from that path, while link files and results are in
// the work directory. True means that decoding, reduction and each write succeeded.
bool Analyse(const std::string& scheme, const test::TempDir& work) {
    const auto grid = DecodeSchemeDrawing(*ReadFile(scheme + ".ctc", kMaxDrawingFileSize));
    const auto table = DecodeSchemeTable(*ReadFile(scheme + ".ott", kMaxTableFileSize));
    if (!grid || !table) return false;
    LetterFunctions functions;
    for (const auto& [letter, name] : table->functions) {
        functions[letter] = *ReadTransferFunctionFile(work / PathFromText(name));
    }
    const auto outputs = ReduceOutputs(CompileScheme(*grid), functions);
    if (!outputs) return false;
    // The calculation keeps the step response of each output with the poles that it is computed
    // from, which the ranges are taken from.
    for (const OutputFunction& output : *outputs) {
        // The poles are not used further here, so without DoNotOptimize the compiler could drop
        // the work being timed.
        benchmark::DoNotOptimize(StepResponsePoles(output.function, output.poles));
    }
    // Stops at the first write that reports a nonzero value. A reduced output carries only its
    // letter, and the table supplies the file name for it.
    return std::ranges::none_of(*outputs, [&](const OutputFunction& output) {
        const auto result = std::ranges::find(table->outputs, output.letter, &LetterFile::letter);
        return WriteTransferFunctionFile(work / PathFromText(result->name), output.function,
                                         Durability::Scratch)
                   .value() != 0;
    });
}

// The link files are written once, before the timed loop. Each iteration reads them and the scheme
// again and writes its results to the same names.
void LoadReduceAndWrite(benchmark::State& state, const char* name, synthesis::Tuning tuning,
                        synthesis::Pass pass) {
    const test::TempDir work;
    PutLinkFiles(work, tuning, pass);
    const std::string scheme = test::BinDirectory() / "V2K" / name;
    while (state.KeepRunning()) {
        // After SkipWithError the next KeepRunning returns false, so a failed analysis ends the
        // loop without a break.
        if (!Analyse(scheme, work)) state.SkipWithError("the scheme was not analysed");
    }
    state.SetLabel("aim: under 5 ms");
}

BENCHMARK_CAPTURE(LoadReduceAndWrite, TwoMass, "v2k-2m", synthesis::Tuning::Point1,
                  synthesis::Pass::Reference)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LoadReduceAndWrite, Feedback, "v2k-oc", synthesis::Tuning::Feedback3,
                  synthesis::Pass::Reference)
    ->Unit(benchmark::kMillisecond);
// Uses the scheme and tuning of the case above, so the two differ only in the input links.
BENCHMARK_CAPTURE(LoadReduceAndWrite, FeedbackLoad, "v2k-oc", synthesis::Tuning::Feedback3,
                  synthesis::Pass::Load)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace v2k::analyser
