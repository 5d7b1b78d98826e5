// What follows from a drive's parameters: the two-mass model, in absolute and in per-unit terms.
// The bases are the rated torque, speed and current, and the motor's EMF at rated speed.
#pragma once

#include "base/result.h"
#include "synthesis/drive_data.h"

namespace v2k::synthesis {

/// Why something cannot be computed, and what to do about it, in words for the user.
struct Refusal {
    Text message;
};

template <typename Value>
using OrRefusal = Result<Value, Refusal>;

/// For data that lead to numbers beyond the range of Real48.
Refusal OutOfRange();

/// Positive, and not the result of an overflow or an underflow.
constexpr bool IsUsable(Real48 x) { return x > 0 && x < Real48::Max(); }

constexpr Extended Square(Extended x) { return x * x; }

/// The viscous friction of the two masses, N·m·s.
inline constexpr Extended kBeta1 = 0.01L;
inline constexpr Extended kBeta2 = 0.1L;

/// The parameters and what is derived from them. Each value is a positive Real48, held wide so that
/// no formula overflows on the way to its result.
struct DriveModel : Parameters<Extended> {
    /// The whole inertia, and its ratio to the motor's.
    Extended Jsum, gamma;
    /// The elastic oscillation: its frequency and time constant.
    Extended Omega12, T12;
    /// The damping of the elastic link; then, per unit, the friction of the masses and of the link.
    Extended beta12, beta1n, beta2n, beta12n;
    /// The mechanical time constants, and the link's compliance per unit.
    Extended Tj1, Tj2, Tjsum, Cn_inv;
    /// The motor constant, the armature resistance per unit, the electromechanical time constant.
    Extended cF, rn, Tm;
    /// The small time constants of the current loop and of the speed loop.
    Extended Tmu, Tmus;
    /// Time constants in units of T12.
    Extended Tm_n, Tya_n, Tmu_n, Tmus_n;
    /// The damping ratios of the second mass and of the whole drive.
    Extended xi2, xi;
    /// gamma^(3/4), and gamma^(3/2) / (gamma - 1).
    Extended G34, G15;
    /// The compound quantities of the speed loop's and of the current loop's conditions.
    Extended K1, K2;
};

/// Refuses parameters that describe no physical drive.
OrRefusal<DriveModel> DeriveDriveModel(const DriveParameters& params);

}  // namespace v2k::synthesis
