// The prepared schemes, with the link files of a drive, against that drive's equations.
#include <gmock/gmock.h>

#include <cmath>
#include <random>

#include "analyser/reduction/output_functions.h"
#include "analyser/scheme/scheme_drawing_file.h"
#include "analyser/scheme/scheme_table_file.h"
#include "numeric/transfer_function_file.h"
#include "support/drive_equations.h"
#include "support/fuzz.h"
#include "synthesis/link_files.h"
#include "synthesis/tunings.h"

namespace v2k::test {
namespace {

using namespace analyser;
using namespace synthesis;

using Files = std::map<std::string, TransferFunction>;

// One prepared scheme ready to reduce: the compiled drawing, the table that names a file for each
// letter, and the functions found through that table.
struct LoadedScheme {
    CompiledScheme compiled;
    SchemeTable table;
    LetterFunctions functions;
};

/// A prepared scheme with its functions from the links.
LoadedScheme Load(const std::string& name, const Files& links) {
    const Path base = BinDirectory() / "V2K" / name;
    const auto grid = DecodeSchemeDrawing(*ReadFile(base.string() + ".ctc", kMaxDrawingFileSize));
    const auto table = DecodeSchemeTable(*ReadFile(base.string() + ".ott", kMaxTableFileSize));
    // Load returns a value, so it cannot use ASSERT_*, which needs a void function; the exception
    // fails the test instead.
    if (!grid || !table) throw std::runtime_error(name + " is damaged");
    LoadedScheme scheme = {CompileScheme(*grid), *table, {}};
    for (const auto& [letter, file] : table->functions) {
        // A file name that the drive's links do not contain throws here, so the table and the
        // links cannot drift apart unnoticed.
        scheme.functions[letter] = links.at(ToUtf8(file));
    }
    return scheme;
}

/// What one run of the analyser writes.
void Analyse(const std::string& name, const Files& links, char inputMark, Files& results) {
    const LoadedScheme scheme = Load(name, links);
    const auto outputs = ReduceOutputs(scheme.compiled, scheme.functions);
    ASSERT_TRUE(outputs) << name;
    for (const OutputFunction& output : *outputs) {
        Text file =
            std::ranges::find(scheme.table.outputs, output.letter, &LetterFile::letter)->name;
        // The third character tells the two inputs apart: it must be '-' in the table, and 'm'
        // takes its place in the Load pass. Without this the Reference pass would overwrite the
        // Load results, since both use the same schemes and the same map.
        EXPECT_EQ(std::exchange(file[2], inputMark), '-');
        results[ToUtf8(file)] = output.function;
    }
}

Files AnalyseBothInputs(const DriveData& drive, DriveSystem system) {
    // Indexed by the enumerator's value, so the names must stand in the order of DriveSystem.
    const std::string drawing = std::array{"1m", "2m", "oc"}.at(static_cast<int>(system));
    Files results;
    for (const Pass pass : {Pass::Load, Pass::Reference}) {
        // Each pass needs a fresh map, because merge does not replace keys that are already there:
        // an input link left from Load would hide one of the same name for Reference.
        Files links = *AllLinks(drive);
        links.merge(InputLinks(drive.params, pass));
        for (const char* units : {"v2k-", "n2k-"}) {
            Analyse(units + drawing, links, pass == Pass::Load ? 'm' : '-', results);
        }
    }
    return results;
}

struct Tally {
    int results = 0;
    int stable = 0;
    int highestOrder = 0;
    Deviation worst;
};

void Check(const DriveData& drive, DriveSystem system, Tally& tally) {
    const Files files = AnalyseBothInputs(drive, system);
    for (const DriveResult& result : ResultsOf(system)) {
        SCOPED_TRACE(result.FileName());
        // Ends the check before at() would throw when the analyser did not write this file.
        ASSERT_TRUE(files.contains(result.FileName()));
        const TransferFunction& function = files.at(result.FileName());
        const Deviation deviation = DeviationOf(function, drive, result);
        EXPECT_TRUE(deviation.IsAcceptable());
        EXPECT_EQ(IsStable(function), IsDriveStable(drive, system, result.units));
        EXPECT_LE(function.Order(), kMaxFileOrder);
        ++tally.results;
        tally.stable += IsStable(function);
        tally.highestOrder = std::max(tally.highestOrder, function.Order());
        tally.worst.response = std::max(tally.worst.response, deviation.response);
        tally.worst.staticGain = std::max(tally.worst.staticGain, deviation.staticGain);
    }
}

/// Each value is spread evenly in its logarithm, and is now and then at one of its limits.
DriveParameters RandomParameters(unsigned seed) {
    std::mt19937 random(seed);
    const auto between = [&](Extended least, Extended most) -> Real48 {
        const Extended place = std::uniform_real_distribution<>(-0.1, 1.1)(random);
        // The place runs from -0.1 to 1.1 before it is clamped, so each limit comes up in about
        // one draw of twelve. With limits 0.05 and 20, a place of 0.5 gives 0.05 * 400^0.5 = 1.
        return least * std::pow(most / least, std::clamp(place, 0.0L, 1.0L));
    };
    DriveParameters p = DefaultParameters();
    for (int i = 0; i < kParameterCount; ++i) {
        const ParameterRow& row = kParameterTable.at(i);
        // A logarithmic spread needs a lower limit above zero, so a minimum of 0 gives way to a
        // twentieth of the standard value.
        const Real48 least = row.minimum > 0 ? row.minimum : row.standard / 20;
        p[i] = between(least.Wide(), row.maximum.Wide());
    }
    // These two replace what the loop drew, to stay in proportion to J1 and to Un / In, which must
    // be set by then.
    p.J2 = p.J1 * between(0.05, 20);
    p.Rya = p.Un / p.In * between(0.01, 0.3);
    // Equal values would hardly ever come from separate draws.
    if (random() % 3 == 0) p.Ttg = p.Tdt;
    p.regulatorType = random() % 2 ? RegulatorType::P : RegulatorType::PI;
    return p;
}

class DriveSchemes : public testing::TestWithParam<Tuning> {
protected:
    void CheckTuned(const DriveParameters& params) {
        const auto drive = Tune({.params = params}, GetParam());
        // A drive that cannot be tuned adds nothing to the tally; the tests look at the tally to
        // notice a run that checked nothing.
        if (!drive) return;
        Check(*drive, DriveSystem::OneMass, tally_);
        Check(*drive, drive->HasFeedback() ? DriveSystem::Feedback : DriveSystem::TwoMass, tally_);
    }

