/*
 * Exercises a scheme document through loading, editing, calculation and saving, with the sample
 * loop's files in a temporary directory. The grid, its compiled form and the tables of types and
 * outputs are separate parts of the document, so a test that edits the grid compiles it again
 * before updating or calculating. Two further tests cover the names under which files are stored
 * and the numbering of result curves.
 */
#include "analyser/calculation.h"
#include "analyser/sample_scheme.h"
#include "analyser/stored_names.h"

namespace v2k::analyser {
namespace {

using namespace std::string_literals;
using testing::HasSubstr;

class Document : public LoopTest {
protected:
    Document() {
        // Loading, saving and calculating return a problem or nothing, so false means success.
        EXPECT_FALSE(LoadSchemeFiles(scheme, dir / "loop.ctc"));
        Compile();
    }

    void Compile() { scheme.compiled = CompileScheme(scheme.grid); }
    // Compiles first so that the latest edits count, then returns the message of the problem. If
    // the calculation succeeds, value() throws and the test fails.
    std::string Failure() {
        Compile();
        return ToUtf8(Calculate(scheme).value().message);
    }

    SchemeDocument scheme;
};

TEST_F(Document, SavesBothFilesWithTheTablesReversed) {
    EXPECT_FALSE(SaveSchemeFiles(scheme, dir / "copy.ctc"));
    EXPECT_EQ(dir.Get("copy.ctc"), dir.Get("loop.ctc"));
    // The sample table lists U before A. Loading reverses them and saving keeps the loaded order.
    EXPECT_EQ(dir.Get("copy.ott"), "A\0\5a.prfU\0\5u.prfY\1\5y.prf"_bytes);
}

TEST_F(Document, WritesAnEmptyTableOnlyOverAnOldOne) {
    SchemeDocument blank;
    EXPECT_FALSE(SaveSchemeFiles(blank, dir / "new.ctc"));
    EXPECT_FALSE(dir.Has("new.ott"));
    // An old table left beside a blank drawing would bring its links back at the next loading, so
    // it is emptied.
    EXPECT_FALSE(SaveSchemeFiles(blank, dir / "loop.ctc"));
    EXPECT_EQ(dir.Get("loop.ott"), ""_bytes);
}

TEST_F(Document, KeepsTheOldDrawingWhenTheTableCannotBeWritten) {
    // A read-only table makes the second file of the pair fail. The drawing must then keep its old
    // bytes and the document stay unsaved, so that the two files still match.
    std::filesystem::permissions(dir / "loop.ott", std::filesystem::perms::owner_read);
    ClearScheme(scheme);
    scheme.unsaved = true;
    EXPECT_EQ(SaveSchemeFiles(scheme, dir / "loop.ctc").value().file, dir / "loop.ott");
    EXPECT_EQ(dir.Get("loop.ctc"), EncodeSchemeDrawing(LoopGrid()));
    EXPECT_TRUE(scheme.unsaved);
}

TEST_F(Document, LoadsAllOrNothingButNeedsNoTable) {
    dir.Put("other/blank.ctc", EncodeSchemeDrawing({}));
    dir.Put("other/cut.ctc", EncodeSchemeDrawing({}));
    dir.Put("other/cut.ott", "A\0\5a"_bytes);
    dir.Put("other/short.ctc", "\2d"_bytes);
    // A cut table, a cut drawing and a missing drawing each fail, and none may leave the document
    // half replaced.
    for (const char* name : {"other/cut.ctc", "other/short.ctc", "other/missing.ctc"}) {
        EXPECT_TRUE(LoadSchemeFiles(scheme, dir / name)) << name;
        EXPECT_EQ(scheme.grid, LoopGrid());
        EXPECT_EQ(scheme.file, dir / "loop.ctc");
        EXPECT_EQ(scheme.home, dir.Root());
    }
    EXPECT_FALSE(LoadSchemeFiles(scheme, dir / "other/blank.ctc"));
    EXPECT_EQ(scheme.grid, SchemeGrid());
    // With no table beside the new drawing, the two links loaded before stay.
    EXPECT_EQ(scheme.types.size(), 2);
    EXPECT_EQ(scheme.home, dir / "other");
}

TEST_F(Document, DropsLinksOnlyOfLettersThatAreNoLongerDrawn) {
    // Without A the lines around it end loose, so compilation fails and the table must be left
    // alone.
    DeleteAt(scheme.grid, {14, 4});
    Compile();
    UpdateTypesTable(scheme);
    EXPECT_EQ(scheme.types.size(), 2) << "a broken drawing tells nothing about its letters";

    PlaceElement(scheme.grid, {14, 4}, ElementKind::Plain, 'B');
    Compile();
    UpdateTypesTable(scheme);
    EXPECT_THAT(scheme.types, ElementsAre(LetterFile{'B', ""_cp}, LetterFile{'U', "u.prf"_cp}));
}

TEST_F(Document, KeepsOneRecordForEachDrawnOutput) {
    // Z is not drawn and goes, the second Y is a duplicate and goes, and X, drawn but not listed,
    // gets a new record.
    scheme.outputs = {{'Z', "z.prf"_cp}, {'Y', "y.prf"_cp}, {'Y', "twin.prf"_cp}};
    PlaceElement(scheme.grid, {18, 5}, ElementKind::Output, 'X');
    Compile();
    ASSERT_FALSE(Calculate(scheme));
    ASSERT_EQ(scheme.outputs.size(), 2);
    EXPECT_EQ(scheme.outputs[0].letter, 'X');
    EXPECT_TRUE(scheme.outputs[0].wantsStepTable);
    EXPECT_EQ(scheme.outputs[1].resultName, "y.prf"_cp);
    EXPECT_FALSE(scheme.outputs[1].wantsStepTable);
    // 2 / s in a unit negative feedback loop gives 2 / (s + 2).
    EXPECT_EQ(scheme.outputs[1].result.function, TransferFunction::Of({2}, {2, 1}));
}

TEST_F(Document, SaysWhyThereIsNoResult) {
    PlaceElement(scheme.grid, {18, 5}, ElementKind::Output, 'Y');
    EXPECT_THAT(Failure(), HasSubstr("одной буквой"));

    // Each case starts from a fresh loop, or the fault of the previous one would be reported
    // again.
    scheme.grid = LoopGrid();
    ExtendLine(scheme.grid, {16, 5}, kLineDown);
    EXPECT_THAT(Failure(), HasSubstr("Ошибка 3"));

    scheme.grid = LoopGrid();
    DeleteAt(scheme.grid, {18, 4});
    EXPECT_THAT(Failure(), HasSubstr("нет выхода"));

    // Runs one past the limit. Eight pairs fill the rows of one block, and the ninth starts again
    // at row 1, 20 columns to the right.
    for (int i = 0; i <= kMostOutputs; ++i) {
        const Point at = {30 + i / 8 * 20, 1 + i % 8};
        PlaceElement(scheme.grid, at, ElementKind::Input, 'U');
        PlaceElement(scheme.grid, at + Point{4, 0}, ElementKind::Output, 'a' + i);
    }
    EXPECT_THAT(Failure(), HasSubstr("больше 10"));

    scheme.grid = LoopGrid();
    // With A = -1 the denominator 1 + A is zero. The file is changed on disk only, so the
    // calculation must read it anew.
    dir.Put("a.prf", FunctionBytes({-1}, {1}));
    EXPECT_EQ(Failure(), " Cхема не решается заложенными методами ");
    dir.Put("a.prf", ""_bytes);
    EXPECT_EQ(Failure(), " Неполное заполнение таблицы типов ");
    EXPECT_TRUE(scheme.recalculationNeeded);
    EXPECT_EQ(scheme.outputs.at(0).resultName, "y.prf"_cp);
}

TEST(StoredNames, LeadBackToTheChosenFile) {
    const TempDir dir;
    const Path home = dir / "home";
    dir.Put("work/twin.prf", ""_bytes);
    const Path before = CurrentDirectory();
    // The current directory belongs to the whole process, so it is put back at the end.
    std::filesystem::current_path(dir / "work");
    EXPECT_EQ(StoredName(home / "k.prf", home, 75), "k.prf"_cp);
    // home/twin.prf needs more than its bare name, which would lead to the file of that name in
    // the current directory.
    for (const Path& file : {home / "k.prf", home / "twin.prf", dir / "work/new.prf"}) {
        EXPECT_EQ(LocateFile(StoredName(file, home, 4096).value(), home), file);
    }
    EXPECT_EQ(LocateFile("TWIN.PRF"_cp, home), dir / "work/twin.prf");
    // "long.prf" has 8 characters, one over this limit. The next name is short enough and is
    // refused for its letter.
    EXPECT_FALSE(StoredName(home / "long.prf", home, 7));
    EXPECT_FALSE(StoredName(home / "ü.prf", home, 75));
    std::filesystem::current_path(before);
}

TEST(Curves, AreNumberedAndPairedSoThatAmplitudeStaysWithPhase) {
    std::vector<OutputRecord> outputs = {{'X'}, {'Y'}};
    for (OutputRecord& output : outputs) {
        output.result = {TransferFunction::Of({1}, {1, 1}), {5.5, 30}};
        ComputeStepCurve(output, *PrepareStepResponse(output.result.function));
        ComputeFrequencyCurves(output);
    }
    const CurveTable curves = NumberCurves(outputs);
    const OutputResult& x = outputs[0].result;
    const OutputResult& y = outputs[1].result;
    // All step curves come first, then amplitude and phase for each output in turn. The table
    // points into `outputs`, which must not be resized while it is in use.
    EXPECT_THAT(curves,
                ElementsAre(&x.step, &y.step, &x.amplitude, &x.phase, &y.amplitude, &y.phase));
    EXPECT_THAT(CurveSequence(curves, {1, 6}),
                ElementsAre(CurvePair{1, 2}, CurvePair{3, 4}, CurvePair{5, 6}));
    // A zero as the second number asks for a single curve, so the amplitude appears without its
    // phase.
    EXPECT_THAT(CurveSequence(curves, {3, 0}), ElementsAre(CurvePair{3, 0}));
}

}  // namespace
}  // namespace v2k::analyser
