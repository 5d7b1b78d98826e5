// The two regulators as operational-amplifier circuits: gains in absolute and in normalised units,
// the elements that make them, and how all these stay in step with the drive's parameters.
#pragma once

#include "synthesis/drive_model.h"

namespace v2k::synthesis {

/// A drive whose sensor resistors are set and whose optimum gains are those of its parameters.
struct CalculatedDrive {
    DriveData data;
    DriveModel model;
};

/// Fills in the sensor resistors that are not set yet, and computes the optimum gains anew.
OrRefusal<CalculatedDrive> CalculateDrive(DriveData drive);

/// Whether both regulators, and the extra feedback if there is one, have all their settings.
bool IsTuned(const DriveData& drive);

// The factors from an absolute gain to the normalised one.
Extended CurrentGainScale(const DriveModel& m);
Extended SpeedGainScale(const DriveModel& m, Real48 Rdt);

// From the gain and the time constant to the feedback resistor and capacitor.
void ComputeCurrentRegulatorElements(DriveData& drive);
void ComputeSpeedRegulatorElements(DriveData& drive);

// The way back, after elements were edited. The sensor's gain follows its resistor.
OrRefusal<DriveData> WithCurrentRegulatorFromElements(DriveData drive);
OrRefusal<DriveData> WithSpeedRegulatorFromElements(DriveData drive);

/// The same regulators, as built, on a drive with other parameters: the gains, time constants and
/// elements stay, and so does a sensor resistor once it is set. Only the optimum gains and a
/// resistor still at 0 depend on the parameters, and CalculateDrive gives those wherever they are
/// used. Refused when the new drive cannot be calculated.
OrRefusal<DriveData> WithParameters(const DriveData& drive, const DriveParameters& params);

}  // namespace v2k::synthesis