    Tally tally_;
};

TEST_P(DriveSchemes, MatchTheEquationsOfTheStandardDrive) {
    DriveParameters params = DefaultParameters();
    if (GetParam() == Tuning::Feedback1) params.J2 = 0.9;
    for (const RegulatorType type : {RegulatorType::P, RegulatorType::PI}) {
        params.regulatorType = type;
        CheckTuned(params);
    }
    // Each regulator type must give 8 + 16 results, so 48 in all.
    EXPECT_EQ(tally_.results, 2 * (8 + 16));
}

TEST_P(DriveSchemes, MatchTheEquationsOfRandomDrives) {
    const int drives = RandomCases(12);
    for (int i = 0; i < drives; ++i) {
        // Each pair of round and tuning gets its own seed: with n tunings, round 2 of tuning 1 has
        // 2n + 1.
        const unsigned seed = i * kAllTunings.size() + static_cast<int>(GetParam());
        SCOPED_TRACE("seed " + std::to_string(seed));
        CheckTuned(RandomParameters(seed));
    }
    EXPECT_GT(tally_.stable, 0);
    std::cout << tally_.results << " results, " << tally_.stable << " stable; worst response "
              << tally_.worst.response << ", worst static gain " << tally_.worst.staticGain
              << ", highest order " << tally_.highestOrder << '\n';
}

INSTANTIATE_TEST_SUITE_P(EachTuning, DriveSchemes, testing::ValuesIn(kAllTunings));

struct Reduced {
    std::vector<OutputFunction> outputs;
    /// The letters and a dot for each root, as the progress tells them.
    std::string told;
};

Reduced ReduceWithProgress(const CompiledScheme& scheme, const LetterFunctions& functions) {
    Reduced reduced;
    const ProgressListener progress = {.outputStarts = [&](char letter) { reduced.told += letter; },
                                       .rootFound = [&] { reduced.told += '.'; }};
    auto outputs = ReduceOutputs(scheme, functions, progress);
    // After a failure outputs stays empty, so the caller's comparison of the letters fails.
    if (outputs) reduced.outputs = std::move(*outputs);
    return reduced;
}

// The drive with a feedback has the most outputs: each is told before its roots, in the order of
// the scheme.
TEST(DriveSchemes, TellTheProgressOfEachOutputInTurn) {
    const auto drive = Tune({}, Tuning::Feedback3);
    ASSERT_TRUE(drive);
    for (const Pass pass : {Pass::Load, Pass::Reference}) {
        Files links = *AllLinks(*drive);
        links.merge(InputLinks(drive->params, pass));
        for (const char* name : {"v2k-oc", "n2k-oc"}) {
            SCOPED_TRACE(name);
            const auto [scheme, table, functions] = Load(name, links);
            const Reduced reduced = ReduceWithProgress(scheme, functions);
            std::string letters;
            for (const OutputFunction& output : reduced.outputs) letters += output.letter;
            EXPECT_EQ(letters, "2y1m");
            // At least one dot must follow each letter, so "2..y.1...m." passes and a root told
            // before its output does not.
            EXPECT_THAT(reduced.told, testing::MatchesRegex("2\\.+y\\.+1\\.+m\\.+"));
        }
    }
}

}  // namespace
}  // namespace v2k::test
