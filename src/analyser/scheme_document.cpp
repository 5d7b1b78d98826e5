#include "analyser/scheme_document.h"

#include <algorithm>

#include "analyser/scheme/scheme_drawing_file.h"
#include "analyser/stored_names.h"

namespace v2k::analyser {
namespace {

/// Reads a byte more than a sound file has, for the decoder to refuse.
template <typename Contents>
Result<Contents> ReadDecoded(const Path& file, std::size_t largest,
                             std::optional<Contents> (*decode)(BytesView)) {
    const Result<Bytes> bytes = ReadFile(file, largest + 1);
    if (!bytes) return bytes.Error();
    auto contents = decode(*bytes);
    if (!contents) return DamagedFile();
    return std::move(*contents);
}

void TakeTable(SchemeDocument& scheme, const SchemeTable& table) {
    scheme.types = table.functions;
    scheme.outputs.clear();
    for (const auto& [letter, name] : table.outputs) scheme.outputs.push_back({letter, name});
}

SchemeTable TableOf(const SchemeDocument& scheme) {
    SchemeTable table = {.functions = scheme.types};
    for (const OutputRecord& output : scheme.outputs) {
        table.outputs.push_back({output.letter, output.resultName});
    }
    return table;
}

}  // namespace

void ClearScheme(SchemeDocument& scheme) {
    scheme = {.types = std::move(scheme.types),
              .outputs = std::move(scheme.outputs),
              .file = std::move(scheme.file),
              .home = std::move(scheme.home)};
}

void UpdateTypesTable(SchemeDocument& scheme) {
    Text needed;
    for (const Branch& branch : scheme.compiled.elements) {
        if (branch.NeedsFunction()) needed += branch.letter;
    }
    // After an error the list lacks letters that are still drawn, and their links must stay.
    if (scheme.compiled.error == CompileError::None) {
        std::erase_if(scheme.types,
                      [&](const LetterFile& row) { return needed.find(row.letter) == Text::npos; });
    }
    for (const char letter : needed) {
        if (std::ranges::count(scheme.types, letter, &LetterFile::letter) == 0) {
            scheme.types.insert(scheme.types.begin(), {letter});
        }
    }
}

std::optional<FileFailure> LoadSchemeFiles(SchemeDocument& scheme, const Path& drawingFile) {
    const auto grid = ReadDecoded(drawingFile, kMaxDrawingFileSize, DecodeSchemeDrawing);
    if (!grid) return FileFailure{drawingFile, grid.Error()};
    // Opening the table tells whether there is one; a look before it would ask the same.
    const Path tableFile = TableFileOf(drawingFile);
    const auto table = ReadDecoded(tableFile, kMaxTableFileSize, DecodeSchemeTable);
    if (table) {
        TakeTable(scheme, *table);
    } else if (table.Error() != std::errc::no_such_file_or_directory) {
        return FileFailure{tableFile, table.Error()};
    }
    ClearScheme(scheme);
    scheme.grid = *grid;
    scheme.file = drawingFile;
    scheme.home = drawingFile.parent_path();
    return std::nullopt;
}

std::optional<FileFailure> SaveSchemeFiles(SchemeDocument& scheme, const Path& drawingFile) {
    const Path tableFile = TableFileOf(drawingFile);
    // Names are measured when they are loaded or chosen, so a table always fits its format.
    const Bytes tableBytes = EncodeSchemeTable(TableOf(scheme)).value();
    PreparedFile drawing(drawingFile, EncodeSchemeDrawing(scheme.grid));
    if (drawing.Error()) return FileFailure{drawingFile, drawing.Error()};
    std::vector<PreparedFile*> files = {&drawing};
    // An empty table is written only over an old one, which would pass for this drawing's.
    std::optional<PreparedFile> table;
    if (!tableBytes.empty() || FileExists(tableFile)) {
        table.emplace(tableFile, tableBytes);
        if (table->Error()) return FileFailure{tableFile, table->Error()};
        files.insert(files.begin(), &*table);
    }
    if (const auto error = CommitTogether(files)) {
        return FileFailure{drawing.Error() ? drawingFile : tableFile, error};
    }
    scheme.file = drawingFile;
    scheme.unsaved = false;
    return std::nullopt;
}

Path TableFileOf(Path drawingFile) { return drawingFile.replace_extension(".ott"); }

Path TextFileOf(Path drawingFile) { return drawingFile.replace_extension(".txt"); }

bool CanNameDrawing(const Path& file) {
    return !MatchesMask(file.filename(), TableFileOf("*")) &&
           !MatchesMask(file.filename(), TextFileOf("*"));
}

}  // namespace v2k::analyser
