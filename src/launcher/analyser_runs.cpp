#include "launcher/analyser_runs.h"

#include <sys/stat.h>

#include <array>
#include <cstdio>
#include <memory>
#include <tuple>
#include <vector>

#include "launcher/run_program.h"
#include "platform/files.h"
#include "platform/input.h"

namespace v2k::launcher {
namespace {

using protocol::DriveInput;
using protocol::Mechanics;
using protocol::ResultNames;

struct PreparedScheme {
    const char* name;
    Mechanics mechanics;
};

constexpr std::array<PreparedScheme, kSchemeCount> kSchemes = {{
    {"V2K-1M", Mechanics::OneMass},
    {"N2K-1M", Mechanics::OneMass},
    {"V2K-2M", Mechanics::TwoMass},
    {"N2K-2M", Mechanics::TwoMass},
    {"V2K-OC", Mechanics::Feedback},
    {"N2K-OC", Mechanics::Feedback},
}};

constexpr const char* kAnalyser = "Lodvin";
/// The analyser's argument for graphs of 640 x 350.
constexpr const char* kMediumGraphics = "2";

constexpr std::array kAnalyserKeys = {
    key::Enter,                                      // load the scheme of the command line
    key::F10,                                        // from the editor to the menu
    key::Right, key::Right, key::Right, key::Enter,  // "Анализ"
    key::Up,    key::Enter,                          // "Расчет" writes the result files
    key::Right, key::Right, key::Enter,              // "Выход"
};

std::unique_ptr<PreparedRun> Prepare(const PreparedScheme& scheme) {
    Arguments arguments = {scheme.name};
    if (scheme.mechanics != Mechanics::OneMass) arguments.emplace_back(kMediumGraphics);
    return std::make_unique<PreparedRun>(kAnalyser, std::move(arguments));
}

/// A directory of a result's name is not a result, and stays.
void RemoveResults(Mechanics mechanics, DriveInput input) {
    for (const std::string& name : ResultNames(mechanics, input)) std::ignore = RemoveFile(name);
}

/// The schemes always write under the names of the reference's results. The analyser leaves each
/// of them whole or not at all, and a rename moves it whole; anything else of such a name, a
/// directory or a link, is no result of the run and is not filed.
void FileAsLoadResults(Mechanics mechanics) {
    const auto written = ResultNames(mechanics, DriveInput::Reference);
    const auto wanted = ResultNames(mechanics, DriveInput::Load);
    for (std::size_t i = 0; i < written.size(); ++i) {
        struct stat result = {};
        if (lstat(written[i].c_str(), &result) != 0 || !S_ISREG(result.st_mode)) continue;
        // Where it fails, the dynamics program finds no result and says so.
        rename(written[i].c_str(), wanted[i].c_str());
    }
}

}  // namespace

std::unique_ptr<PreparedRun> PrepareAutomaticPass() {
    // Every pass begins with the one-mass schemes, in their order.
    static_assert(kSchemes.front().mechanics == Mechanics::OneMass);
    return Prepare(kSchemes.front());
}

void RunAnalyserDialog(int scheme) {
    RunProgram(kAnalyser, {kSchemes.at(scheme - 1).name, kMediumGraphics});
}

void RunAutomaticPass(ScreenContext& screen, Mechanics elastic, DriveInput input,
                      std::unique_ptr<PreparedRun> first, const std::function<void()>& following) {
    std::vector<const PreparedScheme*> runs;
    for (const Mechanics mechanics : {Mechanics::OneMass, elastic}) {
        for (const PreparedScheme& scheme : kSchemes) {
            if (scheme.mechanics == mechanics) runs.push_back(&scheme);
        }
    }
    // Each run is started while the one before it works, and waits for its turn. One that is done
    // may still be ending while the next one works.
    std::vector<std::unique_ptr<PreparedRun>> started(runs.size());
    started.front() = first ? std::move(first) : Prepare(*runs.front());
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const Mechanics mechanics = runs[i]->mechanics;
        if (i == 0 || runs[i - 1]->mechanics != mechanics) {
            // A run that fails must leave no result, not an old one.
            RemoveResults(mechanics, DriveInput::Reference);
            if (input == DriveInput::Load) RemoveResults(mechanics, DriveInput::Load);
        }
        ClearKeyboardBuffer(screen);
        for (const Key key : kAnalyserKeys) PushKey(screen, key);
        started[i]->LetGo();
        if (i > 0) started[i - 1].reset();
        if (i + 1 < runs.size()) {
            started[i + 1] = Prepare(*runs[i + 1]);
        } else {
            following();
        }
        started[i]->AwaitDone();
        ClearKeyboardBuffer(screen);
        const bool last = i + 1 == runs.size() || runs[i + 1]->mechanics != mechanics;
        if (last && input == DriveInput::Load) FileAsLoadResults(mechanics);
    }
}

}  // namespace v2k::launcher
