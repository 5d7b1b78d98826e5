// The eight ways to set the regulators: the optimum of the one-mass system, four tunings that take
// the elastic mechanism into account, and three with an extra feedback.
#pragma once

#include "synthesis/drive_model.h"

namespace v2k::synthesis {

enum class Tuning { Optimum, Point1, Point2, Point3, Point4, Feedback1, Feedback2, Feedback3 };

inline constexpr std::array kAllTunings = {Tuning::Optimum,   Tuning::Point1,   Tuning::Point2,
                                           Tuning::Point3,    Tuning::Point4,   Tuning::Feedback1,
                                           Tuning::Feedback2, Tuning::Feedback3};

enum class Suitability {
    Effective,
    /// It can be built, if the user insists.
    Ineffective,
    /// An extra feedback that can be built, but that the drive does not need.
    Needless,
    Impossible,
};

Suitability Assess(Tuning tuning, const DriveModel& m);

/// The drive with its sensor resistors, optimum gains, settings and elements all computed. No guard
/// is asked; a feedback with gamma on the wrong side of 5.8 has no time constant and is refused.
OrRefusal<DriveData> Tune(const DriveData& drive, Tuning tuning);

}  // namespace v2k::synthesis
