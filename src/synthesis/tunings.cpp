/*
 * Computes regulator settings for each of the eight tunings and judges whether a tuning suits the
 * drive. A table pairs a guard, which Assess asks, with a function that Tune runs. Those functions
 * write time constants and gains into a drive that CalculateDrive has prepared, mostly by starting
 * from the optimum and overriding part of it. Tune then derives the elements and checks the whole
 * result before returning it.
 */
#include "synthesis/tunings.h"

#include <algorithm>
#include <cmath>

#include "synthesis/conditions.h"
#include "synthesis/regulators.h"

namespace v2k::synthesis {
namespace {

using std::sqrt;

/// The mass ratio that damps the oscillation best; an extra feedback makes the drive act as if it
/// had this one.
constexpr Extended kBestGamma = Real48(5.8).Wide();
// With the capacitor fixed, the resistor alone sets the time constant: a Toc of 0.01 gives a Roc
// of 10000.
constexpr Real48 kFeedbackCapacitor = 1e-6;

/// kBestGamma^(3/4)
Extended BestG34() { return sqrt(sqrt(Square(kBestGamma) * kBestGamma)); }

void SetCurrentGain(DriveData& d, const DriveModel& m, Real48 normalised) {
    d.KrtN = normalised;
    d.Krt = normalised.Wide() / CurrentGainScale(m);
}

// The scale depends on Rdt, so the sensor resistor has to be set before this is called.
void SetSpeedGain(DriveData& d, const DriveModel& m, Real48 normalised) {
    d.KrsN = normalised;
    d.Krs = normalised.Wide() / SpeedGainScale(m, d.Rdt);
}

void SetFeedback(DriveData& d, FeedbackKind kind, Extended Toc) {
    d.feedbackKind = kind;
    d.Coc = kFeedbackCapacitor;
    d.Roc = Toc / kFeedbackCapacitor.Wide();
}

// Also the base of the other tunings. It sets both regulators completely and removes the extra
// feedback, so nothing from an earlier tuning survives in the fields that a later step does not
// override.
void TuneOptimum(DriveData& d, const DriveModel& m) {
    d.Trt = m.Tya;
    d.Krt = d.KrtOpt;
    d.KrtN = m.Tya * m.rn / (2 * m.Tmu);
    d.Trs = 4 * m.Tmus;
    d.Krs = d.KrsOpt;
    d.KrsN = m.Tjsum / (2 * m.Tmus);
    d.feedbackKind = FeedbackKind::None;
}

void TunePoint1(DriveData& d, const DriveModel& m) {
    TuneOptimum(d, m);
    d.Trs = 2 * m.G34 * m.T12;
    SetSpeedGain(d, m, m.Tjsum / (m.T12 * m.G34));
}

Extended Point2SpeedGain(const DriveModel& m) { return m.Tjsum * m.K1 / ((m.gamma - 1) * m.T12); }

void TunePoint2(DriveData& d, const DriveModel& m) {
    TuneOptimum(d, m);
    // The integral time times the normalised gain equals Tjsum, which makes Trs equal to (gamma -
    // 1) * T12 / K1.
    d.Trs = m.Tjsum / Point2SpeedGain(m);
    SetSpeedGain(d, m, Point2SpeedGain(m));
}

// Keeps the speed regulator of point 1 and replaces the current gain alone.
void TunePoint3(DriveData& d, const DriveModel& m) {
    TunePoint1(d, m);
    SetCurrentGain(d, m, m.Tya * m.G34 * m.K1 * m.rn / ((m.gamma - 1) * m.T12 * m.K2));
}

void TunePoint4(DriveData& d, const DriveModel& m) {
    TuneOptimum(d, m);
    d.Trs = 2 * m.G34 * m.T12;
    SetSpeedGain(d, m, Point2SpeedGain(m) * 0.5 * m.G34 / m.K2);
    SetCurrentGain(d, m, 2 * m.Tya * m.rn / (m.G34 * m.T12));
}

void TuneFeedback1(DriveData& d, const DriveModel& m) {
    TuneOptimum(d, m);
    d.Trs = 2 * m.T12 * m.G34;
    SetSpeedGain(d, m, BestG34() * m.Tjsum / (m.T12 * m.G15 * (kBestGamma - 1)));
    // Positive for gamma above 5.8. At gamma 9 it is 3 * 3.2 / (3.74 * 8), about 0.32 of T12.
    SetFeedback(d, FeedbackKind::MotorSpeed,
                sqrt(m.gamma) * m.T12 * (m.gamma - kBestGamma) / (BestG34() * (m.gamma - 1)));
}

void TuneFeedback2(DriveData& d, const DriveModel& m) {
    TuneOptimum(d, m);
    d.Trs = m.T12;
    SetSpeedGain(d, m, BestG34() * m.Tjsum / (sqrt(Square(m.gamma) * m.gamma) * m.T12));
    SetFeedback(d, FeedbackKind::OutputSpeed,
                sqrt(m.gamma) * (kBestGamma - m.gamma) * m.T12 / BestG34());
}

void TuneFeedback3(DriveData& d, const DriveModel& m) {
    TuneOptimum(d, m);
    d.Trs = 2 * m.T12 * BestG34();
    SetSpeedGain(d, m, m.Tjsum / (BestG34() * m.T12));
    // The root needs gamma below 5.8: at 4.8 Toc equals T12, and above 5.8 the root would be of a
    // negative number.
    SetFeedback(d, FeedbackKind::OutputSpeedTwice, sqrt(kBestGamma - m.gamma) * m.T12);
}

struct TuningRow {
    ConditionTest guard;
    void (*tune)(DriveData&, const DriveModel&);
};

const TuningRow& RowOf(Tuning tuning) {
    // Indexed by the value of Tuning, so the rows must keep its order. A forgotten last row would
    // still compile and leave a null function pointer.
    static constexpr std::array<TuningRow, kAllTunings.size()> kRows = {{
        {ElasticityNegligible, TuneOptimum},
        {CanTunePoint1, TunePoint1},
        {CanTunePoint2, TunePoint2},
        {CanTunePoint3, TunePoint3},
        {CanTunePoint4, TunePoint4},
        {CanFeedback1, TuneFeedback1},
        {CanFeedback2, TuneFeedback2},
        {CanFeedback3, TuneFeedback3},
    }};
    return kRows.at(static_cast<int>(tuning));
}

// A gamma of exactly 5.8 is wrong for all three feedbacks, as Toc would be 0. The comparison
// relies on the feedbacks standing last in Tuning.
bool IsOnWrongSide(Tuning tuning, Extended gamma) {
    if (tuning < Tuning::Feedback1) return false;
    return tuning == Tuning::Feedback1 ? gamma <= kBestGamma : gamma >= kBestGamma;
}

}  // namespace

Suitability Assess(Tuning tuning, const DriveModel& m) {
    if (RowOf(tuning).guard(m)) return Suitability::Effective;
    if (tuning < Tuning::Feedback1) return Suitability::Ineffective;
    // Reached when the guard has failed. Feedback1 is then Impossible at any gamma, while
    // Feedback2 is Impossible at gamma 7 but Needless at 4.
    if (tuning == Tuning::Feedback1 || IsOnWrongSide(tuning, m.gamma)) {
        return Suitability::Impossible;
    }
    return Suitability::Needless;
}

OrRefusal<DriveData> Tune(const DriveData& drive, Tuning tuning) {
    auto calculated = CalculateDrive(drive);
    if (!calculated) return calculated.Error();
    auto& [d, m] = *calculated;
    // Has to precede the tuning functions, which would compute a zero or negative Toc, or the root
    // of a negative number.
    if (IsOnWrongSide(tuning, m.gamma)) {
        return Refusal{"При таком gamma эта обратная связь невозможна. Выберите другую."_cp};
    }
    RowOf(tuning).tune(d, m);
    // The elements follow from the gains and time constants, so they are computed after the tuning
    // has set them.
    ComputeCurrentRegulatorElements(d);
    ComputeSpeedRegulatorElements(d);
    const std::array elements = {d.Rtos, d.Ctos, d.Rsos, d.Csos};
    if (!IsTuned(d) || !std::ranges::all_of(elements, IsUsable)) return OutOfRange();
    return d;
}

}  // namespace v2k::synthesis
