/*
 * Plays small slide shows written to a temporary directory and checks parsing, timing, keys,
 * messages and the handling of damaged files. ShowOf builds the data files around a script, Show
 * starts the player on them, and the clock moves when a test advances it. A script line names a
 * colour page, a text page and a time; colour page 0 makes the second number a picture. The last
 * tests call the reading functions directly, without the player.
 */
#include "slideshow/slide_files.h"
#include "support/fuzz.h"

namespace v2k::slideshow {
namespace {

using namespace test;
using testing::ElementsAre;
using testing::HasSubstr;
using Files = std::map<Path, Bytes>;

// A page is 80 * 25 = 2000 characters; the "#" in the last cell shows that the page is read to its
// end.
Bytes TextPage(TextView title) { return BytesFromText(PadRight(title, 1999) + '#'); }

/// Of one colour, but for a white first pixel.
Bytes Strip(Color color) {
    Bytes row;
    // A row has four planes of 80 bytes, the highest colour bit first, which gives 640 pixels. For
    // kRed, 4, just the second plane is filled.
    for (const int bit : {8, 4, 2, 1}) row += Bytes(80, (color & bit) != 0 ? '\xFF' : '\0');
    Bytes strip("\x7F\x02\x9F\x00"_bytes);
    for (int y = 0; y < 160; ++y) strip += row;
    // Sets the leftmost pixel of the first row in all four planes, which makes it white.
    for (int plane = 0; plane < 4; ++plane) strip[4 + 80 * plane] |= '\x80';
    // The size is 4 + 160 * 320 + 2 = 51206 bytes, the figure the damage tests count in.
    return std::move(strip) + ".."_bytes;
}

/// Three text pages, two colour pages and two pictures.
Files ShowOf(const Bytes& script) {
    // Three strips of 160 rows make one picture of 480. The first picture is all blue; the second
    // is red, green and light cyan, so a strip in the wrong place shows.
    return {{"Demo.pos", script},
            {"Demo.sct", TextPage("one"_cp) + TextPage("two"_cp) + TextPage("три"_cp)},
            {"DEMO.CLR", Bytes(2000, '\x1E') + Bytes(1999, '\x70') + '\x4F'},
            {"Demo.grf", Strip(kBlue) + Strip(kBlue) + Strip(kBlue) + Strip(kRed) + Strip(kGreen) +
                             Strip(kLightCyan)}};
}

Files ThreePages() { return ShowOf("   1   1  10\r\n   1   2  10\r\n   1   3  10\r\n"_bytes); }

struct ShowDirectory : TempDir {
    explicit ShowDirectory(const Files& files) {
        for (const auto& [name, bytes] : files) Put(name, bytes);
    }
};

// The directory is the first base, so the files are written before the program starts and stay
// until it has been destroyed.
struct Show : private ShowDirectory, Running {
    explicit Show(const Files& files)
        : ShowDirectory(files), Running("slideshow", {.directory = Root()}) {}

    std::string Title() const { return Screen().Row(1); }

