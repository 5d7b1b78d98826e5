// The scheme that the user works on: its drawing, its links to files, its outputs, and the pair of
// files that keeps them.
#pragma once

#include "analyser/output_record.h"
#include "analyser/scheme/scheme_compiler.h"
#include "analyser/scheme/scheme_table_file.h"
#include "platform/files.h"

namespace v2k::analyser {

struct SchemeDocument {
    SchemeGrid grid;
    Point cursor = {10, 4};
    /// The drawing as it was when the editor was last left.
    CompiledScheme compiled;
    /// The types table and the outputs, both newest first.
    std::vector<LetterFile> types;
    std::vector<OutputRecord> outputs;

    /// The drawing's file; a pattern until the scheme has one.
    Path file = "*.ctc";
    /// Where the scheme was loaded from, and where its relative file names lead.
    Path home = CurrentDirectory();
    bool recalculationNeeded = true;
    bool unsaved = false;
};

/// Empties the drawing. The links stay, for a new drawing that uses the same letters.
void ClearScheme(SchemeDocument& scheme);

/// Gives a row to each letter that needs a function, and takes it from those no longer drawn.
void UpdateTypesTable(SchemeDocument& scheme);

struct FileFailure {
    Path file;
    std::error_code error;
};

/// A drawing without a table keeps the links in memory. A failure changes nothing.
std::optional<FileFailure> LoadSchemeFiles(SchemeDocument& scheme, const Path& drawingFile);

/// The drawing and the table are replaced together, or else both stay.
std::optional<FileFailure> SaveSchemeFiles(SchemeDocument& scheme, const Path& drawingFile);

Path TableFileOf(Path drawingFile);
Path TextFileOf(Path drawingFile);

/// False when the drawing's own table or text would overwrite it.
bool CanNameDrawing(const Path& file);

}  // namespace v2k::analyser
