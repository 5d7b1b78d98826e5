// Choosing the regulators' settings, on its own or as the end of the system calculation.
#pragma once

#include "platform/screen_context.h"
#include "synthesis/drive_data.h"

namespace v2k::synthesis {

/// The item chosen last in each of the menus.
struct SettingsChoices {
    int tuning = 0;
    int feedback = 0;
    int circuit = 0;
};

void SettingsMenu(ScreenContext& screen, DriveData& drive, SettingsChoices& remembered);

/// The data form, then the settings menu beside the analysis of the drive and a recommendation.
void SystemCalculation(ScreenContext& screen, DriveData& drive, SettingsChoices& remembered);

}  // namespace v2k::synthesis
