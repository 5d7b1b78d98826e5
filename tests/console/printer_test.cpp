/*
 * Measures the ink that DotPrinter and Spooler leave for given bytes, so the expected values are
 * sizes in inches and dots, not stored pictures. Printed() puts one job through a fresh printer,
 * and InkBox() shrinks a raster to the rectangle of its ink. The test of settings that outlast a
 * job keeps a printer of its own instead. Files from the spooler are turned back into dots by
 * pdftoppm and measured with the same InkBox().
 */
#include <gmock/gmock.h>

#include <sstream>

#include "console/host.h"
#include "console/spooler.h"
#include "platform/input.h"
#include "support/fuzz.h"

namespace v2k::console {
namespace {

using namespace std::string_literals;
using test::TempDir;
using testing::ElementsAre;
using testing::HasSubstr;

std::vector<Page> Printed(BytesView bytes) {
    DotPrinter printer;
    printer.Print(bytes);
    return printer.TakePages();
}

/// The smallest rectangle around the dots of a picture that are inked.
Rect InkBox(Size size, const std::function<bool(Point)>& inked) {
    // Starts past the far corner, so that the first inked dot replaces it in both directions.
    Point from = {size.width, size.height};
    Point to;
    ForEachPoint({0, 0, size.width, size.height}, [&](Point p) {
        if (!inked(p)) return;
        from = {std::min(from.x, p.x), std::min(from.y, p.y)};
        to = {std::max(to.x, p.x), std::max(to.y, p.y)};
    });
    return {from.x, from.y, to.x - from.x + 1, to.y - from.y + 1};
}

Rect InkBox(BytesView bytes) {
    const Page page = Printed(bytes).at(0);
    const Bytes raster = page.Raster();
    const Size size = page.Extent();
    return InkBox(size, [&](Point p) {
        // One bit to a dot, the leftmost in the highest bit: x = 10 in the top row is byte 1, mask
        // 0x80 >> 2 = 0x20. Taking the mask from x alone needs rows that start on a whole byte, so
        // a width divisible by 8.
        return (raster[(p.y * size.width + p.x) / 8] & 0x80 >> p.x % 8) != 0;
    });
}

Bytes Image(char command, int columns, char pins) {
    Bytes image = {'\033', command};
    AppendWord(image, columns);
    return image + Bytes(columns, pins);
}

// The raster has 480 dots to the inch across and 216 down.

TEST(DotPrinter, KeepsThePitchOfEachModeAndImage) {
    const Bytes bar(60, U'█'_cp);
    // Some pins have the codes of a line feed, an escape and a form feed, which must count as dots
    // inside an image. 360 columns make 6 inches at 60 to the inch in K, 3 at 120 in Y and 1.5 at
    // 240 in Z. 600 columns of K would take 10 inches and are cut at 8.
    const std::vector<std::pair<Bytes, double>> inches = {
        {bar, 6},
        {"\x0F"_bytes + bar, 3.5},
        {"\x0F\x12"_bytes + bar, 6},
        {"\033R\x0F\033P"_bytes + bar, 6},
        {"\x0F\033!\0"_bytes + bar, 6},
        {Image('K', 360, '\n'), 6},
        {Image('Y', 360, '\033'), 3},
        {Image('Z', 360, '\f'), 1.5},
        {Image('K', 600, 1), 8},
    };
    for (const auto& [bytes, width] : inches) {
        EXPECT_EQ(InkBox(bytes).width, width * 480) << testing::PrintToString(bytes.substr(0, 6));
    }
}

TEST(DotPrinter, OverprintsTextOnTheCellsOfAnImage) {
    // 474 empty columns and 6 inked ones: the last of 80 cells that are six columns wide.
    const Bytes lastCell = "\033K\xE0\x01"_bytes + Bytes(6 * 79, '\0') + Bytes(6, '\x10');
    const Rect image = InkBox(lastCell);
    // The carriage return goes back without a feed, so the dash falls on the line of the empty
    // image.
    const Rect dash = InkBox(Image('K', 480, 0) + '\r' + BytesOf(Blanks(79) + "─"_cp));
    EXPECT_EQ(dash.x, image.x);
    EXPECT_EQ(dash.width, image.width);
    EXPECT_TRUE(image.Contains(dash.TopLeft()));
}

TEST(DotPrinter, JoinsBandsAndWrapsLongLines) {
    const Bytes band = Image('Z', 2, '\xFF') + "\r\n"_bytes;
    // Pins are 3 dots apart, 216 / 72. A feed of 8 pins sets the second band right under the
    // first, 8 + 8 = 16; a feed of 20 leaves a gap, 20 + 8 = 28.
    EXPECT_EQ(InkBox("\033A\x08"_bytes + band + band).height, 16 * 3);
    EXPECT_EQ(InkBox("\033A\x14"_bytes + band + band).height, 28 * 3);
    EXPECT_EQ(InkBox(BytesOf(Blanks(81) + "Ж"_cp)), InkBox(BytesOf("\r\n Ж"_cp)));
    // A full line wraps only when another character comes, so the line end after 80 blanks feeds
    // once, not twice.
    EXPECT_EQ(InkBox(BytesOf(Blanks(80) + "\r\nЖ"_cp)), InkBox(BytesOf("\r\nЖ"_cp)));
}

TEST(DotPrinter, EmphasisWidensAndDoubleStrikeDeepens) {
    const Rect plain = InkBox("H"_bytes);
    EXPECT_GT(InkBox("\033EH"_bytes).width, plain.width);
    EXPECT_GT(InkBox("\033GH"_bytes).height, plain.height);
    EXPECT_EQ(InkBox("\033E\033G\033F\033HH"_bytes), plain);
}

TEST(DotPrinter, BreaksPagesBetweenLinesAndLeavesOutBlankOnes) {
    Bytes lines;
    for (int i = 0; i < 70; ++i) lines += BytesOf("█\r\n"_cp);
    const std::vector<Page> pages = Printed(lines);
    ASSERT_EQ(pages.size(), 2) << "69 lines of a sixth of an inch fill 11.5 inches";
    EXPECT_EQ(pages[1].Raster(), Printed(BytesOf("█"_cp)).at(0).Raster());
    EXPECT_EQ(Printed("a\f\f\fb\f"_bytes).size(), 2);
}

TEST(DotPrinter, KeepsSettingsAndHalfACommandForTheNextJob) {
    DotPrinter printer;
    // Two literals, since "\x0Ff" would be read as one hexadecimal escape. The job ends inside a
    // command, whose letter E comes with the next job.
    printer.Print(
        "\x0F"_bytes
        "first\r\n\033"_bytes);
    printer.TakePages();
    const Bytes rest = "Eab"_bytes + Image('Y', 300, 'x');
    for (const char byte : rest) printer.Print({&byte, 1});
    EXPECT_EQ(printer.TakePages().at(0).Raster(), Printed("\x0F\033"_bytes + rest).at(0).Raster());
}

TEST(DotPrinter, SurvivesDamagedPrintFiles) {
    const Bytes sample = BytesOf(
                             "\x0F\033A\x08\033!\x18"
                             "a│\r\n"_cp) +
                         Image('K', 12, 'x') + "\f"_bytes;
    test::ForDamagedCopies({sample}, [](const Bytes& bytes) {
        for (const Page& page : Printed(bytes.substr(0, 300))) {
            EXPECT_LE(page.Extent().width, kPageSize.width);
            EXPECT_LE(page.Extent().height, kPageSize.height);
        }
    });
}

/// The inked rectangle of a page of a PDF seen at 100 dots to the inch, and the page's size.
std::pair<Rect, Size> InkOnPage(const Path& pdf, int page) {
    std::istringstream picture(test::OutputOf("pdftoppm -gray -r 100 -f " + std::to_string(page) +
                                              " -l " + std::to_string(page) + ' ' +
                                              test::Quoted(pdf)));
    std::string word;
    Size size;
    picture >> word >> size.width >> size.height >> word;
    // A single whitespace byte parts the header from the pixels. Skipping more would lose pixels
    // whose values happen to be those of blanks.
    const std::string greys = picture.str().substr(1 + picture.tellg());
    return {InkBox(size, [&](Point p) { return greys.at(p.y * size.width + p.x) == 0; }), size};
}

TEST(Spooler, SavesPagesThatAViewerShowsBlackOnWhiteAtTheirPrintedSize) {
    const TempDir directory;
    Spooler spooler(directory.Root());
    Bytes square = "\033A\x08"_bytes;
    // Nine bands of 8 pins are 72 pins, one inch down; 60 columns of K are one inch across.
    for (int band = 0; band < 9; ++band) square += Image('K', 60, '\xFF') + "\r\n"_bytes;
    const Bytes bar(80, U'█'_cp);
    // Ten characters to the inch, or 120 to 7 inches condensed; 240 columns to the inch in 'Z'.
    const std::vector<std::pair<Bytes, double>> inches = {
        {square, 1},
        {bar, 8},
        {"\x0F"_bytes + Bytes(120, U'█'_cp) + '\x12', 7},
        {Image('Z', 480, '\xFF'), 2}};
    for (const auto& [bytes, width] : inches) spooler.Print(bytes + "\f"_bytes);
    spooler.FinishJob();
    for (int page = 1; page <= std::ssize(inches); ++page) {
        const auto [ink, size] = InkOnPage(directory / "v2k-print-001.pdf", page);
        // 210 by 297 mm is 826.8 by 1169.3 dots here, rounded up.
        EXPECT_EQ(size, (Size{827, 1170})) << "A4";
        EXPECT_NEAR(ink.width, 100 * inches[page - 1].second, 2) << page;
        EXPECT_NEAR(ink.x, (827 - 800) / 2.0, 2) << "an 8-inch line in the middle: " << page;
    }
    EXPECT_NEAR(InkOnPage(directory / "v2k-print-001.pdf", 1).first.height, 100, 2);
}

TEST(Spooler, NeedsInkAndNeverOverwrites) {
    const TempDir directory;
    directory.Put("v2k-print-001.pdf", "mine"_bytes);
    Spooler spooler(directory.Root());
    spooler.Print("\r\n\x12\033F  \r\n"_bytes + Image('K', 6, 0));
    EXPECT_FALSE(spooler.HasJob());
    spooler.Print("x"_bytes);
    EXPECT_THAT(spooler.FinishJob(), HasSubstr("v2k-print-002.pdf"));
    EXPECT_FALSE(spooler.HasJob());
    EXPECT_EQ(directory.Get("v2k-print-001.pdf"), "mine"_bytes);
}

TEST(Spooler, TellsOfAFullDiskAndLeavesNoScrap) {
    const TempDir directory;
    test::Running run(
        [&](ScreenContext& screen) {
            // Holds the process until its file size is limited; the key pressed below lets it go
            // on.
            ReadKey(screen);
            Spooler spooler(directory.Root());
            spooler.Print("x"_bytes);
            spooler.FinishJob();
            ReportLine(spooler.Report());
            return 0;
        },
        {.ownProcess = true});
    run.LimitFileSize(100);
    run.Press('p');
    EXPECT_THAT(run.Output(), HasSubstr("Печать не сохранена: нет места на диске"));
    EXPECT_THAT(directory.Names(), ElementsAre());
}

}  // namespace
}  // namespace v2k::console
