// Drawing, and the commands of the menu "Файл".
#include "analyser/sample_scheme.h"

namespace v2k::analyser {
namespace {

using namespace std::string_literals;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

using Editor = AnalyserTest;
using FileMenu = AnalyserTest;

// Starts with no scheme and ends with a file that must equal the sample loop byte for byte, so
// each key has to leave the drawing exactly as the sample has it.
TEST_F(Editor, DrawsALoopKeyByKeyAndSavesIt) {
    lodvin.emplace("Lodvin", Launch{.directory = dir.Root()});
    EXPECT_THAT(Screen(), Shows("LODVIN  Version  2.0"));
    lodvin->Press({Space, F5, Backspace, F1, 'U', Right, F7, Right, Right, Down});
    EXPECT_EQ(Screen().Picture({33, 11, 17, 3}),
              " + -     + + - -\n"
              " ╨ ╨ ╥ ╥ ╫ ╫ ╫ ╫\n"
              "     + - + - + -\n");
    // The signs stand at every second column from 34, so column 40 is the fourth of them. Two
    // steps right and one down have each moved the choice by one.
    EXPECT_EQ(Screen().ColorsAt({40, 12}), 0x61);
    lodvin->Press({Enter, Right, Right, F3});
    EXPECT_THAT(Screen(), Shows("┤ ├"));
    lodvin->Press({'A', Right, F4, Down, Left});
    EXPECT_EQ(Screen().ColorsOf("Ф4"), 0x5A);
    lodvin->Press({Esc, Up, Right, Right, Right, Right, F6, 'Y'});
    EXPECT_EQ(Screen().Cursor(), (Point{18, 11}));
    EXPECT_EQ(Screen().ColorsOf("U>"), 0x1E);

    lodvin->Press({'D', Left, Enter, Enter});
    // Leaving with an unsaved drawing that has no name yet asks for one; once it is given, the
    // drawing is saved and the program ends.
    lodvin->Type("drawn.ctc\n");
    EXPECT_EQ(lodvin->ExitCode(), 0);
    EXPECT_EQ(dir.Get("drawn.ctc"), dir.Get("loop.ctc"));
}

TEST_F(Editor, ShowsACompileErrorInTheCornerUntilItIsMended) {
    Start();
    lodvin->Press({Right, Right, F8, F10, Esc});
    // The number is checked after the menu has been opened and left, so it must outlast the menu.
    EXPECT_EQ(Screen().Row(1), "3");
    lodvin->Press({F3, 'A', F10, Esc});
    EXPECT_EQ(Screen().Row(1), "");
}

TEST_F(FileMenu, KeepsAnUnsavedDrawingUnlessItIsSavedOrGivenUp) {
    Start();
    lodvin->Press({Up, F3, 'B', F10});
    const std::pair<const char*, const char*> commands[] = {
        {"Выход", ""}, {"Файл", "Очистка"}, {"Файл", "Чтение"}};
    for (const auto& [title, item] : commands) {
        // Two ways to back out: Esc at the question itself, or agreeing to save and then pressing
        // Esc at the next step. Neither may lose the drawing or carry out the command.
        for (const auto& refusal : {std::vector{Esc}, {Enter, Esc}}) {
            Command(title, item);
            ASSERT_THAT(Screen(), Shows("схема не сохранена."));
            lodvin->Press(refusal);
            ASSERT_THAT(Screen(), Shows("┤B├"));
        }
    }
    Command("Файл", "Очистка");
    // Moves to the other answer, which gives the drawing up.
    lodvin->Press({Right, Enter});
    EXPECT_THAT(Screen(), Not(Shows("┤")));
    Command("Анализ");
    EXPECT_THAT(Screen(), Not(Shows("Характеристики")));
    // The empty drawing counts as saved, so the program ends without a question.
    Command("Выход");
    EXPECT_EQ(lodvin->ExitCode(), 0);
}

TEST_F(FileMenu, ReportsAFullDiskAndKeepsTheOldFiles) {
    dir.Put("loop.txt", "old"_bytes);
    // Taken before the program starts, so that a temporary file left by a failed save would show
    // up as a new name.
    const auto names = dir.Names();
    Start();
    lodvin->LimitFileSize(2);
    lodvin->Press({Up, F3, 'B', F10});
    Command("Файл", "Текст");
    EXPECT_THAT(Screen(), Shows("нет места на диске"));
    lodvin->Press(Enter);
    Command("Выход");
    lodvin->Press({Enter, Enter});
    EXPECT_THAT(Screen(), Shows("нет места на диске"));
    lodvin->Press({Enter, Enter});
    // The question comes back because a failed save leaves the drawing marked as unsaved.
    EXPECT_THAT(Screen(), Shows("схема не сохранена."));
    EXPECT_EQ(dir.Names(), names);
    EXPECT_EQ(dir.Get("loop.txt"), "old"_bytes);
    for (const auto& [name, bytes] : LoopFiles()) EXPECT_EQ(dir.Get(name), bytes);
}

TEST_F(FileMenu, RefusesANameThatTheTableWouldOverwrite) {
    Start();
    lodvin->Press(F10);
    Command("Файл", "Запись");
    // The table is kept under the drawing's name with the extension .ott, so this name would
    // belong to both. The capitals check that letter case does not matter.
    lodvin->Type("new.OTT\n");
    EXPECT_THAT(Screen(), Shows("с расширением .ctc"));
    EXPECT_FALSE(dir.Has("new.OTT"));
}

TEST_F(FileMenu, ExportsTheDrawingAndNothingElse) {
    Start();
    // Enter in place of a letter makes the element that is exported as a question mark.
    lodvin->Press({Up, Up, Up, F3, Enter, F5, F10});
    Command("Файл", "Текст");
    // Columns are kept, so U in column 10 follows nine blanks, while lines end at their last sign
    // and no empty rows come first.
    EXPECT_EQ(ToUtf8(TextOf(dir.Get("loop.txt"))),
              "        ┌─┐\r\n"
              "        ┤?├\r\n"
              "        └─┘\r\n"
              "            ┌─┐\r\n"
              "         U>╥┤A├┬<Y\r\n"
              "           -└─┘│\r\n"
              "           │   │\r\n"
              "           └───┘\r\n");
}

TEST_F(FileMenu, PrintsLinesAsBitImagesUnderTheLetters) {
    SchemeGrid grid;
    PlaceElement(grid, {4, 1}, ElementKind::Plain, 'A');
    dir.Put("loop.ctc", EncodeSchemeDrawing(grid));
    Start();
    lodvin->Press(F10);
    Command("Файл", "Печать");
    const Bytes setup = "\r\n\x12\033F\033H\033R\x0F\033A\n"_bytes;
    // The image is 30 bytes wide, 0x1E, at 6 for each of five columns: 12 empty ones for columns 1
    // and 2, the left side of the element, 6 empty ones under the letter, and the right side. The
    // carriage return then lets the text line put A into column 4 of the same row.
    const Bytes middleRow = "\033K\x1E\0"_bytes + Bytes(12, '\0') + "\x10\x10\x10\xFF\0\0"_bytes +
                            Bytes(6, '\0') + "\0\0\0\xFF\x10\x10\r   A \r\n"_bytes;
    EXPECT_THAT(Raw(lodvin->Printed()), StartsWith(Raw(setup + "\033A\x08\033!\0\033K"_bytes)));
    EXPECT_THAT(Raw(lodvin->Printed()), HasSubstr(Raw(middleRow)));
    // The same setup bytes that open the printout must close it.
    EXPECT_THAT(Raw(lodvin->Printed()), EndsWith(Raw("\r     \r\n"_bytes + setup)));
}

TEST_F(FileMenu, AsksAgainAtEachPrintoutWhileThePrinterIsNotReady) {
    // The printer's path lies in a directory that does not exist, so opening it fails at both
    // attempts.
    lodvin.emplace("Lodvin", Launch{{"loop"}, dir.Root(), {{"V2K_PRINTER", dir / "no/printer"}}});
    lodvin->Press({Enter, F10});
    for (int attempt = 0; attempt < 2; ++attempt) {
        Command("Файл", "Печать");
        EXPECT_THAT(Screen(), Shows("Принтер не готов"));
        lodvin->Press(Esc);
    }
}

}  // namespace
}  // namespace v2k::analyser
