// Sample drives, and a comparison to so many digits.
#pragma once

#include <gmock/gmock.h>

#include <cmath>

#include "synthesis/tunings.h"

namespace v2k::test {

using namespace synthesis;

/// The default drive with another mechanism.
inline DriveData DriveWith(Real48 J1, Real48 J2, Real48 C) {
    DriveData drive;
    drive.params.J1 = J1;
    drive.params.J2 = J2;
    drive.params.C = C;
    return drive;
}

inline DriveData Tuned(Tuning tuning, RegulatorType type = RegulatorType::P) {
    DriveData drive = tuning == Tuning::Feedback1 ? DriveWith(0.1, 1.1, 50) : DriveData();
    drive.params.regulatorType = type;
    return *Tune(drive, tuning);
}

/// Equal to a value that is given to five significant digits or more.
MATCHER_P(IsAbout, expected, "") {
    return std::abs(Real48(arg).Wide() - expected) <= 5e-5 * std::abs(expected);
}

template <typename Value>
std::string RefusalOf(const OrRefusal<Value>& outcome) {
    return outcome ? "" : ToUtf8(outcome.Error().message);
}

}  // namespace v2k::test
