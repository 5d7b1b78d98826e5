/*
 * Keeps three descriptions of a regulator in step: its absolute gain, its normalised gain and the
 * resistor and capacitor that realise it. CalculateDrive derives the model and the optimum gains,
 * the Compute functions go from settings to elements, and the two FromElements functions go back
 * from elements to settings. Functions that can fail take or make a copy and return it or a
 * refusal, so the caller's drive is untouched until the caller assigns the result.
 */
#include "synthesis/regulators.h"

#include <algorithm>

namespace v2k::synthesis {
namespace {

/// Makes the largest current reference ask for the overload current.
Extended DefaultRdt(const DriveModel& m) { return m.Rzt * m.kdt * m.In * m.kp / m.Ubto; }

/// Makes the largest speed reference ask for the speed of the converter's largest EMF.
Extended DefaultRtg(const DriveModel& m) { return m.Etpmax * m.ktg * m.Rzs / (m.cF * m.Uzad); }

bool AllUsable(std::initializer_list<Real48> values) {
    return std::ranges::all_of(values, IsUsable);
}

}  // namespace

OrRefusal<CalculatedDrive> CalculateDrive(DriveData drive) {
    const auto model = DeriveDriveModel(drive.params);
    if (!model) return model.Error();
    const DriveModel& m = *model;
    // A resistor above 0 is kept. Rdt has to be filled in before the speed gain is computed,
    // because both KrsOpt and SpeedGainScale divide by it.
    if (drive.Rdt <= 0) drive.Rdt = DefaultRdt(m);
    if (drive.Rtg <= 0) drive.Rtg = DefaultRtg(m);
    drive.KrtOpt = m.Tya * m.Rya / (2 * m.Tmu * m.kdt * m.ktp);
    drive.KrtOptN = drive.KrtOpt.Wide() * CurrentGainScale(m);
    drive.KrsOpt = m.Jsum * m.kdt / (2 * m.Tmus * m.cF * (drive.Rdt.Wide() / m.Rzt) * m.ktg);
    drive.KrsOptN = drive.KrsOpt.Wide() * SpeedGainScale(m, drive.Rdt);
    if (!AllUsable(
            {drive.Rdt, drive.Rtg, drive.KrtOpt, drive.KrtOptN, drive.KrsOpt, drive.KrsOptN})) {
        return OutOfRange();
    }
    return CalculatedDrive{drive, m};
}

bool IsTuned(const DriveData& drive) {
    return AllUsable({drive.Krt, drive.KrtN, drive.Trt, drive.Krs, drive.KrsN}) &&
           (!drive.HasPISpeedRegulator() || IsUsable(drive.Trs)) &&
           (!drive.HasFeedback() || AllUsable({drive.Roc, drive.Coc, drive.Toc()}));
}

Extended CurrentGainScale(const DriveModel& m) { return m.kdt * m.In * m.ktp / (m.cF * m.Wn); }

Extended SpeedGainScale(const DriveModel& m, Real48 Rdt) {
    return m.ktg * m.Wn / (m.Rzt / Rdt.Wide() * m.kdt * m.In);
}

// Rtos comes first because Ctos is derived from it. With Rzt 10000, Krt 2 and Trt 0.02, Rtos is
// 20000 and Ctos is 1e-6.
void ComputeCurrentRegulatorElements(DriveData& drive) {
    drive.Rtos = drive.params.Rzt * drive.Krt;
    drive.Ctos = drive.Trt / drive.Rtos;
}

void ComputeSpeedRegulatorElements(DriveData& drive) {
    drive.Rsos = drive.params.Rzs * drive.Krs;
    drive.Csos = drive.Trs / drive.Rsos;
}

OrRefusal<DriveData> WithCurrentRegulatorFromElements(DriveData drive) {
    auto model = DeriveDriveModel(drive.params);
    if (!model) return model.Error();
    DriveModel& m = *model;
    // Solves DefaultRdt for kdt. Both copies are set, since the model was derived with the old kdt
    // and CurrentGainScale below reads the model's.
    drive.params.kdt = m.kdt = drive.Rdt.Wide() * m.Ubto / (m.Rzt * m.In * m.kp);
    drive.Trt = drive.Ctos * drive.Rtos;
    drive.Krt = drive.Rtos / drive.params.Rzt;
    drive.KrtN = drive.Krt.Wide() * CurrentGainScale(m);
    if (!AllUsable({drive.params.kdt, drive.Trt, drive.Krt, drive.KrtN})) return OutOfRange();
    return drive;
}

OrRefusal<DriveData> WithSpeedRegulatorFromElements(DriveData drive) {
    auto model = DeriveDriveModel(drive.params);
    if (!model) return model.Error();
    DriveModel& m = *model;
    // Solves DefaultRtg for ktg, and again updates the model before SpeedGainScale reads it.
    drive.params.ktg = m.ktg = drive.Rtg.Wide() * m.cF * m.Uzad / (m.Etpmax * m.Rzs);
    drive.Trs = drive.Rsos * drive.Csos;
    drive.Krs = drive.Rsos / drive.params.Rzs;
    drive.KrsN = drive.Krs.Wide() * SpeedGainScale(m, drive.Rdt);
    if (!AllUsable({drive.params.ktg, drive.Krs, drive.KrsN})) return OutOfRange();
    // Trs matters to a PI regulator alone, so an unusable value does not refuse the other type.
    if (drive.HasPISpeedRegulator() && !IsUsable(drive.Trs)) return OutOfRange();
    return drive;
}

OrRefusal<DriveData> WithParameters(const DriveData& drive, const DriveParameters& params) {
    DriveData d = drive;
    d.params = params;
    // The calculation serves as a test here. Its result is dropped and d is returned, so a
    // resistor at 0 stays 0 and is filled in later from the parameters then in force.
    if (const auto calculated = CalculateDrive(d); !calculated) return calculated.Error();
    return d;
}

}  // namespace v2k::synthesis
