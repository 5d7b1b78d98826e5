/*
 * Drives the file chooser through its keyboard and reads its screen and its answer.
 * ReportChosenFile runs as the program under test: it opens the chooser for "*.prf" and prints the
 * chosen path relative to the start directory. The tests fill a temporary directory, press keys
 * and compare the printed line.
 */
#include "kit/direct_video_screen.h"
#include "kit/file_list_window.h"
#include "support/running.h"

namespace v2k::test {
namespace {

constexpr Point kFirstCell = {22, 9};

int ReportChosenFile(ScreenContext& cells) {
    kit::DirectVideoScreen screen(cells);
    const auto file = kit::FrameChooseFile(screen, "*.prf");
    ReportLine(file ? file->lexically_relative(CurrentDirectory()).native() : "none");
    return 0;
}

/// With "..", the listing has 45 names: number n is the file "n.prf", from 02 on.
void PutManyFiles(const TempDir& dir) {
    // The leading zero keeps the order of names equal to the order of numbers.
    for (int n = 2; n <= 45; ++n)
        dir.Put((n < 10 ? "0" : "") + std::to_string(n) + ".prf", ""_bytes);
}

TEST(KitChooser, PagesAndScrollsThroughALongListing) {
    const TempDir dir;
    PutManyFiles(dir);
    // The first Down enters the list at "..", the second reaches 02. Three columns right and one
    // back end at 22, so a column holds ten names.
    const std::pair<std::vector<Key>, const char*> cases[] = {
        {{Down, Down, Right, Right, Right, Left}, "22.prf"},
        {{Down, PgDn}, "16.prf"},
        {{Down, PgDn, PgDn, Up}, "15.prf"},
        {{Down, PgDn, PgUp, Down}, "02.prf"},
        {{Up, Left, Down, Down}, "32.prf"},
        {{Up, Left, PgDn, Down, Tab}, "16.prf"},
        {{Up, Left, Right, Tab, Tab}, "02.prf"},
        {{Down, Up, Up}, "10.prf"},
    };
    for (const auto& [keys, file] : cases) {
        Running chooser(ReportChosenFile, {.directory = dir.Root()});
        chooser.Press(keys);
        chooser.Press(Enter);
        EXPECT_EQ(chooser.Output(), std::string(file) + '\n');
    }
}

TEST(KitChooser, WalksDirectoriesAndNeverReachesAnEmptyCell) {
    const TempDir dir;
    for (const char* name : {"a.prf", "b.txt", "Папка/inner.prf"}) dir.Put(name, ""_bytes);
    Running chooser(ReportChosenFile, {.directory = dir.Root()});
    EXPECT_THAT(chooser.Screen(), Shows("═Выбор  файла═"));
    // The text file does not match the pattern and is left out, while the directory is listed,
    // before the files.
    EXPECT_EQ(chooser.Screen().Picture({kFirstCell.x, kFirstCell.y, 38, 4}),
              "..\nПапка\na.prf\n\n");
    // Right and PgDn would lead to empty cells, so the highlight stays on the directory and Enter
    // opens it.
    chooser.Press({Down, Down, Right, PgDn, Enter});
    EXPECT_EQ(chooser.Screen().ColorsOf("inner.prf"), 0x71);
    chooser.Press(Down);
    EXPECT_EQ(chooser.Screen().ColorsOf("Имя"), 0x71);
    chooser.Press({Up, Enter});
    EXPECT_EQ(chooser.Output(), "Папка/inner.prf\n");
}

TEST(KitChooser, TakesTypedPatternsAndPathsOfAnyLength) {
    const TempDir dir;
    dir.Put("b.txt", ""_bytes);
    Running chooser(ReportChosenFile, {.directory = dir.Root()});
    chooser.Type("*.txt\n");
    EXPECT_THAT(chooser.Screen(), Shows("b.txt"));
    // The directory does not exist, yet it is kept and put before the name typed next.
    chooser.Type("nowhere/*.prf\n");
    chooser.Press({Down, Tab});
    const std::string name = std::string(100, 'n') + ".prf";
    chooser.Type(name + '\n');
    EXPECT_EQ(chooser.Output(), "nowhere/" + name + '\n');
}

}  // namespace
}  // namespace v2k::test
