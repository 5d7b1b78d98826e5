// Runs the automatic mode for each drive of the end-to-end test and keeps every file of the work
// directory as the mode leaves it, in DIRECTORY/drive-1, DIRECTORY/drive-2, ... A change that must
// not move a single bit of the results is judged by comparing two such directories.
#include <filesystem>
#include <iostream>

#include "launcher/automatic_drives.h"
#include "support/running.h"
#include "synthesis/drive_file.h"

namespace v2k::test {
namespace {

Path keptDirectory;

/// In the main menu again after the automatic mode.
void RunAutomaticMode(const AutomaticDrive& automatic, const Path& into) {
    const TempDir start;
    const TempDir tmp;
    start.Put("drive.v2k", EncodeDriveData(automatic.drive));
    Running run("V2KRUN", {.arguments = {"drive.v2k"},
                           .directory = start.Root(),
                           .environment = {{"TMP", tmp.Root()}}});
    run.Press(Esc);
    run.Click("Изменить настройки");
    for (const char* choice : automatic.choices) run.Click(choice);
    run.Press({Esc, Esc});
    run.Click("Выход в программу LODVIN");
    run.Click("Автоматический режим");
    ASSERT_THAT(run.Screen(), Shows("╔═[■]═════Главное меню"));
    ASSERT_EQ(tmp.Names().size(), 1U);
    std::filesystem::copy(tmp / tmp.Names().front(), into,
                          std::filesystem::copy_options::recursive);
    run.Click("Окончить работу");
    run.Press(Enter);
    EXPECT_EQ(run.ExitCode(), 0);
}

TEST(AutomaticResults, KeepsTheWorkDirectoryOfEachDrive) {
    const std::vector<AutomaticDrive> drives = AutomaticDrives();
    for (std::size_t i = 0; i < drives.size(); ++i) {
        SCOPED_TRACE(drives[i].Name());
        const Path into = keptDirectory / ("drive-" + std::to_string(i + 1));
        ASSERT_TRUE(std::filesystem::create_directories(into)) << into << " exists already";
        RunAutomaticMode(drives[i], into);
        std::cout << into.filename().string() << ": " << drives[i].Name() << '\n';
    }
}

}  // namespace
}  // namespace v2k::test

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (argc != 2) {
        std::cerr << "usage: automatic_results DIRECTORY\n";
        return 2;
    }
    v2k::test::keptDirectory = std::filesystem::absolute(argv[1]);
    return RUN_ALL_TESTS();
}
