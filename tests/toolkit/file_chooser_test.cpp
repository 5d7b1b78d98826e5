#include "toolkit/file_chooser.h"

#include <utime.h>

#include <filesystem>

#include "support/running.h"

namespace v2k::test {
namespace {

class FileChooser : public testing::Test {
protected:
    Running Open(const Path& proposal) const {
        return Running(
            [&](ScreenContext& screen) {
                ReportLine(ChooseFile(screen, proposal).value_or("none").string());
                return 0;
            },
            {.directory = dir.Root(), .environment = {{"TZ", "UTC"}}});
    }

    std::string Line(const Path& name) const { return (dir / name).string() + '\n'; }

    TempDir dir;
};

TEST_F(FileChooser, EnterTakesTheProposalAsItIsSpelledOnTheDisk) {
    const Path deep = Path(std::string(100, 'd')) / "é/v2k-1m.ctc";
    dir.Put(deep, ""_bytes);
    Running chooser = Open(deep.parent_path() / "V2K-1M.ctc");
    chooser.Press(Enter);
    EXPECT_EQ(chooser.Output(), Line(deep));
}

TEST_F(FileChooser, OfTwoSpellingsInOtherCasesEnterTakesTheFirstInOrder) {
    dir.Put("v2k-1m.ctc", ""_bytes);
    dir.Put("V2k-1m.ctc", ""_bytes);
    Running chooser = Open("V2K-1M.CTC");
    chooser.Press(Enter);
    EXPECT_EQ(chooser.Output(), Line("V2k-1m.ctc"));
}

TEST_F(FileChooser, ListsByMaskAndDescribesTheCurrentEntry) {
    dir.Put("b.PRF", Bytes(1234, 'x'));
    dir.Put("a.txt", ""_bytes);
    dir.Put("sub/x", ""_bytes);
    const utimbuf march1994 = {762858330, 762858330};
    utime((dir / "b.PRF").c_str(), &march1994);
    Running chooser = Open("*.prf");
    chooser.Press({Down, Down, Down});
    EXPECT_EQ(chooser.Screen().Picture({22, 8, 12, 4}), "..\nsub\nb.PRF\n\n");
    EXPECT_THAT(chooser.Screen(), Shows("b.PRF        1234    5.3.1994   9:5:30"));
    chooser.Press(Home);
    chooser.Type("a\n");
    EXPECT_EQ(chooser.Screen().Picture({22, 8, 12, 4}), "..\nsub\na.txt\n\n");
    chooser.Press(Esc);
    EXPECT_EQ(chooser.Output(), "none\n");
}

TEST_F(FileChooser, KeepsALargeSizeApartFromTheDate) {
    dir.Put("big.prf", ""_bytes);
    std::filesystem::resize_file(dir / "big.prf", 123456789);
    const utimbuf march1994 = {762858330, 762858330};
    utime((dir / "big.prf").c_str(), &march1994);
    Running chooser = Open("*.prf");
    chooser.Press({Down, Down});
    EXPECT_THAT(chooser.Screen(), Shows("big.prf      1.235E8 5.3.1994   9:5:30"));
}

TEST_F(FileChooser, WalksIntoDirectoriesAndPicksNamesThatItCannotSpell) {
    dir.Put("süb/très long nom de fichier.prf", ""_bytes);
    Running chooser = Open("*.prf");
    chooser.Click("s?b");
    chooser.Click("..");
    chooser.Click("s?b");
    chooser.Click("tr?s long no");
    EXPECT_EQ(chooser.Output(), Line("süb/très long nom de fichier.prf"));
}

TEST_F(FileChooser, ATypedNameLiesInTheListedDirectory) {
    dir.Put("süb/x", ""_bytes);
    Running bare = Open("süb/*.prf");
    bare.Type("новый.prf\n");
    EXPECT_EQ(bare.Output(), Line("süb/новый.prf"));
    Running edited = Open("süb/*.prf");
    edited.Press(End);
    edited.Type("\b\b\b\b\bnew.prf\n");
    EXPECT_EQ(edited.Output(), Line("süb/new.prf"));
}

}  // namespace
}  // namespace v2k::test
