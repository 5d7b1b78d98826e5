/*
 * Solves the equations of a motor drive directly and measures how far a given transfer function
 * strays from them. PlantOf turns the drive data into constants in the chosen units, and BlocksOf
 * turns those into numerators and denominators. With complex numbers the blocks feed the linear
 * system in ResponseOf; with polynomials they feed CharacteristicPolynomial and so the stability
 * test. DeviationOf joins both paths. Several enumerators index tables or unknowns here, so their
 * order matters.
 */
#include "support/drive_equations.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "support/linear_system.h"

namespace v2k::test {
namespace {

using synthesis::DriveData;
using synthesis::FeedbackKind;

constexpr Extended kLowestFrequency = 0.01L;
constexpr int kDecades = 6;
constexpr int kPointsPerDecade = 20;
constexpr Extended kResponseTolerance = 0.02L;
constexpr Extended kStaticGainTolerance = 1e-6L;

/// A polynomial in s that can be written in a formula.
struct Poly {
    WidePolynomial c;

    // Being implicit, it lets a plain constant stand wherever BlocksOf needs a Number, so that one
    // template serves both Poly and Complex.
    Poly(Extended constant) : c{constant} {}
    explicit Poly(WidePolynomial coefficients) : c(std::move(coefficients)) {}

    friend Poly operator*(const Poly& x, const Poly& y) {
        return Poly(MultiplyPolynomialsExt(x.c, y.c));
    }
    friend Poly operator+(Poly x, const Poly& y) {
        x.c.resize(std::max(x.c.size(), y.c.size()));
        for (std::size_t i = 0; i < y.c.size(); ++i) x.c[i] += y.c[i];
        return x;
    }
};

/// Routh's test: every root lies in the left half-plane.
bool IsHurwitz(WidePolynomial p) {
    // Each pass lowers the degree by one. For s^3 + 2s^2 + 3s + 10, stored as {10, 3, 2, 1}, the
    // ratio is 1/2, p[1] becomes 3 - 10/2 = -2, and the next pass sees 2 * -2 and returns false. A
    // constant has no roots and passes.
    for (p = Trimmed(p); p.size() > 1; p.pop_back()) {
        const int n = std::ssize(p) - 1;
        // The zero case rejects roots on the imaginary axis, the origin included, and keeps the
        // division below from a zero divisor.
        if (p[n] * p[n - 1] <= 0) return false;
        const Extended ratio = p[n] / p[n - 1];
        for (int i = n - 2; i >= 1; i -= 2) p[i] -= ratio * p[i - 1];
    }
    return true;
}

/// The constants of the equations in one system of units.
struct Plant {
    Extended reference, load;
    Extended Krs, Krt, ktp, kdt, ktg;
    /// The armature's resistance and the motor constant.
    Extended R, cF;
    /// Inertias, frictions, and the transmission's stiffness and damping.
    Extended J1, J2, a1, a2, C, b;
    Extended Trs, Trt, Ttp, Tya, Tdt, Ttg, Toc;
    bool integralSpeedRegulator;
    bool rigid;
    FeedbackKind feedback;
};

Plant AbsolutePlant(const DriveData& drive, DriveSystem system) {
    const auto& p = drive.params;
    const bool rigid = system == DriveSystem::OneMass;
    const Extended J1 = p.J1.Wide();
    const Extended J2 = p.J2.Wide();
    const Extended resonance = std::sqrt(p.C.Wide() * (J1 + J2) / (J1 * J2));
    // The one-mass system takes the regulators' Opt settings. For Un = 220, In = 10, Rya = 2 and
    // Wn = 100, cF is (220 - 20) / 100 = 2.
    return {
        .reference = p.Wn.Wide() * p.ktg.Wide(),
        .load = p.Mn.Wide(),
        .Krs = (rigid ? drive.KrsOpt : drive.Krs).Wide() * drive.Rdt.Wide() / p.Rzt.Wide(),
        .Krt = (rigid ? drive.KrtOpt : drive.Krt).Wide(),
        .ktp = p.ktp.Wide(),
        .kdt = p.kdt.Wide(),
        .ktg = p.ktg.Wide(),
        .R = p.Rya.Wide(),
        .cF = (p.Un.Wide() - p.In.Wide() * p.Rya.Wide()) / p.Wn.Wide(),
        .J1 = J1,
        .J2 = J2,
        .a1 = 0.01L,
        .a2 = 0.1L,
        .C = p.C.Wide(),
        .b = 0.3L * p.C.Wide() / (std::numbers::pi_v<Extended> * resonance),
        .Trs = drive.Trs.Wide(),
        .Trt = drive.Trt.Wide(),
        .Ttp = p.Ttp.Wide(),
        .Tya = p.Tya.Wide(),
        .Tdt = p.Tdt.Wide(),
        .Ttg = p.Ttg.Wide(),
        .Toc = drive.Roc.Wide() * drive.Coc.Wide(),
        .integralSpeedRegulator = drive.HasPISpeedRegulator(),
        .rigid = rigid,
        .feedback = system == DriveSystem::Feedback ? drive.feedbackKind : FeedbackKind::None,
    };
}

Plant PlantOf(const DriveData& drive, DriveSystem system, DriveUnits units) {
    Plant p = AbsolutePlant(drive, system);
    if (units == DriveUnits::Absolute) return p;
    const Extended Wn = drive.params.Wn.Wide();
    // With speed measured in Wn and torque in Mn, each of these is multiplied by Wn / Mn: for Wn =
    // 100 and Mn = 50, an inertia of 0.5 becomes 1.
    for (Extended* mechanical : {&p.J1, &p.J2, &p.a1, &p.a2, &p.C, &p.b}) {
        *mechanical *= Wn / drive.params.Mn.Wide();
    }
    // Needs cF in absolute units, so it must come before cF is set to 1 below.
    p.R *= drive.params.In.Wide() / (p.cF * Wn);
    p.Krs = (p.rigid ? drive.KrsOptN : drive.KrsN).Wide();
    p.Krt = (p.rigid ? drive.KrtOptN : drive.KrtN).Wide();
    p.reference = p.load = p.ktp = p.kdt = p.ktg = p.cF = 1;
    return p;
}

/// The blocks as numerators and denominators, at a point s or as polynomials in it.
template <typename Number>
struct Blocks {
    /// The speed regulator; the current regulator with the converter.
    Number speedB, speedA, currentB, currentA;
    Number armature, currentSensorA;
    /// The speed regulator subtracts (fromMotor w1 + fromOutput w2) / sensedA.
    Number fromMotor, fromOutput, sensedA;
    /// Torque per speed of each mass; the transmission's is shaft / s.
    Number mass1, mass2, shaft;
};

template <typename Number>
Blocks<Number> BlocksOf(const Plant& p, const Number& s) {
    const Number zero = 0.0L;
    const Number one = 1.0L;
    const auto lag = [&](Extended T) { return T * s + one; };
    // This is 0 at s = 0, so in the steady state every kind of feedback reduces to the motor's
    // speed. The second row below stands for w1 (1 + Toc s / (Toc s + 1)).
    const Number derivative = p.Toc * s;
    // The signals of the two tachogenerators and their denominator, by the kind of feedback.
    const std::array<std::array<Number, 3>, 4> sensed = {{
        {one, zero, one},
        {lag(p.Toc) + derivative, zero, lag(p.Toc)},
        {lag(p.Toc), derivative, lag(p.Toc)},
        {lag(p.Toc) * lag(p.Toc), derivative * derivative, lag(p.Toc) * lag(p.Toc)},
    }};
    // The enumerator picks the row, so the rows must follow the order of FeedbackKind.
    const auto& [motor, output, denominator] = sensed.at(static_cast<int>(p.feedback));
    // Numerators and denominators stay apart, so an integrator is a factor s in speedA or currentA
    // and never a division by zero at s = 0. The rigid mechanism has no friction.
    return {
        .speedB = p.Krs * (p.integralSpeedRegulator ? lag(p.Trs) : one),
        .speedA = p.integralSpeedRegulator ? p.Trs * s : one,
        .currentB = p.Krt * p.ktp * lag(p.Trt),
        .currentA = p.Trt * s * lag(p.Ttp),
        .armature = p.R * lag(p.Tya),
        .currentSensorA = lag(p.Tdt),
        .fromMotor = p.ktg * motor,
        .fromOutput = p.ktg * output,
        .sensedA = denominator * lag(p.Ttg),
        .mass1 = p.J1 * s + (p.rigid ? 0 : p.a1),
        .mass2 = p.J2 * s + (p.rigid ? 0 : p.a2),
        .shaft = p.b * s + p.C,
    };
}

Complex ResponseOf(const Plant& p, const DriveResult& result, Complex s) {
    // Each row below is a block's equation multiplied by its denominators. The first is Ui =
    // speedB / speedA * (Uz - sensed speed), times speedA * sensedA.
    const Blocks<Complex> k = BlocksOf(p, s);
    const Extended Uz = result.input == DriveInput::Reference ? p.reference : 0;
    const Extended Mc = result.input == DriveInput::Load ? p.load : 0;
    // With 0 the shaft's row reads shaft (w2 - w1) = 0, which makes the speeds equal; with s it
    // gives M12 = shaft (w1 - w2) / s.
    const Complex slip = p.rigid ? 0 : s;
    // The unknowns are I, w1, M12, w2, Ui and E. No equation divides by anything.
    const auto x = Solve({
        {0, k.speedB * k.fromMotor, 0, k.speedB * k.fromOutput, k.speedA * k.sensedA, 0,
         k.speedB * k.sensedA * Uz},
        {k.currentB * p.kdt, 0, 0, 0, -k.currentB * k.currentSensorA, k.currentA * k.currentSensorA,
         0},
        {k.armature, p.cF, 0, 0, 0, -1, 0},
        {-p.cF, k.mass1, 1, 0, 0, 0, 0},
        {0, -k.shaft, slip, k.shaft, 0, 0, 0},
        {0, 0, -1, k.mass2, 0, 0, -Mc},
    });
    const Extended factor = result.output == DriveOutput::MotorTorque ? p.cF : 1;
    // DriveOutput indexes the first four unknowns, so its order must be that of I, w1, M12 and w2.
    // value() throws when the equations are singular, as they are when s is a pole.
    return factor * x.value().at(static_cast<int>(result.output));
}

/// The determinant of the equations in ResponseOf.
WidePolynomial CharacteristicPolynomial(const Plant& p) {
    const Poly s(WidePolynomial{0, 1});
    const Blocks<Poly> k = BlocksOf(p, s);
    // The mechanism alone: w1 = Md toMotor / mechanism, and w2 = Md toOutput / mechanism.
    const Poly toOutput = p.rigid ? Poly(1) : k.shaft;
    // Without a load, w2 (s mass2 + shaft) = shaft w1, from which both factors follow. When rigid,
    // both are 1 and the mechanism is mass1 + mass2.
    const Poly toMotor = p.rigid ? Poly(1) : s * k.mass2 + k.shaft;
    const Poly mechanism = k.mass1 * toMotor + k.mass2 * toOutput;
    const Poly currentLoop = k.armature * k.currentA * k.currentSensorA + k.currentB * p.kdt;
    // This cF belongs to the voltage that the speed induces; the one in the return statement
    // belongs to the torque that the current makes.
    const Poly emf = p.cF * k.currentA * k.speedA * k.sensedA * toMotor;
    const Poly speedLoop =
        k.currentB * k.speedB * (k.fromMotor * toMotor + k.fromOutput * toOutput);
    const Poly open = currentLoop * k.speedA * k.sensedA * mechanism;
    return (open + p.cF * k.currentSensorA * (emf + speedLoop)).c;
}

}  // namespace

std::string DriveResult::FileName() const {
    constexpr std::array kQuantities = {"md", "w1", "12", "w2"};
    constexpr std::array<std::array<const char*, 2>, 3> kSchemes = {
        {{"1m", "1n"}, {"2m", "2n"}, {"oc", "on"}}};
    const bool oneSpeed = system == DriveSystem::OneMass && output == DriveOutput::MotorSpeed;
    // The one-mass speed has a name of its own: in absolute units, for the reference input, the
    // file is "w_-1mr.prf".
    const std::string quantity = oneSpeed ? "w_" : kQuantities.at(static_cast<int>(output));
    return quantity + (input == DriveInput::Load ? 'm' : '-') +
           kSchemes.at(static_cast<int>(system)).at(static_cast<int>(units)) + "r.prf";
}

std::vector<DriveResult> ResultsOf(DriveSystem system) {
    using enum DriveOutput;
    std::vector<DriveOutput> outputs = {MotorTorque, MotorSpeed, ElasticTorque, OutputSpeed};
    // Keeps MotorTorque and MotorSpeed, which must therefore stay first in the list. A one-mass
    // system yields 2 * 2 * 2 = 8 results, the others 16.
    if (system == DriveSystem::OneMass) outputs.resize(2);
    std::vector<DriveResult> results;
    for (const DriveUnits units : {DriveUnits::Absolute, DriveUnits::Normalised}) {
        for (const DriveInput input : {DriveInput::Reference, DriveInput::Load}) {
            for (const auto output : outputs) results.push_back({system, units, input, output});
        }
    }
    return results;
}

Complex DriveResponse(const DriveData& drive, const DriveResult& result, Complex s) {
    return ResponseOf(PlantOf(drive, result.system, result.units), result, s);
}

bool IsDriveStable(const DriveData& drive, DriveSystem system, DriveUnits units) {
    return IsHurwitz(CharacteristicPolynomial(PlantOf(drive, system, units)));
}

bool IsStable(const TransferFunction& function) {
    return IsHurwitz(Widened(function.Denominator()));
}

testing::AssertionResult Deviation::IsAcceptable() const {
    // A comparison with NaN is false, so a NaN share, such as 0 / 0 from a zero peak, fails.
    if (response <= kResponseTolerance && staticGain <= kStaticGainTolerance && !lostStability) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure()
           << "the response is off by " << response << " of its peak, the static gain by "
           << staticGain << (lostStability ? ", and the function is not stable" : "");
}

Deviation DeviationOf(const TransferFunction& function, const DriveData& drive,
                      const DriveResult& result) {
    const Plant plant = PlantOf(drive, result.system, result.units);
    Extended peak = 0;
    // Each call may also raise peak, so the shares can be formed only after all points have been
    // visited.
    const auto errorAt = [&](Complex s) {
        const Complex truth = ResponseOf(plant, result, s);
        peak = std::max(peak, std::abs(truth));
        const Extended error = std::abs(ValueAt(function, s) - truth);
        // std::max(worst, NaN) would return worst and hide the point, so NaN becomes infinity.
        return std::isnan(error) ? HUGE_VALL : error;
    };
    const Extended staticError = errorAt(0);
    Extended worst = 0;
    for (int i = 0; i <= kDecades * kPointsPerDecade; ++i) {
        // The grid has 121 points; i = 60 gives 0.01 * 10^3 = 10. Without the cast the integer
        // division would repeat the first point of each decade.
        const Extended w = kLowestFrequency * std::pow(10.0L, Extended(i) / kPointsPerDecade);
        worst = std::max(worst, errorAt({0, w}));
    }
    return {
        .response = worst / peak,
        .staticGain = staticError / peak,
        .lostStability = IsDriveStable(drive, result.system, result.units) && !IsStable(function)};
}

}  // namespace v2k::test
