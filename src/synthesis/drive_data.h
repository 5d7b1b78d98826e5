// The drive as the user describes and tunes it: all that a data file holds.
#pragma once

#include <array>
#include <cstdint>

#include "base/real48.h"
#include "base/text.h"

namespace v2k::synthesis {

/// Of the speed regulator; the current regulator is always PI.
enum class RegulatorType : std::uint8_t { P = 1, PI = 2 };

/// The derivative that the extra feedback acts on.
enum class FeedbackKind : std::uint8_t { None, MotorSpeed, OutputSpeed, OutputSpeedTwice };

inline constexpr int kParameterCount = 21;

/// The rated and design values, in SI units. They are stored as Real48 and computed with as
/// Extended.
template <typename Number>
struct Parameters {
    /// The inertia of the motor and of the mechanism, and the stiffness between them.
    Number J1{}, J2{}, C{};
    /// Rated torque, speed, current and voltage.
    Number Mn{}, Wn{}, In{}, Un{};
    /// The armature circuit.
    Number Rya{}, Tya{};
    /// The lags and gains of the converter, the current sensor and the tachogenerator.
    Number Ttp{}, Tdt{}, Ttg{}, ktp{}, kdt{}, ktg{};
    /// The overload factor, and the largest current reference, speed reference and converter EMF.
    Number kp{}, Ubto{}, Uzad{}, Etpmax{};
    /// The reference resistors of the current and the speed regulator.
    Number Rzt{}, Rzs{};
    RegulatorType regulatorType = RegulatorType::P;

    /// In the order of kParameterTable.
    Number& operator[](int index) { return this->*Field(index); }
    const Number& operator[](int index) const { return this->*Field(index); }

    friend bool operator==(const Parameters&, const Parameters&) = default;

private:
    static Number Parameters::*Field(int index) {
        using P = Parameters;
        static constexpr std::array<Number P::*, kParameterCount> kFields = {
            &P::J1,  &P::J2,  &P::C,    &P::Mn,   &P::Wn,     &P::In,  &P::Un,
            &P::Rya, &P::Tya, &P::Ttp,  &P::Tdt,  &P::Ttg,    &P::ktp, &P::kdt,
            &P::ktg, &P::kp,  &P::Ubto, &P::Uzad, &P::Etpmax, &P::Rzt, &P::Rzs};
        return kFields.at(index);
    }
};

using DriveParameters = Parameters<Real48>;

struct ParameterRow {
    TextLiteral name;
    Real48 standard;
    /// The usual values lie strictly between these.
    Real48 minimum, maximum;
    int width, decimals;

    /// The name, padded to the width of the longest.
    Text Caption() const;
    Text ValueText(Real48 value) const;
};

extern const std::array<ParameterRow, kParameterCount> kParameterTable;

DriveParameters DefaultParameters();

/// "rt" is the current regulator and "rs" the speed regulator; a final N means normalised units.
/// Zero stands for "not set yet".
struct DriveData {
    DriveParameters params = DefaultParameters();
    /// The optimum of the one-mass system, and the gains in use.
    Real48 KrtOptN, KrtOpt, Krt, KrtN;
    Real48 KrsOptN, KrsOpt, Krs, KrsN;
    Real48 Trs, Trt;
    FeedbackKind feedbackKind = FeedbackKind::None;
    /// The extra feedback link.
    Real48 Roc, Coc;
    /// Each regulator's feedback capacitor and resistor, and the resistor on its sensor's signal.
    Real48 Ctos, Rtos, Rdt;
    Real48 Csos, Rsos, Rtg;
    /// The file's unused bytes, which are written back as they were read.
    std::array<std::uint8_t, 7> spare{};

    /// The time constant of the extra feedback link.
    Real48 Toc() const { return Roc * Coc; }
    bool HasFeedback() const { return feedbackKind != FeedbackKind::None; }
    bool HasPISpeedRegulator() const { return params.regulatorType == RegulatorType::PI; }

    friend bool operator==(const DriveData&, const DriveData&) = default;
};

TextLiteral RegulatorName(RegulatorType type);
TextLiteral FeedbackName(FeedbackKind kind);

/// RealToText, with further decimals where these would misstate x by more than half a percent, and
/// in scientific notation where no sensible number of digits will do.
Text FaithfulText(Real48 x, int width, int decimals);

}  // namespace v2k::synthesis
