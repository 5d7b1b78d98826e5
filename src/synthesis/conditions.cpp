/*
 * Compares the values of a drive model with fixed limits to tell whether elasticity may be
 * neglected and which tunings suit the drive. The single conditions are joined into CurrentLoopOK,
 * which ElasticityNegligible and the first two tuning guards build on. The functions keep no state
 * and only read the model.
 */
#include "synthesis/conditions.h"

#include <cmath>

namespace v2k::synthesis {
namespace {

using std::sqrt;

// With gamma 3 and xi2 0.5 this is 4 + 12 * 0.25 = 7. It is zero when gamma is 1 and xi2 is 0, and
// CurrentLoopAdditional2 divides by it.
Extended ResonanceSquared(const DriveModel& m) {
    return Square(m.gamma - 1) + 4 * m.gamma * Square(m.xi2);
}

Extended FourthRoot(Extended x) { return sqrt(sqrt(x)); }

}  // namespace

bool GammaNearOne(const DriveModel& m) { return Real48(0.9) <= m.gamma && m.gamma <= Real48(1.01); }

bool CurrentLoopMain2(const DriveModel& m) { return sqrt(m.gamma) * m.T12 <= m.Tm; }

bool CurrentLoopAdditional2(const DriveModel& m) {
    return m.Tm_n * m.xi * sqrt((Square(m.Tya_n) + 1) / ResonanceSquared(m)) >= 1;
}

bool CurrentLoopMain3(const DriveModel& m) { return 20 * m.Tmu <= m.Tm && 5 * m.Tmu <= m.T12; }

bool CurrentLoopAdditional3(const DriveModel& m) { return m.K2 / (2 * m.Tmu_n) >= 2; }

bool CurrentLoopOK(const DriveModel& m) {
    return GammaNearOne(m) || (CurrentLoopMain2(m) && CurrentLoopAdditional2(m)) ||
           (CurrentLoopMain3(m) && CurrentLoopAdditional3(m));
}

bool SpeedLoopMain2(const DriveModel& m) { return sqrt(m.gamma) * m.T12 <= m.Tmus; }

bool SpeedLoopAdditional2(const DriveModel& m) {
    return sqrt(ResonanceSquared(m)) / (m.Tmus_n * m.K1) <= 2;
}

bool SpeedLoopMain3(const DriveModel& m) {
    // With a PI regulator this fails, which leaves the second pair as the speed loop's way to
    // pass.
    return 4 * m.Tmus < m.T12 && m.regulatorType == RegulatorType::P;
}

bool SpeedLoopAdditional3(const DriveModel& m) {
    const Extended damping = 4 * m.gamma * Square(m.xi) * (Square(m.Tmus_n) + m.gamma);
    return m.gamma * m.xi2 / (sqrt(Square(m.gamma - 1) + damping) * m.Tmus_n) >= 2;
}

bool ElasticityNegligible(const DriveModel& m) {
    const bool speedLoopOK = (SpeedLoopMain2(m) && SpeedLoopAdditional2(m)) ||
                             (SpeedLoopMain3(m) && SpeedLoopAdditional3(m));
    // GammaNearOne is asked again, although CurrentLoopOK includes it, because it must also
    // override a failed speed loop.
    return GammaNearOne(m) || (CurrentLoopOK(m) && speedLoopOK);
}

bool CanTunePoint1(const DriveModel& m) {
    // At gamma 16 the fourth root is 2, so Tmus must be below 0.35 * T12.
    return m.gamma > 3 && CurrentLoopOK(m) && 0.7 * m.T12 / FourthRoot(m.gamma) > m.Tmus;
}

bool CanTunePoint2(const DriveModel& m) {
    // At gamma 16 and xi 0.6 this admits Tmus between 0.25 and 3.5 times T12, which overlaps the
    // range of CanTunePoint1.
    return 0.7 * sqrt((m.gamma - 1) / m.xi) * m.T12 > m.Tmus && CurrentLoopOK(m) &&
           0.5 * m.T12 / FourthRoot(m.gamma) < m.Tmus;
}

// Overlaps with CanTunePoint4: if K2 / K1 is 10, a G15 between 15 and 20 passes both.
bool CanTunePoint3(const DriveModel& m) { return 1.5 * m.K2 / m.K1 < m.G15; }

bool CanTunePoint4(const DriveModel& m) { return 2 * m.K2 / m.K1 > m.G15; }

// From gamma 3.5 up to 10 inclusive, none of the three feedback guards passes.
bool CanFeedback1(const DriveModel& m) { return m.gamma > 10 && 0.6 * m.T12 >= m.Tmus; }

bool CanFeedback2(const DriveModel& m) { return m.gamma < 3.5 && 0.3 * m.T12 > m.Tmus; }

bool CanFeedback3(const DriveModel& m) { return m.gamma < 3.5 && 0.8 * m.T12 > m.Tmus; }

}  // namespace v2k::synthesis
