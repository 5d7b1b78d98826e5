// The drives that the package's end-to-end test takes through the automatic mode, with the
// settings that select each one's feedback. The comparison of result files before and after a
// change runs the same ones.
#pragma once

#include <string>
#include <vector>

#include "synthesis/drives.h"

namespace v2k::test {

struct AutomaticDrive {
    DriveData drive;
    /// Menu items to click, from the settings menu on.
    std::vector<const char*> choices;
    FeedbackKind feedback;

    std::string Name() const {
        return choices.back() + std::string(", ") +
               ToUtf8(RegulatorName(drive.params.regulatorType));
    }
};

/// Each feedback, with each regulator type.
inline std::vector<AutomaticDrive> AutomaticDrives() {
    const AutomaticDrive feedbacks[] = {
        {DriveData(), {"по пункту 4"}, FeedbackKind::None},
        {DriveWith(0.1, 1.1, 20), {"Обратные связи", "электродвигателя"}, FeedbackKind::MotorSpeed},
        {DriveWith(0.1, 0.1, 5), {"Обратные связи", "первой"}, FeedbackKind::OutputSpeed},
        {DriveWith(0.1, 0.1, 5), {"Обратные связи", "второй"}, FeedbackKind::OutputSpeedTwice},
    };
    std::vector<AutomaticDrive> drives;
    for (const AutomaticDrive& feedback : feedbacks) {
        for (const RegulatorType type : {RegulatorType::P, RegulatorType::PI}) {
            drives.push_back(feedback);
            drives.back().drive.params.regulatorType = type;
        }
    }
    return drives;
}

}  // namespace v2k::test