    /// Lets the clock run until the title changes.
    int TicksToNextPage() {
        // Needs neighbouring pages with different titles. A show that stands still gives 5000
        // rather than an endless loop.
        int ticks = 0;
        for (const std::string title = Title(); Title() == title && ticks < 5000; ++ticks) {
            Advance(kTick);
        }
        return ticks;
    }
};

TEST(SlideScript, ReadsRightAlignedFieldsAndSkipsBlankLines) {
    using Line = SlideScriptLine;
    EXPECT_THAT(
        ParseScript("   1   2  10 note\r\n\r\n   0 255\n12     3  x4\n   1   1 7\r\n\x1A 1"_cp),
        ElementsAre(Line{1, 1, 2, 10}, Line{3, 0, 255, 0}, Line{4, 0, 3, 0}, Line{5, 1, 1, 7}));
}

TEST(Slideshow, PlaysPagesAndPicturesForTheirTimesRoundAndRound) {
    Show show(ShowOf("   2   3  10\r\n   0   2   5\r\n"_bytes));
    // A unit of time is 30 ticks at first, so the page lasts 300 and this is its last tick. The
    // picture lasts 150, until tick 450, when the page returns.
    show.Advance(299 * kTick);
    EXPECT_EQ(show.Title(), "три");
    EXPECT_EQ(show.Screen().ColorsAt({1, 1}), 0x70);
    EXPECT_EQ(show.Screen().At({80, 25}), (Cell{'#', 0x4F}));
    EXPECT_EQ(show.Screen().Shape(), CursorShape::Hidden);

    show.Advance(150 * kTick);
    const Screenshot picture = show.Screen();
    ASSERT_EQ(picture.Mode(), VideoMode::Vga640x480);
    // The last pixel of the first strip, and below it the first two of the second: the strips join
    // without a gap.
    EXPECT_EQ(picture.Pixel({639, 159}), kRed);
    EXPECT_EQ(picture.Pixel({0, 160}), kWhite);
    EXPECT_EQ(picture.Pixel({1, 160}), kGreen);
    EXPECT_EQ(picture.Pixel({639, 479}), kLightCyan);

    show.Advance(kTick);
    EXPECT_EQ(show.Title(), "три");
    show.Press({Enter, Esc});
    EXPECT_EQ(show.ExitCode(), 0);
    EXPECT_EQ(show.Screen().Mode(), VideoMode::Cells);
    EXPECT_EQ(show.Screen().Shape(), CursorShape::Underline);
}

TEST(Slideshow, KeysStepHoldAndPause) {
    // The page after the keys, and after the time of one frame more.
    const std::tuple<std::vector<Key>, const char*, const char*> cases[] = {
        {{'x'}, "one", "two"},
        {{Enter}, "two", "три"},
        {{PgDn}, "two", "two"},
        {{'Q', 'x'}, "two", "три"},
        {{PgDn, PgDn, PgDn}, "one", "one"},
        {{Enter, Enter, PgUp}, "two", "two"},
        {{'I'}, "one", "one"},
        {{PgUp, Enter}, "two", "три"},
        {{Space, Space}, "one", "one"},
        {{Space, 'x'}, "one", "two"},
    };
    for (const auto& [keys, atOnce, later] : cases) {
        // A new show for each case, so that no hold or place carries over.
        Show show(ThreePages());
        show.Press(keys);
        EXPECT_EQ(show.Title(), atOnce) << testing::PrintToString(keys);
        show.Advance(300 * kTick);
        EXPECT_EQ(show.Title(), later) << testing::PrintToString(keys);
    }
}

TEST(Slideshow, AClickEndsAPause) {
    Show show(ThreePages());
    show.Press(Space);
    // Far past the page's 300 ticks, so the click brings the next page at once.
    show.Advance(1000 * kTick);
    show.Click({5, 5});
    EXPECT_EQ(show.Title(), "two");
}

TEST(Slideshow, TheSpeedStopsAtItsLimitsAndKeysAreHeardAtZero) {
    Show show(ThreePages());
    show.Press(Up);
    // One press makes a unit 29 ticks instead of 30, and the page has 10 units.
    EXPECT_EQ(show.TicksToNextPage(), 290);
    // More presses than the range holds: the unit stops at 200 ticks, and 10 of them make 2000.
    show.Repeat(Down, 200);
    EXPECT_EQ(show.TicksToNextPage(), 2000);
    // The unit stops at 0, but a page still takes one tick, in which keys are read. "P" then
    // brings it to 1 tick, and "H" back to 0 before Esc.
    show.Repeat(Up, 240);
    EXPECT_EQ(show.TicksToNextPage(), 1);
    show.Press('P');
    EXPECT_EQ(show.TicksToNextPage(), 10);
    show.Press({'H', Esc});
    EXPECT_EQ(show.ExitCode(), 0);
}

TEST(Slideshow, SaysWhenThereIsNoScript) {
    // A directory whose name ends in .pos does not count as a script, nor is it searched for one.
    const Show show(Files{{"folder.pos/inner.pos", "   1   1   1"_bytes}});
    EXPECT_EQ(show.Output(), "Файл данных не найден!\n");
    EXPECT_EQ(show.ExitCode(), 0);
}

TEST(Slideshow, EndsWithTheFileAndLineOfWhatCannotBeShown) {
    const std::pair<BytesView, const char*> cases[] = {
        {""_bytes, "Demo.pos: в сценарии нет кадров"},
        {" \r\n\r\n"_bytes, "Demo.pos: в сценарии нет кадров"},
        {"   0   1   0\n\n   1   4   1"_bytes,
         "Demo.pos, строка 3: в файле Demo.sct нет страницы 4"},
        {"   3   1   1"_bytes, "строка 1: в файле DEMO.CLR нет страницы 3"},
        {"   1   0   1"_bytes, "строка 1: в файле Demo.sct нет страницы 0"},
        {"   0   3   1"_bytes, "строка 1: в файле Demo.grf нет рисунка 3"},
        {"   0   2   1"_bytes, "строка 1: в файле Demo.grf поврежден рисунок 2"},
        {"   1   1 256"_bytes, "строка 1: числа должны быть от 0 до 255"},
        {"  -1   1   1"_bytes, "строка 1: числа должны быть от 0 до 255"},
    };
    for (const auto& [script, message] : cases) {
        Files files = ShowOf(script);
        // Too short to be a page, so page 4 must still be reported as absent.
        files["Demo.sct"] += "the start of a fourth page"_bytes;
        // Changes the header of the sixth strip, the last of picture 2; picture 1 stays whole and
        // can be shown before the error.
        files["Demo.grf"][5 * 51206 + 2] = '\x10';
        Show show(files);
        show.Advance(kTick);
        EXPECT_THAT(show.Output(), HasSubstr(message));
        EXPECT_EQ(show.ExitCode(), 1) << message;
    }
}

TEST(Slideshow, MissesADataFileOnlyWhenAFrameNeedsIt) {
    Files files = ShowOf("   1   1   1\n   0   1   1\n"_bytes);
    files.erase("Demo.grf");
    Show show(files);
    // The missing picture file does not matter until Enter brings the second frame.
    EXPECT_EQ(show.Title(), "one");
    show.Press(Enter);
    EXPECT_THAT(show.Output(), HasSubstr("Demo.pos, строка 2: не удалось прочитать файл Demo.grf"));
    EXPECT_EQ(show.ExitCode(), 1);
}

TEST(Slideshow, SurvivesRandomInput) {
    Bytes script = "   1   1   1\n   0   2   1\n"_bytes;
    for (int i = 0; i < 15; ++i) script += "   2   2   0\n   1   3   2\n"_bytes;
    Unleash({.program = "slideshow", .files = ShowOf(script)});
}

/// What the player relies on.
void ExpectWhole(const Slide& slide) {
    if (const auto* text = std::get_if<TextSlide>(&slide)) {
        EXPECT_EQ(text->characters.size(), 2000);
        EXPECT_EQ(text->attributes.size(), 2000);
        return;
    }
    const auto whole =
        AllOf(testing::SizeIs(51206), testing::ResultOf(Raw, testing::StartsWith("\x7F\x02\x9F")));
    EXPECT_THAT(std::get<PictureSlide>(slide).strips, ElementsAre(whole, whole, whole));
}

void ExpectWholeSlidesOrMessages(const Path& script) {
    const auto lines = ReadScript(script);
    // A damaged script may be refused outright. One that is read must give, for each line, either
    // a whole slide or a message naming that line.
    if (!lines) return;
    for (const SlideScriptLine& line : *lines) {
        if (const auto slide = ReadSlide(script, line)) {
            ExpectWhole(*slide);
        } else {
            EXPECT_THAT(slide.Error().message, HasSubstr("строка " + std::to_string(line.number)));
        }
    }
}

TEST(Slideshow, SurvivesDamagedSlideFiles) {
    const std::pair<Path, Bytes> cases[] = {
        {"Demo.pos", "   1   1   1\r\n   2   3   1\r\n"_bytes},
        {"Demo.sct", "   1   3   1\r\n"_bytes},
        {"DEMO.CLR", "   2   1   1\r\n"_bytes},
        {"Demo.grf", "   0   1   1\r\n"_bytes},
    };
    for (const auto& [name, script] : cases) {
        Files files = ShowOf(script);
        // Keeps the first picture alone, the one the script uses, so there is less to damage.
        files["Demo.grf"].resize(3 * 51206);
        const ShowDirectory directory(files);
        // Each round overwrites the one damaged file and leaves the others whole, so a failure
        // comes from that file.
        ForDamagedCopies({files[name]}, [&directory, &name = name](const Bytes& damaged) {
            directory.Put(name, damaged);
            ExpectWholeSlidesOrMessages(directory / "Demo.pos");
        });
    }
}

}  // namespace
}  // namespace v2k::slideshow
