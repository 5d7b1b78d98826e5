// The menu "Таблица" and the dialog that links a letter to its file.
#include "analyser/sample_scheme.h"

namespace v2k::analyser {
namespace {

class Links : public AnalyserTest {
protected:
    void OpenLinkOfA() {
        Start();
        lodvin->Press(F10);
        Command("Таблица", "Типов");
        lodvin->Press(Enter);
    }
};

TEST_F(Links, MainTableListsTheBranches) {
    Start();
    lodvin->Press(F10);
    Command("Таблица", "Расчета");
    EXPECT_EQ(Screen().Picture({63, 2, 16, 6}),
              "ФУН│ВХОД │ВЫХОД\n"
              " Y │ У 1 │   0\n"
              "   │ У 1 │ - 1\n"
              " A │ С 1 │ У 1\n"
              " U │ У 0 │ С 1\n"
              "   │     │\n");
}

TEST_F(Links, ANewLetterGetsANewFileAndTheSchemeIsThenUnsaved) {
    dir.Put("loop.ott", ""_bytes);
    OpenLinkOfA();
    // Two Esc presses lead out of the letter's link to the choice of a file, where a name that
    // does not exist yet can be typed.
    lodvin->Press({Esc, Esc});
    EXPECT_THAT(Screen(), Shows("Выбор  файла"));

    lodvin->Type("lag.prf\n");
    lodvin->Press({Up, Enter});
    // The fields go from b(0) up to a(1), where Enter ends the edit.
    lodvin->Type("1\n3\n\n\n\n");
    // The first 1 is the order and 3 goes to b(0); the blanks leave the denominator at zero, so
    // the function is refused and no file appears.
    EXPECT_THAT(Screen(), Shows("Знаменатель равен нулю"));
    EXPECT_FALSE(dir.Has("lag.prf"));
    // The first Enter closes the message. The fields alternate, b(0), a(0), b(1), a(1): a blank
    // keeps the 3 typed before, then 1 and 0.5 fill the denominator.
    lodvin->Type("\n\n1\n\n0.5\n");
    EXPECT_EQ(dir.Get("lag.prf"), FunctionBytes({3}, {1, 0.5}));

    lodvin->Press({Enter, Esc});
    Command("Выход");
    lodvin->Press({Enter, Enter});
    EXPECT_THAT(DecodeSchemeTable(dir.Get("loop.ott")).value().functions,
                ElementsAre(LetterFile{'A', ""_cp}, LetterFile{'U', "lag.prf"_cp}));
}

TEST_F(Links, EscKeepsTheLinkEvenAfterACopy) {
    OpenLinkOfA();
    lodvin->Click("Переименовать");
    // With its ending this name has 76 characters, and it is refused.
    lodvin->Type(std::string(72, 'n') + ".prf\n");
    EXPECT_THAT(Screen(), Shows("Такое имя нельзя"));
    lodvin->Type("\ncopy.prf\n");
    EXPECT_EQ(dir.Get("copy.prf"), dir.Get("a.prf"));
    // No question comes between the command and the exit: a copy that is not linked leaves the
    // scheme without unsaved changes.
    lodvin->Press({Esc, Esc});
    Command("Выход");
    EXPECT_EQ(lodvin->ExitCode(), 0);
}

TEST_F(Links, AFailedReadDestroysNoFile) {
    dir.Put("a.prf", "notes"_bytes);
    OpenLinkOfA();
    EXPECT_THAT(Screen(), Shows("Не удалось прочитать файл"));
    lodvin->Press(Enter);
    lodvin->Click("Переименовать");
    EXPECT_THAT(Screen(), Shows("файл не записан"));
    lodvin->Press({Enter, Up, Enter});
    lodvin->Type("\n1\n1\n");
    EXPECT_THAT(Screen(), Shows("Заменить его?"));
    // Enter takes the answer that does not overwrite, so the unreadable file must keep its bytes.
    lodvin->Press(Enter);
    EXPECT_EQ(dir.Get("a.prf"), "notes"_bytes);
}

TEST_F(Links, ReportsAFullDiskAndKeepsWhatWasTyped) {
    OpenLinkOfA();
    lodvin->LimitFileSize(2);
    lodvin->Press({Up, Enter});
    lodvin->Type("\n777\n\n\n\n");
    EXPECT_THAT(Screen(), Shows("нет места на диске"));
    lodvin->Press(Enter);
    EXPECT_THAT(Screen(), Shows("777"));
    // The failed write must leave the earlier contents whole, not a truncated file.
    EXPECT_EQ(dir.Get("a.prf"), LoopFiles()["a.prf"]);
}

}  // namespace
}  // namespace v2k::analyser
