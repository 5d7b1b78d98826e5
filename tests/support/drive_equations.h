// The drive's equations, solved directly at each frequency. This is what the results of the
// prepared schemes are held against, so it takes nothing from the drive model, the link files or
// the reduction: only the parameters and the regulators' settings.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "numeric/polynomial.h"
#include "synthesis/drive_data.h"

namespace v2k::test {

enum class DriveSystem { OneMass, TwoMass, Feedback };
enum class DriveUnits { Absolute, Normalised };
/// A step to the rated speed, or of the rated torque.
enum class DriveInput { Reference, Load };
/// The speed of the one-mass system is its MotorSpeed.
enum class DriveOutput { MotorTorque, MotorSpeed, ElasticTorque, OutputSpeed };

struct DriveResult {
    DriveSystem system;
    DriveUnits units;
    DriveInput input;
    DriveOutput output;

    /// As the automatic analysis leaves it, such as "w2m2nr.prf".
    std::string FileName() const;
};

/// Every result of a system's two schemes, for both inputs.
std::vector<DriveResult> ResultsOf(DriveSystem system);

/// Good at s = 0 too.
Complex DriveResponse(const synthesis::DriveData& drive, const DriveResult& result, Complex s);

bool IsDriveStable(const synthesis::DriveData& drive, DriveSystem system, DriveUnits units);

/// Whether every pole lies in the left half-plane, by Routh's test.
bool IsStable(const TransferFunction& function);

/// How far a function is from the equations. Errors are shares of the peak of the true response.
struct Deviation {
    /// The largest from 0.01 to 10000 1/s.
    Extended response = 0;
    Extended staticGain = 0;
    /// The equations are stable, and the function is not.
    bool lostStability = false;

    /// The response within 2 %, the static gain within 1e-6, and no stability lost.
    testing::AssertionResult IsAcceptable() const;
};

/// EXPECT_TRUE(DeviationOf(function, drive, result).IsAcceptable()).
Deviation DeviationOf(const TransferFunction& function, const synthesis::DriveData& drive,
                      const DriveResult& result);

}  // namespace v2k::test
