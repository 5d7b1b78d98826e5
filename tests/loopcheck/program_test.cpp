/*
 * Drives the real V2Kkont program by keystrokes and judges it by its screen, pixels, printer
 * output, exit code and the files it leaves. A WorkDir supplies norma.v2k, which the program gets
 * as its argument and through which it hands the drive back. In the plots checked here, gamma runs
 * from 1 at x = 70 over 19 units in 500 columns, and the vertical axis rises 400 rows from row
 * 410.
 */
#include "support/fuzz.h"
#include "synthesis/on_drive.h"

namespace v2k::test {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::Not;

TEST(LoopCheck, RefusesAWrongCommandLine) {
    for (const Arguments& arguments : {Arguments{}, {"a.v2k", "0"}}) {
        const Running program("V2Kkont", {.arguments = arguments});
        EXPECT_EQ(program.ExitCode(), 2);
        EXPECT_EQ(program.Output(), "Внимание программа V2Kkont запускается файлом V2KRUN.EXE\n");
    }
}

// The drive has J1 = 0.1, J2 = 0.57 and C = 2000, so gamma = 0.67 / 0.1 = 6.7 and x = 70 + 500 ·
// 5.7 / 19 = 220.
TEST(LoopCheck, PlotsTheBoundaryAndTheDriveAndLeavesItsDataAlone) {
    const DriveData drive = DriveWith(0.1, 0.57, 2000);
    const WorkDir dir(drive);
    Running program("V2Kkont", dir.With({"norma.v2k"}));
    program.Press({Enter, Enter, Down, Enter});
    EXPECT_THAT(program.Screen(), AllOf(Shows("Контур скорости: 2-ое условие"), Shows("C,Н*м"),
                                        Shows("16.20"), Shows(" 3750")));
    // At gamma = 6.7, x = 220, the boundary is C = 0.57 / 0.023² = 1078, 86 rows up.
    EXPECT_EQ(program.Screen().Pixel({220, 324}), kWhite);
    // Six rows under the curve the screen must be dark, so a filled area would fail.
    EXPECT_EQ(program.Screen().Pixel({220, 330}), kBlack);
    // C = 2000 of 5000 is 160 rows up, at row 250. The label sits 5 pixels right of the point and
    // 5 above it.
    EXPECT_EQ(program.Screen().LabelPosition("A"), (Point{225, 245}));

    // The drive's T12 is 0.006522, 130 rows up.
    program.Type("й");
    // The key й shares its place with q on a Russian keyboard, and either switches the vertical
    // axis from C to Ty.
    EXPECT_THAT(program.Screen(), AllOf(Shows("Ty,c"), Shows("0.015")));
    EXPECT_EQ(program.Screen().LabelPosition("A"), (Point{225, 275}));
    program.Type("xP");
    // ESC Z starts a bit image in the Epson printer language, so graphics were printed and not
    // just text.
    EXPECT_THAT(Raw(program.Printed()), testing::HasSubstr("\033Z"));

    program.Press('v');
    EXPECT_EQ(program.Screen().ColorsAt({1, 1}), 0x17);
    program.Press({Up, Enter});
    EXPECT_EQ(program.ExitCode(), 0);
    EXPECT_EQ(dir.Drive(), drive);
}

TEST(LoopCheck, DrawsNoBoundaryForAConditionThatNeverTurns) {
    const WorkDir dir(Tuned(Tuning::Optimum, RegulatorType::PI));
    Running program("V2Kkont", dir.With({"norma.v2k"}));
    program.Press({Enter, Enter, Up, Enter, 'q'});
    EXPECT_THAT(program.Screen(), Shows("Общие условия пренебрежения"));
    // At gamma = 18 the speed loop needs C > 1.7 / 0.023² = 3200 and far more for its damping.
    EXPECT_EQ(program.Screen().LitPixels({500, 311, 60, 98}), 0);
}

TEST(LoopCheck, DrawsNoBoundaryWhereTheSearchGaveUp) {
    const WorkDir dir;
    Running program("V2Kkont", dir.With({"norma.v2k"}));
    program.Press({Enter, Enter, Down, Enter, 'q'});
    ASSERT_THAT(program.Screen(), Shows("Ty,c"));
    // From x = 162, gamma = 4.5, the additional condition needs more than 1.1 of the largest C.
    // Where the search stops, at C = 5625, T12 = sqrt(0.1·3.5 / (4.5·5625)) = 0.0037, row 336.
    EXPECT_EQ(program.Screen().LitPixels({162, 326, 8, 20}), 0);
}

TEST(LoopCheck, RefusesRangesThatItCannotPlot) {
    const WorkDir dir;
    Running program("V2Kkont", dir.With({"norma.v2k"}));
    program.Press({Enter, Down});
    program.Type("0.5");
    program.Press(CtrlEnter);
    EXPECT_THAT(program.Screen(), Shows("1 <= Gamma от < Gamma до"));
    program.Press({Enter, Down});
    // These ends are in the right order, so the check that refused 0.5 lets them through. The
    // complaint comes from the computation, which leaves the range of numbers.
    program.Type("2\n1e38");
    program.Press({CtrlEnter, Enter});
    EXPECT_THAT(program.Screen(), Shows("за пределы допустимых чисел"));
    program.Press(Enter);
    // Dismissing the message leads back to the ranges, so that they can be corrected.
    EXPECT_THAT(program.Screen(), AllOf(Shows("Gamma меняется"), Not(Shows("kтп"))));
    program.Press({Esc, Esc});
    EXPECT_THAT(program.Screen(), Shows("Гл. меню"));
}

TEST(LoopCheck, HandsEditsBackThroughItsOwnFileAndNotAUsers) {
    const WorkDir dir;
    const DriveData mine = Tuned(Tuning::Point3);
    dir.Put("mine.v2k", EncodeDriveData(mine));
    // A result left over from the previous drive. It must be gone at the end, because it would not
    // belong to the edited one.
    dir.Put("w2-2mr.prf", "of the drive before"_bytes);
    Running program("V2Kkont", dir.With({"norma.v2k"}));
    program.Press({Down, Enter, Enter});
    program.Type("mine.v2k\n");
    program.Press({Enter, Up, Enter, Right, Space, Enter, Down, Enter});
    EXPECT_THAT(program.Screen(), Shows("V 2 K K O N T"));
    program.Press({Esc, Down, Enter});
    EXPECT_EQ(program.ExitCode(), 0);
    // The edit changed the regulator to PI. It lands in norma.v2k although the data were loaded
    // from mine.v2k, which keeps its old contents.
    EXPECT_EQ(dir.Drive(), Tuned(Tuning::Point3, RegulatorType::PI));
    EXPECT_EQ(dir.Drive("mine.v2k"), mine);
    EXPECT_THAT(dir.Names(), ElementsAre("mine.v2k", "norma.v2k"));
}

TEST(LoopCheck, LetsTheUserStayOrLeaveWhenTheDiskIsFull) {
    const WorkDir dir;
    Running program("V2Kkont", dir.With({"norma.v2k"}));
    // Set before the edit, so that handing the changed drive back fails on leaving.
    program.LimitFileSize(100);
    program.Press({Down, Enter, Up, Enter, Right, Space, Enter, Down, Down, Enter});
    EXPECT_THAT(program.Screen(), Shows("нет места на диске"));
    program.Press({Enter, Enter});
    // The first answer is to stay, so there is no exit code yet. The second attempt chooses to
    // leave.
    EXPECT_FALSE(program.ExitCode());
    program.Press({Enter, Enter, Up, Enter});
    EXPECT_EQ(program.ExitCode(), 0);
    // The failed write must not have damaged the old file, which still reads as the default drive.
    EXPECT_EQ(dir.Drive(), DriveData());
}

TEST(LoopCheck, DoesNotReplaceAFileThatItCouldNotRead) {
    const WorkDir dir;
    dir.Put("notes.txt", "no drive"_bytes);
    Running program("V2Kkont", dir.With({"notes.txt"}));
    program.Press({Enter, Up, Enter});
    // Leaving is no error even though no drive was read, and the exit must not write over the
    // file.
    EXPECT_EQ(program.ExitCode(), 0);
    EXPECT_EQ(dir.Get("notes.txt"), "no drive"_bytes);
}

TEST(LoopCheck, SurvivesRandomInput) {
    // The openings follow key paths used above, such as Enter, Down to the first range field and
    // Down, Enter towards the drive's data.
    Unleash(
        {.program = "V2Kkont",
         .arguments = {"norma.v2k"},
         .openings = {{}, {Enter, Down}, {Enter, Enter}, {Enter, Enter, Enter}, {Down, Enter}}});
}

}  // namespace
}  // namespace v2k::test
