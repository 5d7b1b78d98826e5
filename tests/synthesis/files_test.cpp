/*
 * Follows a tuned sample drive through the forms the synthesis code gives it: the bytes of a drive
 * file, a set of link files with transfer functions, and the printed report. Links are mostly
 * checked by their value at one complex point, against formulas written out from time constants
 * and gains. The current loop is also composed from its own blocks and compared coefficient by
 * coefficient. Damaged drive files are sent down the same path, where a refusal is accepted but an
 * unusable result is not.
 */
#include <sys/syscall.h>
#include <unistd.h>

#include <complex>

#include "numeric/common_factors.h"
#include "numeric/function_algebra.h"
#include "platform/start_directory.h"
#include "support/fuzz.h"
#include "support/temp_dir.h"
#include "support/traced.h"
#include "support/wide_function_checks.h"
#include "synthesis/drive_file.h"
#include "synthesis/drives.h"
#include "synthesis/link_files.h"
#include "synthesis/report.h"
#include "synthesis/work_files.h"

namespace v2k::test {
namespace {

using testing::HasSubstr;

Real48 RealAt(const Bytes& bytes, int offset) {
    return ByteReader(BytesView(bytes).substr(offset)).ReadReal();
}

TEST(DriveFile, HasEachFieldAtItsOffset) {
    const Bytes bytes = EncodeDriveData(Tuned(Tuning::Feedback3, RegulatorType::PI));
    ASSERT_EQ(bytes.size(), 243);
    // Pairs of a byte offset and the number expected there. Neighbouring numbers lie 6 bytes
    // apart, as at 128 and 134.
    const std::pair<int, double> fields[] = {
        {0, 0.1},         {24, 157.5},    {84, 0.1},         {108, 300},     {128, 0.0786146},
        {134, 0.0820707}, {152, 47.8683}, {158, 15.1963},    {164, 5.02436}, {170, 15.8267},
        {176, 0.289499},  {182, 0.025},   {190, 51961.5},    {196, 1e-6},    {202, 3.04615e-4},
        {208, 82.0707},   {214, 1314},    {220, 5.76191e-5}, {226, 5024.36}, {232, 956.795}};
    for (const auto& [offset, value] : fields) EXPECT_THAT(RealAt(bytes, offset), IsAbout(value));
    // The small numbers at 126 and 188 take two bytes, the low one first: 2 and 3 for this drive.
    EXPECT_EQ(bytes.substr(126, 2) + bytes.substr(188, 2), "\2\0\3\0"_bytes);
}

TEST(DriveFile, KeepsItsSpareBytesAndRefusesWhatIsNoDrive) {
    Bytes bytes = EncodeDriveData(Tuned(Tuning::Point4));
    // Bytes 127 and 189 are the high halves of the two small numbers; 238 and 242 lie behind the
    // last real, which starts at 232. Each gets its own offset as a value, so a lost or swapped
    // byte shows up.
    for (const int spare : {127, 189, 238, 242}) bytes[spare] = static_cast<char>(spare);
    // Extra bytes at the end are ignored and not written back, while one byte too few, below, is
    // refused.
    EXPECT_EQ(EncodeDriveData(DecodeDriveData(bytes + "more"_bytes).value()), bytes);
    EXPECT_FALSE(DecodeDriveData(bytes.substr(0, 242)));
    // Values just outside the accepted ones: for a PI drive 126 holds 2, and 0 and 3 are refused
    // there; 188 holds 3 for the third feedback, and 4 is refused.
    for (const auto& [offset, value] : {std::pair(126, '\0'), {126, '\3'}, {188, '\4'}}) {
        EXPECT_FALSE(DecodeDriveData(Bytes(bytes).replace(offset, 1, 1, value))) << offset;
    }
}

void ExpectSoundLinks(const DriveData& drive) {
    const auto links = AllLinks(drive);
    // A refusal is a valid answer for a damaged drive; what counts is that links which are handed
    // out can be used.
    if (!links) return;
    for (const auto& [name, link] : *links) {
        EXPECT_TRUE(link.HasDenominator()) << name;
        for (const auto& [b, a] : link.pairs) {
            // Zero is let through separately, since absent powers of s are stored as zero
            // coefficients.
            EXPECT_TRUE((b == 0 || IsUsable(b)) && (a == 0 || IsUsable(a))) << name;
        }
    }
}

TEST(DriveFile, SurvivesDamagedV2kFiles) {
    const std::vector<Bytes> samples = {
        EncodeDriveData({}), EncodeDriveData(Tuned(Tuning::Feedback3, RegulatorType::PI))};
    // A damaged copy may still decode into a drive with odd values. Such a drive goes on through
    // the links, the report and the tunings, each of which may refuse it.
    ForDamagedCopies(samples, [](const Bytes& bytes) {
        const auto drive = DecodeDriveData(bytes);
        if (!drive) return;
        ExpectSoundLinks(*drive);
        if (const auto calculated = CalculateDrive(*drive)) {
            for (const Text& line : RegulatorReport(*calculated)) EXPECT_LE(line.size(), 78);
        }
        for (const Tuning tuning : kAllTunings) {
            if (const auto tuned = Tune(*drive, tuning)) ExpectSoundLinks(*tuned);
        }
    });
}

using Complex = std::complex<double>;
// The point at which transfer functions are compared. Evaluating them there makes a common factor
// of numerator and denominator irrelevant, which a comparison of coefficients would not.
constexpr Complex s(3, 40);

// The pairs run from the lowest power of s upwards. For 1 / (0.025 s + 1) the sums are b = 1 and a
// = 1 + 0.025 * (3 + 40i) = 1.075 + 1i.
Complex ValueOf(const TransferFunction& function) {
    Complex b, a, power = 1;
    for (const CoefficientPair& pair : function.pairs) {
        b += static_cast<double>(pair.b.Wide()) * power;
        a += static_cast<double>(pair.a.Wide()) * power;
        power *= s;
    }
    return b / a;
}

void ExpectLinks(const LinkFileSet& links, const std::map<std::string, Complex>& expected) {
    for (const auto& [name, value] : expected) {
        // The tolerance is relative, so an expected 0 must be met exactly. A name that is missing
        // from the set makes at() throw.
        EXPECT_LE(std::abs(ValueOf(links.at(name + ".prf")) - value), 1e-4 * std::abs(value))
            << name;
    }
}

Complex Lag(double T) { return 1.0 / (T * s + 1.0); }
Complex Over(double T) { return 1.0 / (T * s); }

// The synthesis program hands a new drive over at every start of the automatic mode.
TEST(WorkData, ANewDriveIsHandedOverInTheWorkDirectoryWithOneListingOfIt) {
    const DriveData drive = Tuned(Tuning::Point4);
    const TempDir work;
    // Two files from before the call: the result has to be gone afterwards, and the link file has
    // to stay.
    work.Put("w_-1mr.prf", "stale result"_bytes);
    work.Put("v2k-uz.prf", "link file"_bytes);
    // As in a launcher's work directory, which is not where the run started.
    StartDirectory();
    // The work runs in a child process, so its change of directory does not reach the test, while
    // the files it writes do. The negation turns the empty outcome of a successful store into the
    // true that SystemCallsOf expects.
    const auto calls = SystemCallsOf([&] {
        std::filesystem::current_path(work.Root());
        return !StoreWorkData(drive);
    });
    // One listing reads the entries, and then their end.
    EXPECT_EQ(std::ranges::count(calls, SYS_getdents64), 2);
    EXPECT_EQ(work.Get("norma.v2k"), EncodeDriveData(drive));
    EXPECT_THAT(work.Names(), testing::ElementsAre("norma.v2k", "v2k-uz.prf"));
}

TEST(Links, DescribeEveryBlock) {
    // A PI drive, because with a P regulator v2k-trs is plain 1, as the check after the table
    // shows.
    const LinkFileSet links = *AllLinks(Tuned(Tuning::Point4, RegulatorType::PI));
    // The table covers 36 of these; the two closed current loops and the six oc blocks, checked in
    // the tests below, are the other eight. The entries hang together: v1k-js has 0.4, the sum of
    // the 0.1 in v2k-j1 and the 0.3 in v2k-j2.
    EXPECT_EQ(links.size(), 44);
    // clang-format off
    ExpectLinks(links, {
        {"v2k-tp", 30.0 * Lag(0.01)},     {"n2k-tp", Lag(0.01)},
        {"v2k-dv", Lag(0.025) / 0.65},    {"n2k-dv", Lag(0.025) / 0.069181},
        {"v2k-dt", 0.3 * Lag(0.001)},     {"n2k-dt", Lag(0.001)},
        {"v2k-tg", 0.1 * Lag(0.001)},     {"n2k-tg", Lag(0.001)},
        {"v2k-krt", 0.0329648},           {"n2k-krt", 0.0315766},
        {"v1k-krt", 0.0820707},           {"n1k-krt", 0.0786146},
        {"v2k-krs", 3.6061},              {"n2k-krs", 11.3592},
        {"v1k-krs", 15.1963},             {"n1k-krs", 47.8683},
        {"v2k-trt", 1.0 + Over(0.025)},   {"v2k-trs", 1.0 + Over(0.219089)},
        {"v2k-j1", Over(0.1)},            {"n2k-tm1", Over(0.57273)},
        {"v2k-j2", Over(0.3)},            {"n2k-tm2", Over(1.7182)},
        {"v2k-c", 50.0 / s},              {"n2k-tc", Over(0.0034921)},
        {"v2k-r1", 0.956795},             {"v2k-r2", 1.314},
        {"v2k-a1", 0.01},                 {"n2k-kf1", 0.057273},
        {"v2k-a2", 0.1},                  {"n2k-kf2", 0.57273},
        {"v2k-b", 0.18492},               {"n2k-kc", 1.0591},
        {"v1k-js", 1.30644 * Over(0.4)},  {"n1k-tm", Over(2.2909)},
        {"v2k-cd", 1.30644},              {"v1k-1cd", 1 / 1.30644},
    });
    // clang-format on
    EXPECT_EQ(AllLinks(Tuned(Tuning::Point4))->at("v2k-trs.prf"), TransferFunction::Of({1}, {1}));
    // One input is driven in each pass and the other is exactly zero, so the two responses can be
    // told apart.
    ExpectLinks(InputLinks(DefaultParameters(), Pass::Load),
                {{"v2k-uz", 0}, {"n2k-uz", 0}, {"v2k-mc", 27.5}, {"n2k-mc", 1}});
    ExpectLinks(InputLinks(DefaultParameters(), Pass::Reference),
                {{"v2k-uz", 15.75}, {"n2k-uz", 1}, {"v2k-mc", 0}, {"n2k-mc", 0}});
}

TEST(Links, CloseTheCurrentLoop) {
    // With Trt = 0.025 the regulator cancels the armature lag: (1 + 1 / (0.025 s)) / (0.025 s + 1)
    // = 1 / (0.025 s), which leaves order 3. With 0.04 nothing cancels and the order is 4.
    for (const auto& [Trt, order] : {std::pair(0.025, 3), {0.04, 4}}) {
        DriveData drive = Tuned(Tuning::Optimum);
        drive.Trt = Trt;
        const LinkFileSet links = *AllLinks(drive);
        const Complex forward = (1.0 + Over(Trt)) * Lag(0.01) * Lag(0.025);
        const auto closed = [&](double gain, double sensor) {
            return gain * forward / (1.0 + gain * forward * sensor * Lag(0.001));
        };
        // Both loops have the same gain around the loop: 0.0820707 * 30 / 0.65 * 0.3 and 0.0786146
        // / 0.069181 * 1 both come to about 1.136.
        ExpectLinks(links, {{"kontok", closed(0.0820707 * 30 / 0.65, 0.3)},
                            {"nkontok", closed(0.0786146 / 0.069181, 1)}});
        EXPECT_EQ(links.at("kontok.prf").Order(), order);
    }
}

/// The loop as the schemes draw it from their blocks: regulator, converter and armature, closed
/// through the current sensor. `units` is "v2k" or "n2k".
WideFunction ComposedCurrentLoop(const LinkFileSet& links, const std::string& units) {
    const auto block = [&](const std::string& name) { return Widened(links.at(name + ".prf")); };
    WideFunction forward = block(units + "-krt");
    // The v2k-trt block serves both unit systems, since the set has no n2k-trt.
    for (const std::string& name : {std::string("v2k-trt"), units + "-tp", units + "-dv"}) {
        forward = *CombineSeries(forward, block(name));
    }
    // The sensor goes in negated so that its signal is subtracted. Common factors must be
    // cancelled, because ExpectFunction compares the lengths of the polynomials and the stored
    // loop is already reduced at Trt = 0.025.
    return CancelCommonFactors(*CombineFeedback(forward, Negated(block(units + "-dt"))));
}

TEST(Links, CloseTheCurrentLoopAsTheAlgebraComposesItsBlocks) {
    // The same two cases as above, with and without a cancelled lag, but now to 1e-9 in every
    // coefficient instead of 1e-4 at one point.
    for (const double Trt : {0.025, 0.04}) {
        DriveData drive = Tuned(Tuning::Optimum);
        drive.Trt = Trt;
        const LinkFileSet links = *AllLinks(drive);
        ExpectFunction(Widened(links.at("kontok.prf")), ComposedCurrentLoop(links, "v2k"));
        ExpectFunction(Widened(links.at("nkontok.prf")), ComposedCurrentLoop(links, "n2k"));
    }
}

TEST(Links, SwitchOnTheChosenFeedbackAlone) {
    const auto D = [](double T) { return T * s * Lag(T); };
    const Complex D1 = D(0.0223686), D2 = D(0.0373059), D3 = D(0.0519615);
    // The first three values are for v2k-oc1 to v2k-oc3, the last three for their n2k
    // counterparts. The empty braces give six zeros, so without a feedback all six blocks must be
    // exactly zero.
    const std::pair<Tuning, std::array<Complex, 6>> cases[] = {
        {Tuning::Optimum, {}},
        {Tuning::Feedback1, {D1, 0, 0, D1 / 0.1, 0, 0}},
        {Tuning::Feedback2, {0, D2, 1, 0, D2 / 0.1, 1}},
        {Tuning::Feedback3, {0, D3, D3, 0, D3, D3 / 0.1}},
    };
    for (const auto& [tuning, w] : cases) {
        // By way of the file, which holds Toc only as Roc and Coc.
        const LinkFileSet links = *AllLinks(*DecodeDriveData(EncodeDriveData(Tuned(tuning))));
        ExpectLinks(links, {{"v2k-oc1", w[0]}, {"v2k-oc2", w[1]}, {"v2k-oc3", w[2]}});
        ExpectLinks(links, {{"n2k-oc1", w[3]}, {"n2k-oc2", w[4]}, {"n2k-oc3", w[5]}});
    }
}

TEST(Report, StatesParametersSettingsAndElements) {
    DriveData drive = Tuned(Tuning::Feedback2, RegulatorType::PI);
    // Replaces the tuned resistance, so that the report has to work out Toc afresh: 37500 * 1e-6 =
    // 0.0375, where the tuning had about 0.0373.
    drive.Roc = 37500;
    std::string report = ToUtf8(FullReport(*CalculateDrive(drive)));
    // erase both strips the carriage returns, so that the text compares with a raw string, and
    // counts them: 17 for the lines from gamma on and 21 for the parameters before.
    EXPECT_EQ(std::erase(report, '\r'), 21 + 17);
    EXPECT_THAT(report, testing::StartsWith("Момент инерции первой массы J1,кг*м^2     = 0.100\n"));
    // The numbers can be checked against each other: gamma is (0.1 + 0.3) / 0.1 = 4, and a
    // resistance times its capacitance gives the time constant printed below it, as in 82.07 *
    // 0.00030462 = 0.0250.
    EXPECT_THAT(report, testing::EndsWith(R"(
Значение  Rзс регулятора скорости,  Ом    =     1000.0
  gamma=4.00   T упр.колебаний=0.038730
  Малые постоянные времени:
  для контура тока   0.0110
  для контура скорости   0.0230
  Параметры ПИ-регулятора тока:
 Rdt=  1.314E+03  Rz=  1.000E+03
 Rtos=  8.207E+01  Ctos= 0.00030462
 Коэффициент усиления регулятора тока  0.0821
 Оптимальное значение  0.0821
 Постоянная времени  регулятора тока  0.0250
  Параметры ПИ-регулятора скорости:
 Rtg=  9.568E+02  Rv=  1.000E+03
 Rsos=  8.773E+03  Csos= 0.00000441
 Коэффициент усиления регулятора скорости  8.7727
 Постоянная времени  регулятора скорости  0.0387
 Обратная связь по первой производной от скорости вых. вала
 Roc=  3.750E+04  Coc= 0.00000100  Toc=  3.7500000000E-02
)"));
    // The carriage returns are left in here, so the line ends themselves are compared too.
    EXPECT_THAT(ToUtf8(FullReport(*CalculateDrive(Tuned(Tuning::Optimum)))),
                testing::EndsWith("скорости  15.1963\r\n Обратная связь отсутствует\r\n"));
}

TEST(Report, NeverRoundsANumberIntoAnother) {
    // The value, the width and the decimals asked for, and the text. 0.0151 would become 0.015 at
    // three decimals, so it gets a fourth; 1.5e-8 would lose a digit at eight and changes to an
    // exponent; 2e-6 fits as it is. Zero keeps the decimals asked for.
    const std::tuple<Real48, int, int, TextView> cases[] = {
        {0.25, 4, 1, "0.25"_cp},
        {0.0151, 5, 3, "0.0151"_cp},
        {9e-7, 6, 4, "0.0000009"_cp},
        {4.7e-9, 10, 8, " 4.700E-09"_cp},
        {1.5e-8, 10, 8, " 1.500E-08"_cp},
        {2e-6, 10, 8, "0.00000200"_cp},
        {0, 5, 3, "0.000"_cp},
        {-1e30, 6, 2, "-1.000E+30"_cp},
    };
    for (const auto& [x, width, decimals, text] : cases) {
        EXPECT_EQ(FaithfulText(x, width, decimals), text);
    }
}

TEST(Report, RecommendsByTheMassRatio) {
    // The ratios 3 and 10 belong to the middle range, with 2 and 10.5 on either side of it. At 3
    // itself the advice has seven lines, against three for the rest of that range.
    const std::tuple<double, int, const char*> cases[] = {
        {2, 5, "применимы"}, {3, 7, "1 или 2"},          {3.5, 3, "1 или 2"},
        {10, 3, "1 или 2"},  {10.5, 4, "рекомендуются"},
    };
    for (const auto& [gamma, count, words] : cases) {
        EXPECT_EQ(Recommendation(gamma).size(), count) << gamma;
        EXPECT_THAT(ToUtf8(Recommendation(gamma).at(1)), HasSubstr(words));
    }
}

}  // namespace
}  // namespace v2k::test
