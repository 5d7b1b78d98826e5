/*
 * Checks the numbers derived from a drive's parameters and the yes-or-no conditions that read
 * them. Each case turns parameters into a DriveModel, then compares its fields, the wording of a
 * refusal or the answers of the conditions. The conditions take the finished model and not the
 * parameters, so a wrong derivation can upset their expected signs as well.
 */
#include "synthesis/conditions.h"
#include "synthesis/drives.h"

namespace v2k::test {
namespace {

using testing::HasSubstr;

// The values hang together, which helps when one of them moves: T12 is 1 / Omega12, 1 / 25.820 =
// 0.038730, and Tjsum is Tj1 + Tj2, 0.57273 + 1.7182 = 2.2909.
TEST(DriveModel, OfTheDefaultDrive) {
    const DriveModel m = *DeriveDriveModel(DefaultParameters());
    const std::pair<Extended, double> values[] = {
        {m.Jsum, 0.4},       {m.gamma, 4},        {m.Omega12, 25.820},   {m.T12, 0.038730},
        {m.beta12, 0.18492}, {m.cF, 1.3064},      {m.rn, 0.069181},      {m.Tj1, 0.57273},
        {m.Tj2, 1.7182},     {m.Tjsum, 2.2909},   {m.Cn_inv, 0.0034921}, {m.beta1n, 0.057273},
        {m.beta2n, 0.57273}, {m.beta12n, 1.0591}, {m.Tm, 0.15849},       {m.Tm_n, 4.0921},
        {m.Tya_n, 0.64550},  {m.xi2, 0.036783},   {m.xi, 0.050094},      {m.Tmu, 0.011},
        {m.Tmus, 0.023},     {m.Tmu_n, 0.28402},  {m.Tmus_n, 0.59386},   {m.G34, 2.8284},
        {m.G15, 2.6667},     {m.K1, 0.058261},    {m.K2, 0.14302}};
    for (const auto& [actual, expected] : values) EXPECT_THAT(actual, IsAbout(expected));
}

TEST(DriveModel, IsRefusedWithItsCause) {
    using P = DriveParameters;
    // The second case leaves Un alone and raises In * Rya to 100 * 2.2 = 220, so the bound on Un
    // moves with the other parameters.
    const std::pair<void (*)(P&), const char*> cases[] = {
        {[](P& p) { p.Un = 10; }, "Uн должно быть больше"},
        {[](P& p) { p.In = 100, p.Rya = 2.2; }, "Uн должно быть больше"},
        {[](P& p) { p.J2 = 1e-15; }, "J2 ничтожно мал"},
        {[](P& p) { p.C = 0; }, "Жесткость передачи"},
        {[](P& p) { p.Rzs = -1; }, "Rзс"},
        {[](P& p) { p.J2 = 1e38; }, "за пределы"},
        {[](P& p) { p.C = 1e38; }, "за пределы"},
    };
    for (const auto& [spoil, cause] : cases) {
        P params = DefaultParameters();
        spoil(params);
        EXPECT_THAT(RefusalOf(DeriveDriveModel(params)), HasSubstr(cause));
    }
}

TEST(DriveModel, IsRightWhereItsProductsWouldOverflow) {
    // Omega12 is sqrt(C * (J1 + J2) / (J1 * J2)) = sqrt(2e20 * 2e20 / 1e40) = 2. Both products,
    // 4e40 and 1e40, pass the largest 48-bit real, about 1.7e38, though the result is small.
    const DriveModel m = *DeriveDriveModel(DriveWith(1e20, 1e20, 2e20).params);
    EXPECT_THAT(m.Omega12, IsAbout(2));
    EXPECT_THAT(m.T12, IsAbout(0.5));
}

// The sign at each place answers the test at that place in the list, so the order of the list
// fixes how an expected string is read.
std::string Signs(const DriveModel& m, std::initializer_list<ConditionTest> tests) {
    std::string signs;
    for (const ConditionTest test : tests) signs += test(m) ? '+' : '-';
    return signs;
}

// Each of the sixteen columns holds at least one plus and one minus, so a condition stuck at one
// answer fails here.
TEST(Conditions, EachHoldsForSomeDrivesAndNotForOthers) {
    // The current loop, the speed loop, and the guards of the eight tunings.
    const std::pair<DriveData, std::array<std::string, 3>> cases[] = {
        {DriveData(), {"+---", "----", "----+---"}},
        {DriveWith(0.1, 0.002, 0.5), {"----", "---+", "---+---+"}},
        {DriveWith(5, 60, 500), {"++++", "--+-", "-+--++--"}},
        {DriveWith(0.1, 0.002, 50), {"++--", "++--", "+--+----"}},
        {DriveWith(1, 0.02, 0.5), {"+-++", "--++", "+--+--++"}},
        {DriveWith(0.1, 0.005, 0.5), {"----", "--++", "---+--++"}},
        {DriveWith(0.1, 0.1, 500), {"++--", "+---", "--+-+---"}},
    };
    for (const auto& [drive, expected] : cases) {
        const DriveModel m = *DeriveDriveModel(drive.params);
        std::string guards;
        for (const Tuning tuning : kAllTunings) {
            // Needless and Impossible both give a minus.
            guards += Assess(tuning, m) == Suitability::Effective ? '+' : '-';
        }
        const auto current = Signs(m, {CurrentLoopMain2, CurrentLoopAdditional2, CurrentLoopMain3,
                                       CurrentLoopAdditional3});
        const auto speed =
            Signs(m, {SpeedLoopMain2, SpeedLoopAdditional2, SpeedLoopMain3, SpeedLoopAdditional3});
        EXPECT_THAT((std::array{current, speed, guards}), expected);
    }
}

TEST(Conditions, AtTheirEdges) {
    const auto model = [](Real48 J1, Real48 J2) {
        return *DeriveDriveModel(DriveWith(J1, J2, 10).params);
    };
    // gamma is (J1 + J2) / J1: 101 / 100 = 1.01 still passes here, while the 1.01001 of the next
    // line does not. The three after it sit at gamma 3, 3.5 and 10.
    EXPECT_TRUE(ElasticityNegligible(model(100, 1)));
    EXPECT_FALSE(GammaNearOne(model(100, 1.001)));
    EXPECT_FALSE(CanTunePoint1(model(5, 10)));
    EXPECT_FALSE(CanFeedback3(model(2, 5)));
    EXPECT_FALSE(CanFeedback1(model(1, 9)));

    DriveModel soft = model(1, 1);
    EXPECT_TRUE(SpeedLoopMain3(soft));
    // The condition reads the regulator type as well as the numbers: changing this one field flips
    // its answer.
    soft.regulatorType = RegulatorType::PI;
    EXPECT_FALSE(SpeedLoopMain3(soft));
}

}  // namespace
}  // namespace v2k::test
