/*
 * Runs the file dialog as a loop around a browser that knows the listing and a window that shows
 * it. A pass copies the browser's name text into the bound string, refills the list and runs the
 * form. What the user settles on goes back to the browser, which either yields a path that ends
 * the loop or moves to another listing for the next pass. The window holds references to `browser`
 * and `name`, so both are declared before it and outlive it.
 */
#include "toolkit/file_chooser.h"

#include "toolkit/file_browser.h"
#include "toolkit/list_window.h"

namespace v2k {
namespace {

constexpr int kNameField = kFieldNumberBase + 1;
constexpr ListGrid kGrid = {.columns = 3, .rows = 10, .textWidth = 12, .stride = 13};
constexpr Point kInfoLine = {2, 15};
// 12 for the name, a blank, 8 for the size, 11 for the date and up to 8 for a time such as
// 23:59:59 make 40.
constexpr int kInfoWidth = 40;

Text Joined(int first, int second, int third, char separator) {
    return IntegerText(first) + separator + IntegerText(second) + separator + IntegerText(third);
}

/// A size in seven characters leaves a blank before the date, however large the file. The name
/// alone of a file that has gone since it was listed.
Text FileInfoLine(const DirEntry& entry, const std::optional<FileFacts>& facts) {
    Text name = FitToWidth(TextFromPath(entry.name), kGrid.textWidth);
    if (!facts) return name;
    std::tm time = {};
    localtime_r(&facts->modified, &time);
    // tm_mon counts from 0 and tm_year from 1900, so 0 and 99 are written as 1 and 1999.
    return name + ' ' + PadRight(FormatReal(facts->size, 7), 8) +
           PadRight(Joined(time.tm_mday, time.tm_mon + 1, time.tm_year + 1900, '.'), 11) +
           Joined(time.tm_hour, time.tm_min, time.tm_sec, ':');
}

}  // namespace

std::optional<Path> ChooseFile(ScreenContext& screen, const Path& proposal) {
    FileBrowser browser(proposal);
    Text name;
    ListWindow window(screen, {.width = 42, .height = 15}, "Выбор  файла"_cp);
    window.AddStringFields({&name}, {.column = 6, .width = 31}, kLongestPath);
    window.WriteFormText("\r\n  "_cp + StringField(" Имя "_cp) + "\n\n\r  "_cp);
    window.SetupListWindow(
        kGrid, [&](std::optional<int> entry) { return browser.CellText(entry, kGrid.textWidth); },
        [&](std::optional<int> entry) {
            const Text line =
                entry ? FileInfoLine(browser.Entries()[*entry], FactsOf(browser.EntryPath(*entry)))
                      : Text();
            WriteAt(screen, window.ToScreen(kInfoLine), FitToWidth(line, kInfoWidth));
        });
    // `item` lives across passes, so after a change of listing the form reopens on the item that
    // ended the last run.
    for (int item = kNameField;;) {
        name = browser.NameText();
        window.FillListWindow(static_cast<int>(browser.Entries().size()));
        item = window.RunForm(item);
        const auto entry = window.CurrentRecord();
        // A list cell without an entry ends the dialog with no file, as cancelling does.
        if (item == kCancelled || (item == kListCellNumber && !entry)) return std::nullopt;
        if (auto file = entry ? browser.AcceptEntry(*entry) : browser.AcceptName(name)) return file;
    }
}

}  // namespace v2k
