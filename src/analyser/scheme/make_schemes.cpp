// A build tool: `make_schemes SOURCES TARGET DRAWING...` turns each picture in data/schemes, with
// the table of letters there, into a .ctc and .ott pair for each of the two unit systems.

#include <algorithm>
#include <iostream>
#include <stdexcept>

#include "analyser/scheme/picture_parser.h"
#include "analyser/scheme/scheme_compiler.h"
#include "analyser/scheme/scheme_drawing_file.h"
#include "analyser/scheme/scheme_picture.h"
#include "analyser/scheme/scheme_table_file.h"
#include "platform/files.h"

namespace v2k::analyser {
namespace {

constexpr std::size_t kMaxSourceSize = 65536;
// In place of a file name, this marks a letter that is to be drawn as a plain line.
constexpr TextView kPlainLine = "-"_cp;

// One row of letters.txt. The last two are file names without ".prf", one for each unit system, or
// kPlainLine.
struct Letter {
    char letter = ' ';
    Text drawings;
    Text absolute;
    Text normalised;
};

// The member pointer picks the column of Letter that a unit system reads, so one loop serves both.
struct Units {
    const char* prefix;
    Text Letter::*name;
};
constexpr std::array<Units, 2> kUnits = {{
    {"v2k-", &Letter::absolute},
    {"n2k-", &Letter::normalised},
}};

// Unwraps a value or throws the complaint, which main prints before it ends with status 1.
template <typename Maybe>
auto Required(Maybe value, const std::string& complaint) {
    if (!value) throw std::runtime_error(complaint);
    return std::move(*value);
}

std::vector<Text> ReadLines(const Path& path) {
    const Bytes utf8 = Required(ReadFile(path, kMaxSourceSize), "cannot read " + path.string());
    return SplitLines(FromUtf8(Utf8Of(utf8)));
}

void Write(const Path& path, BytesView bytes) {
    if (WriteFile(path, bytes, Durability::Scratch)) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

/// Takes the next word, which blanks delimit, from the front of a line.
Text NextWord(TextView& line) {
    // From " ab cd" this takes "ab" and leaves " cd". With no blank left, find gives npos and the
    // word is the rest of the line; a line that is used up gives an empty word.
    line = TrimLeft(line);
    const TextView word = line.substr(0, line.find(' '));
    line.remove_prefix(word.size());
    return Text(word);
}

std::vector<LetterFile> ReadLetters(const Path& table, TextView drawing, const Units& units) {
    std::vector<LetterFile> letters;
    for (const Text& line : ReadLines(table)) {
        if (line.empty() || line.front() == '#') continue;
        TextView rest = line;
        // The order of these calls is the order of the columns. Blanks part them, so no column can
        // have a blank inside it.
        Letter row = {.letter = NextWord(rest).front()};
        row.drawings = NextWord(rest);
        row.absolute = NextWord(rest);
        row.normalised = NextWord(rest);
        if (row.drawings.find(drawing) != Text::npos)
            letters.push_back({row.letter, row.*units.name});
    }
    return letters;
}

SchemeGrid Parsed(const std::vector<Text>& picture) {
    return Required(ParseSchemePicture(picture), "the editor could not have drawn this picture");
}

SchemeGrid WithLinesInPlaceOf(SchemeGrid grid, char letter) {
    constexpr Rect kArea = SchemeGrid::kDrawable;
    for (Point at = kArea.TopLeft(); at.x <= kArea.Right(); ++at.x) {
        for (at.y = kArea.y; at.y <= kArea.Bottom(); ++at.y) {
            // Cells hold line masks and junction codes too, so IsElement has to confirm that the
            // value is a letter.
            if (grid.IsElement(at) && grid.At(at) == static_cast<GridCell>(letter)) {
                grid.Set(at, kLineHorizontal);
            }
        }
    }
    grid.RestoreLines();
    // Reading it afresh frees the columns that no element needs now.
    return Parsed(SchemePicture(grid));
}

/// A table is reversed by loading, so it is written in reverse.
SchemeTable TableOf(const SchemeGrid& grid, const std::vector<LetterFile>& letters) {
    // Compiled only to learn which letters the scheme really has and which of them are outputs.
    const CompiledScheme scheme = CompileScheme(grid);
    if (scheme.error != CompileError::None) throw std::runtime_error("the scheme does not compile");
    SchemeTable table;
    for (const auto& [letter, name] : letters) {
        const auto branch = std::ranges::find(scheme.elements, letter, &Branch::letter);
        // A letter that became a plain line is gone from the grid by now, so its "-" never turns
        // into a "-.prf" entry.
        if (branch == scheme.elements.end()) continue;
        auto& list = branch->IsOutput() ? table.outputs : table.functions;
        // Inserting at the front does the reversing: rows A, B, C end up as C, B, A.
        list.insert(list.begin(), {letter, name + ".prf"_cp});
    }
    return table;
}

/// The drawing is named as the host names files, in UTF-8.
void MakeScheme(const Path& sources, const Path& target, const std::string& drawing,
                const Units& units) {
    // The table is searched for the name as converted text, while the paths below use the host's
    // spelling.
    const std::vector<LetterFile> letters =
        ReadLetters(sources / "letters.txt", FromUtf8(drawing), units);
    SchemeGrid grid = Parsed(ReadLines(sources / (drawing + ".txt")));
    for (const auto& [letter, name] : letters) {
        // Each replacement starts from the grid that the one before it left, and all of them come
        // before TableOf compiles the result.
        if (name == kPlainLine) grid = WithLinesInPlaceOf(grid, letter);
    }
    // Encoded before anything is written, so a name that is too long leaves neither file of the
    // pair behind.
    const Bytes table = Required(EncodeSchemeTable(TableOf(grid, letters)), "a name is too long");
    Write(target / (units.prefix + drawing + ".ctc"), EncodeSchemeDrawing(grid));
    Write(target / (units.prefix + drawing + ".ott"), table);
}

}  // namespace
}  // namespace v2k::analyser

int main(int argc, char** argv) {
    // The first two arguments are directories and the drawings start at the third. The first
    // failure ends the run, and pairs written before it stay in the target.
    for (int i = 3; i < argc; ++i) {
        try {
            for (const auto& units : v2k::analyser::kUnits) {
                v2k::analyser::MakeScheme(argv[1], argv[2], argv[i], units);
            }
        } catch (const std::runtime_error& error) {
            std::cerr << "make_schemes: " << argv[i] << ": " << error.what() << '\n';
            return 1;
        }
    }
    return 0;
}
