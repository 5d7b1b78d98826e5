/*
 * Finds the script of a show and turns its lines into slides, reading the data files that share
 * the script's name. ReadSlide sends a line through a range check to the picture or the text
 * reader, and both fetch fixed-size records through ReadRecord. The inner functions return a bare
 * cause, which ReadScript and ReadSlide wrap with the place and a closing sentence. Nothing is
 * kept between calls, so each slide is read afresh.
 */
#include "slideshow/slide_files.h"

#include <algorithm>

namespace v2k::slideshow {
namespace {

constexpr std::size_t kLongestScript = 4 << 20;

struct DataFile {
    const char* extension;
    std::size_t recordBytes;
    /// What a record is called after "нет".
    const char* record;
};

constexpr DataFile kTextPages = {".sct", kPageBytes, "страницы"};
constexpr DataFile kColorPages = {".clr", kPageBytes, "страницы"};
constexpr DataFile kPictures = {".grf", kStripsPerPicture* kStripBytes, "рисунка"};

std::string NameOf(const Path& path) { return ResolvePath(path).filename(); }

// Takes the script's path by value because replace_extension changes it in place: show.pos becomes
// show.sct for a text page.
Path PathOf(const DataFile& file, Path script) { return script.replace_extension(file.extension); }

Failure Unreadable(const Path& path, std::error_code error) {
    return {"не удалось прочитать файл " + NameOf(path) + " (" + ToUtf8(FileErrorText(error)) +
            ")"};
}

// Records count from 1 and lie end to end, so text page 3 starts at byte (3 - 1) * 2000 = 4000.
// Number 0 must not reach the subtraction, where -1 would turn into a huge unsigned offset; it is
// reported as an absent record, and so is one cut short by the end of the file.
Result<Bytes, Failure> ReadRecord(const Path& script, const DataFile& file, int number) {
    const Path path = PathOf(file, script);
    if (number > 0) {
        const auto record = ReadFile(path, file.recordBytes, (number - 1) * file.recordBytes);
        if (!record) return Unreadable(path, record.Error());
        if (record->size() == file.recordBytes) return *record;
    }
    return Failure{"в файле " + NameOf(path) + " нет " + file.record + ' ' +
                   std::to_string(number)};
}

Result<Slide, Failure> ReadTextSlide(const Path& script, const SlideScriptLine& line) {
    const auto characters = ReadRecord(script, kTextPages, line.page);
    if (!characters) return characters.Error();
    const auto attributes = ReadRecord(script, kColorPages, line.colorPage);
    if (!attributes) return attributes.Error();
    return Slide(TextSlide{*characters, *attributes});
}

bool HasStripSize(BytesView strip) {
    ByteReader words(strip);
    // The words hold width and height less one, 639 and 159 for a full strip. The braces matter:
    // they fix the order of the two reads, which function arguments in parentheses would not.
    return Size{words.ReadWord() + 1, words.ReadWord() + 1} == kStripSize;
}

Result<Slide, Failure> ReadPicture(const Path& script, int number) {
    const auto record = ReadRecord(script, kPictures, number);
    if (!record) return record.Error();
    PictureSlide picture;
    // The record is exactly three strips of 51206 bytes, so the loop ends on a strip's boundary.
    for (ByteReader rest(*record); !rest.AtEnd();) {
        picture.strips.emplace_back(rest.ReadBytes(kStripBytes));
    }
    // The player draws the strips 160 rows apart whatever their headers say, so one wrong size
    // refuses the whole picture.
    if (std::ranges::all_of(picture.strips, HasStripSize)) return Slide(std::move(picture));
    return Failure{"в файле " + NameOf(PathOf(kPictures, script)) + " поврежден рисунок " +
                   std::to_string(number)};
}

Result<Slide, Failure> ReadNamedSlide(const Path& script, const SlideScriptLine& line) {
    // Page 0 passes this check and is refused later by ReadRecord.
    if (!line.FieldsInRange()) {
        return Failure{"числа должны быть от 0 до " + std::to_string(kLargestField)};
    }
    return line.IsPicture() ? ReadPicture(script, line.page) : ReadTextSlide(script, line);
}

Failure Worded(const std::string& place, const Failure& cause) {
    return {place + ": " + cause.message + ". Исправьте файлы показа."};
}

}  // namespace

std::optional<Path> FindScript(const Path& directory) {
    for (const DirEntry& entry : ReadDirectory(directory, "*.pos")) {
        if (!entry.isDirectory) return directory / entry.name;
    }
    return std::nullopt;
}

Result<SlideScript, Failure> ReadScript(const Path& script) {
    // Asks for one byte over the limit, to tell a script of exactly 4 MiB from a longer one.
    const auto text = ReadFile(script, kLongestScript + 1);
    if (!text) return Worded("Сценарий", Unreadable(script, text.Error()));
    if (text->size() > kLongestScript) return Worded(NameOf(script), {"сценарий слишком велик"});
    SlideScript lines = ParseScript(TextOf(*text));
    // PlayScript relies on this: without a frame it would read the script over and over and never
    // look at the keys.
    if (lines.empty()) return Worded(NameOf(script), {"в сценарии нет кадров"});
    return lines;
}

Result<Slide, Failure> ReadSlide(const Path& script, const SlideScriptLine& line) {
    auto slide = ReadNamedSlide(script, line);
    if (slide) return slide;
    return Worded(NameOf(script) + ", строка " + std::to_string(line.number), slide.Error());
}

}  // namespace v2k::slideshow
