/*
 * Checks how a tuning fills a drive with regulator settings, and how settings and circuit elements
 * follow from each other. Tune goes from a drive and a tuning to gains, time constants and the
 * elements that realise them; the functions for elements go back from resistors and capacitors to
 * settings. WithParameters replaces the parameters and leaves both alone.
 */
#include "synthesis/drives.h"
#include "synthesis/regulators.h"

namespace v2k::test {
namespace {

TEST(Tuning, GivesTheSettingsAndTheirElements) {
    struct Case {
        Tuning tuning;
        int feedbackKind;
        double Krt, KrtN, Krs, KrsN, Trs, Toc;
    };
    // Cases without a feedback leave out Toc, which aggregate initialisation then sets to 0.
    const Case cases[] = {
        {Tuning::Optimum, 0, 0.0820707, 0.0786146, 15.1963, 49.8024, 0.092},
        {Tuning::Point1, 0, 0.0820707, 0.0786146, 6.63906, 20.913, 0.219089},
        {Tuning::Point2, 0, 0.0820707, 0.0786146, 0.364678, 1.14874, 1.99429},
        {Tuning::Point3, 0, 0.0179053, 0.0171513, 6.63906, 20.913, 0.219089},
        {Tuning::Point4, 0, 0.0329648, 0.0315766, 3.6061, 11.3592, 0.219089},
        {Tuning::Feedback1, 1, 0.0820707, 0.0786146, 10.499, 33.0719, 0.552124, 0.0223686},
        {Tuning::Feedback2, 2, 0.0820707, 0.0786146, 8.77269, 27.634, 0.0387298, 0.0373059},
        {Tuning::Feedback3, 3, 0.0820707, 0.0786146, 5.02436, 15.8267, 0.289499, 0.0519615},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.tuning));
        const DriveData d = Tuned(c.tuning);
        // The elements are checked against the settings: with Rzt at 1000, Feedback1 needs Rtos =
        // 1000 * 0.0820707 = 82.0707, and its Roc is 0.0223686 * 1e6 = 22368.6.
        const std::pair<Real48, double> values[] = {
            {d.Krt, c.Krt},         {d.KrtN, c.KrtN},
            {d.Krs, c.Krs},         {d.KrsN, c.KrsN},
            {d.Trt, 0.025},         {d.Trs, c.Trs},
            {d.Rtos, 1000 * c.Krt}, {d.Ctos, 0.025 / 1000 / c.Krt},
            {d.Rsos, 1000 * c.Krs}, {d.Csos, c.Trs / 1000 / c.Krs},
            {d.Toc(), c.Toc},       {d.Roc, c.Toc * 1e6},
            {d.Rdt, 1314},          {d.Rtg, 956.795}};
        for (const auto& [actual, expected] : values) EXPECT_THAT(actual, IsAbout(expected));
        EXPECT_EQ(static_cast<int>(d.feedbackKind), c.feedbackKind);
    }
}

TEST(Tuning, ReplacesStaleGainsAndTheFeedbackButKeepsAChosenResistor) {
    DriveData drive = Tuned(Tuning::Feedback2);
    drive.params.ktp = 15;
    // Twice the 1314 that would be computed. Krs goes inversely with Rdt and halves, while the new
    // ktp doubles Krt.
    drive.Rdt = 2628;
    drive = *Tune(drive, Tuning::Optimum);
    EXPECT_THAT(drive.Krt, IsAbout(2 * 0.0820707));
    EXPECT_THAT(drive.Krs, IsAbout(15.1963 / 2));
    EXPECT_EQ(drive.Rdt, 2628);
    EXPECT_FALSE(drive.HasFeedback());
}

// Assess and Tune answer different questions: at gamma 4 Feedback2 is Needless yet computable, and
// at gamma 7 Feedback1 is Impossible though Tune still yields a drive. At 5.8 all three feedbacks
// are Impossible and Tune yields none.
TEST(Tuning, AFeedbackNeedsGammaOnItsSideOfTheBest) {
    using enum Suitability;
    // J1 is 5, so gamma is 4, 5.8 and 7.
    const std::tuple<int, Tuning, Suitability, bool> cases[] = {
        {15, Tuning::Feedback1, Impossible, false}, {15, Tuning::Feedback2, Needless, true},
        {24, Tuning::Feedback1, Impossible, false}, {24, Tuning::Feedback2, Impossible, false},
        {24, Tuning::Feedback3, Impossible, false}, {30, Tuning::Feedback1, Impossible, true},
        {30, Tuning::Feedback3, Impossible, false},
    };
    for (const auto& [J2, tuning, suitability, computable] : cases) {
        const DriveData drive = DriveWith(5, J2, 50);
        EXPECT_EQ(Assess(tuning, *DeriveDriveModel(drive.params)), suitability) << J2;
        EXPECT_EQ(static_cast<bool>(Tune(drive, tuning)), computable) << J2;
    }
}

// With the default drive, a normalised gain is 0.957889 (current) or 3.15 (speed) absolute ones.

TEST(Elements, GiveTheSettingsAndTheSensorGains) {
    DriveData drive = Tuned(Tuning::Optimum, RegulatorType::PI);
    drive.Rtos = drive.Rsos = 20000;
    drive.Ctos = drive.Csos = 1e-6;
    // Doubling Rdt takes kdt to 0.6 and tripling Rtg takes ktg to 0.3. The normalised gains carry
    // the same factors: 20 * 2 * 0.957889 and 20 * 3 * 3.15.
    drive.Rdt *= 2;
    drive.Rtg *= 3;
    drive = *WithSpeedRegulatorFromElements(*WithCurrentRegulatorFromElements(drive));
    const std::pair<Real48, double> values[] = {
        {drive.Trt, 0.02}, {drive.Krt, 20}, {drive.params.kdt, 0.6}, {drive.KrtN, 40 * 0.957889},
        {drive.Trs, 0.02}, {drive.Krs, 20}, {drive.params.ktg, 0.3}, {drive.KrsN, 60 * 3.15}};
    for (const auto& [actual, expected] : values) EXPECT_THAT(actual, IsAbout(expected));

    // The time constant would be 1e30 * 1e30 = 1e60, beyond the range of a 48-bit real, so the
    // elements are refused.
    drive.Rtos = drive.Ctos = 1e30;
    EXPECT_FALSE(WithCurrentRegulatorFromElements(drive));
}

TEST(Elements, StayAsBuiltWhenTheParametersChange) {
    const DriveData drive = Tuned(Tuning::Point1);
    DriveParameters params = drive.params;
    params.ktp = 45;
    params.kp = 1.5;
    params.Rzt = 10000;
    params.Uzad = 12;
    DriveData changed = *WithParameters(drive, params);
    EXPECT_EQ(changed.params, params);
    // With the old parameters put back, the drive must equal the original in full: neither gains
    // nor resistors have followed the new Rzt or the other values.
    changed.params = drive.params;
    EXPECT_EQ(changed, drive);
}

}  // namespace
}  // namespace v2k::test
