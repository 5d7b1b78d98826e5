// When the elasticity of the mechanism may be neglected. Each loop has two pairs of a main and an
// additional condition, numbered 2 and 3, and passes when both conditions of either pair hold.
#pragma once

#include "synthesis/drive_model.h"

namespace v2k::synthesis {

using ConditionTest = bool (*)(const DriveModel&);

/// The mechanism is too light to matter, whatever the loops say.
bool GammaNearOne(const DriveModel& m);

bool CurrentLoopMain2(const DriveModel& m);
bool CurrentLoopAdditional2(const DriveModel& m);
bool CurrentLoopMain3(const DriveModel& m);
bool CurrentLoopAdditional3(const DriveModel& m);

/// The current loop passes, or gamma is near 1.
bool CurrentLoopOK(const DriveModel& m);

// These say something about the drive only where CurrentLoopOK holds.
bool SpeedLoopMain2(const DriveModel& m);
bool SpeedLoopAdditional2(const DriveModel& m);
bool SpeedLoopMain3(const DriveModel& m);
bool SpeedLoopAdditional3(const DriveModel& m);

bool ElasticityNegligible(const DriveModel& m);

// The guards: whether a tuning is effective for this drive.
bool CanTunePoint1(const DriveModel& m);
bool CanTunePoint2(const DriveModel& m);
bool CanTunePoint3(const DriveModel& m);
bool CanTunePoint4(const DriveModel& m);
bool CanFeedback1(const DriveModel& m);
bool CanFeedback2(const DriveModel& m);
bool CanFeedback3(const DriveModel& m);

}  // namespace v2k::synthesis
