#include "analyser/scheme/scheme_drawing_file.h"

namespace v2k::analyser {
namespace {

constexpr Rect kArea = SchemeGrid::kDrawable;

// A run code is the first code of its kind plus the length of the run, less one. A run of elements
// is a line column and then, for each of them, frame, letter, frame and line.
constexpr int kElementRun = 0;
constexpr int kEmptyRun = 20;
constexpr int kLineRun = 100;
constexpr int kFirstUnusedCode = 181;
constexpr int kElementColumns = 4;

// The byte that leads a column is its first row plus this times its number of rows.
constexpr int kRowCountUnit = 16;

bool IsStored(ColumnKind kind) { return kind == ColumnKind::Letter || kind == ColumnKind::Line; }

bool HasLooseEnd(const SchemeGrid& grid, int column) {
    for (Point at = {column, kArea.y}; at.y <= kArea.Bottom(); ++at.y) {
        if (grid.At(at) == kLineLeft || grid.At(at) == kLineRight) return true;
    }
    return false;
}

bool SameCells(const SchemeGrid& a, const SchemeGrid& b, int column) {
    for (Point at = {column, kArea.y}; at.y <= kArea.Bottom(); ++at.y) {
        if (a.At(at) != b.At(at)) return false;
    }
    return true;
}

/// An empty column that a reader would get wrong. One with a loose end is preferred: once that is
/// stored, the line up to it follows.
std::optional<int> LostColumn(const SchemeGrid& grid) {
    SchemeGrid read = grid;
    read.RestoreLines();
    std::optional<int> lost;
    for (int column = kArea.x; column <= kArea.Right(); ++column) {
        if (grid.Kind(column) != ColumnKind::Empty || SameCells(grid, read, column)) continue;
        if (HasLooseEnd(grid, column)) return column;
        lost = column;
    }
    return lost;
}

/// The last column of the area is always a line column, and no run of lines counts it.
Bytes RunCodes(const SchemeGrid& grid) {
    const auto startsElement = [&](int column) {
        return grid.Kind(column + 1) == ColumnKind::Frame;
    };
    Bytes codes;
    for (int column = kArea.x; column < kArea.Right();) {
        int length = 0;
        if (startsElement(column)) {
            for (; startsElement(column); column += kElementColumns) ++length;
            ++column;
            AppendByte(codes, kElementRun + length - 1);
            continue;
        }
        const ColumnKind kind = grid.Kind(column);
        while (column < kArea.Right() && grid.Kind(column) == kind && !startsElement(column)) {
            ++column;
            ++length;
        }
        AppendByte(codes, (kind == ColumnKind::Empty ? kEmptyRun : kLineRun) + length - 1);
    }
    return codes;
}

void AppendColumn(Bytes& bytes, const SchemeGrid& grid, int column) {
    int first = kArea.y;
    int last = kArea.Bottom();
    while (first <= last && grid.At({column, first}) == 0) ++first;
    while (first <= last && grid.At({column, last}) == 0) --last;
    AppendByte(bytes, first <= last ? first + kRowCountUnit * (last - first + 1) : 0);
    for (int row = first; row <= last; ++row) AppendByte(bytes, grid.At({column, row}));
}

/// Returns the column after the run.
int ApplyRunCode(SchemeGrid& grid, int column, int code) {
    if (code >= kFirstUnusedCode) return column;
    if (code < kEmptyRun) {
        for (int i = kElementRun; i <= code; ++i, column += kElementColumns) {
            grid.MakeLetterColumn(column + 2);
        }
        return column + 1;
    }
    const bool empty = code < kLineRun;
    for (int i = empty ? kEmptyRun : kLineRun; i <= code; ++i) {
        grid.SetKind(column++, empty ? ColumnKind::Empty : ColumnKind::Line);
    }
    return column;
}

bool ReadKinds(ByteReader& reader, SchemeGrid& grid) {
    int column = kArea.x;
    for (int codes = reader.ReadByte(); codes > 0; --codes) {
        column = ApplyRunCode(grid, column, reader.ReadByte());
    }
    return column <= kArea.Right() + 1 && grid.Kind(kArea.x) == ColumnKind::Line &&
           grid.Kind(kArea.Right()) == ColumnKind::Line;
}

bool ReadColumn(ByteReader& reader, SchemeGrid& grid, int column) {
    const int span = reader.ReadByte();
    Point at = {column, span % kRowCountUnit};
    for (int rows = span / kRowCountUnit; rows > 0; --rows, ++at.y) {
        if (!kArea.Contains(at)) return false;
        grid.Set(at, reader.ReadByte());
        if (grid.IsJunction(at) && grid.At(at) >= kFirstJunction + kJunctionPalette.size()) {
            return false;
        }
    }
    return true;
}

}  // namespace

Bytes EncodeSchemeDrawing(const SchemeGrid& grid) {
    SchemeGrid stored = grid;
    while (const auto column = LostColumn(stored)) stored.SetKind(*column, ColumnKind::Line);

    const Bytes codes = RunCodes(stored);
    Bytes bytes;
    AppendByte(bytes, static_cast<int>(codes.size()));
    bytes += codes;
    for (int column = kArea.x; column <= kArea.Right(); ++column) {
        if (IsStored(stored.Kind(column))) AppendColumn(bytes, stored, column);
    }
    return bytes;
}

std::optional<SchemeGrid> DecodeSchemeDrawing(BytesView bytes) {
    ByteReader reader(bytes);
    SchemeGrid grid;
    if (!ReadKinds(reader, grid)) return std::nullopt;
    for (int column = kArea.x; column <= kArea.Right(); ++column) {
        if (IsStored(grid.Kind(column)) && !ReadColumn(reader, grid, column)) return std::nullopt;
    }
    if (reader.Overran()) return std::nullopt;
    grid.RestoreLines();
    return grid;
}

}  // namespace v2k::analyser
