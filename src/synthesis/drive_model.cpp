/*
 * Computes the model in three stages, each of which reads fields that the one before has filled:
 * mechanics, loops, compounds. The derived fields pass through one Store, which rounds them and
 * notes an unusable one, so the range is judged once at the end instead of at each formula. Causes
 * that can be named more exactly are refused earlier.
 */
#include "synthesis/drive_model.h"

#include <cmath>
#include <numbers>

namespace v2k::synthesis {
namespace {

using std::sqrt;

/// Rounds each result as it is stored, and remembers whether all of them fitted.
class Store {
public:
    Extended operator()(Real48 x) {
        // The conversion to Real48 has already rounded the argument. One unusable value clears the
        // flag for good, while the calculation runs on.
        allUsable_ = allUsable_ && IsUsable(x);
        return x.Wide();
    }
    bool AllUsable() const { return allUsable_; }

private:
    bool allUsable_ = true;
};

// The order of the lines matters: T12 needs Cn_inv and the Tj values, and xi needs T12. With J1 =
// 1 and J2 = 3, Jsum is 4 and gamma is 4.
void DeriveMechanics(DriveModel& m, Store& store) {
    m.Jsum = store(m.J1 + m.J2);
    m.gamma = store(m.Jsum / m.J1);
    m.Omega12 = store(sqrt(m.C * m.Jsum / (m.J1 * m.J2)));
    m.beta12 = store(0.3L * m.C / (std::numbers::pi_v<Extended> * m.Omega12));
    m.beta1n = store(kBeta1 * m.Wn / m.Mn);
    m.beta2n = store(kBeta2 * m.Wn / m.Mn);
    m.beta12n = store(m.beta12 * m.Wn / m.Mn);
    m.Tj1 = store(m.J1 * m.Wn / m.Mn);
    m.Tj2 = store(m.J2 * m.Wn / m.Mn);
    m.Cn_inv = store(m.Mn / (m.C * m.Wn));
    m.Tjsum = store(m.Tj1 + m.Tj2);
    m.T12 = store(sqrt(m.Cn_inv * m.Tj1 * m.Tj2 / m.Tjsum));
    m.xi2 = store((m.beta12n + m.beta2n) * sqrt(m.Cn_inv / m.Tj2) / 2);
    const Extended friction = m.beta1n + m.beta2n;
    m.xi = store((friction * m.beta12n + m.beta1n * m.beta2n) * m.Cn_inv / (2 * m.T12 * friction));
}

void DeriveLoops(DriveModel& m, Store& store) {
    m.cF = store((m.Un - m.In * m.Rya) / m.Wn);
    m.rn = store(m.Rya * m.In / (m.cF * m.Wn));
    m.Tm = store(m.rn * m.Tjsum);
    m.Tmu = store(m.Ttp + m.Tdt);
    m.Tmus = store(2 * m.Tmu + m.Ttg);
    m.Tm_n = store(m.Tm / m.T12);
    m.Tya_n = store(m.Tya / m.T12);
    m.Tmu_n = store(m.Tmu / m.T12);
    m.Tmus_n = store(m.Tmus / m.T12);
}

void DeriveCompounds(DriveModel& m, Store& store) {
    const Extended gammaCubed = Square(m.gamma) * m.gamma;
    // Two square roots of the cube give the power 3/4: gamma = 16 gives 4096, then 64, then 8.
    m.G34 = store(sqrt(sqrt(gammaCubed)));
    m.G15 = store(sqrt(gammaCubed) / (m.gamma - 1));
    m.K1 = store(sqrt(Square(m.Tmus_n) + 1) * m.xi);
    const Extended A = Square(m.gamma - 1 + 2 * m.Tm_n * m.xi);
    const Extended B =
        4 * m.gamma * Square(m.xi2) * Square(m.Tya_n * m.Tm_n * m.xi / (sqrt(m.gamma) * m.xi2) - 1);
    m.K2 = store(2 * m.Tm_n * m.xi * sqrt((Square(m.Tya_n) + 1) / (A + B)));
}

Refusal NoModel(TextView cause) {
    return {"Модель привода рассчитать нельзя:\n"_cp + cause + "\nИсправьте данные."_cp};
}

}  // namespace

Refusal OutOfRange() {
    return {
        "Результат расчета выходит за пределы допустимых чисел.\n"
        "Проверьте порядок введенных величин."_cp};
}

OrRefusal<DriveModel> DeriveDriveModel(const DriveParameters& params) {
    DriveModel m{};
    m.regulatorType = params.regulatorType;
    for (int i = 0; i < kParameterCount; ++i) {
        // The formulas divide by these values and take roots of them, so none may be zero or
        // negative.
        if (params[i] <= 0) return NoModel(kParameterTable[i].name + " - не больше нуля."_cp);
        m[i] = params[i].Wide();
    }
    // The margin is the rounding of the three values: 220 V against 100 A and 2.2 ohm is no EMF.
    if (m.Un * (1 - 4 * Real48::Epsilon()) <= m.In * m.Rya) {
        return NoModel("напряжение Uн должно быть больше падения Iн * Rя.ц."_cp);
    }
    Store store;
    DeriveMechanics(m, store);
    // When J2 is too small to change J1 in the rounded sum, gamma comes out as exactly 1.
    // DeriveCompounds divides by gamma - 1, so this test has to stand before it.
    if (m.gamma == 1) return NoModel("момент инерции J2 ничтожно мал по сравнению с J1."_cp);
    DeriveLoops(m, store);
    DeriveCompounds(m, store);
    if (!store.AllUsable()) return OutOfRange();
    return m;
}

}  // namespace v2k::synthesis
