// A small scheme for the analyser's tests, and the program started on it.
#pragma once

#include "analyser/grid_editing.h"
#include "analyser/scheme/scheme_drawing_file.h"
#include "analyser/scheme/scheme_table_file.h"
#include "numeric/transfer_function_file.h"
#include "support/running.h"

namespace v2k::analyser {

using namespace test;
using testing::ElementsAre;
using testing::Not;

inline Bytes FunctionBytes(const Polynomial& numerator, const Polynomial& denominator) {
    return EncodeTransferFunction(TransferFunction::Of(numerator, denominator));
}

/// U feeds the block A in a unit negative feedback loop; Y is the loop's output.
inline SchemeGrid LoopGrid() {
    SchemeGrid grid;
    PlaceElement(grid, {10, 4}, ElementKind::Input, 'U');
    PlaceElement(grid, {14, 4}, ElementKind::Plain, 'A');
    PlaceElement(grid, {18, 4}, ElementKind::Output, 'Y');
    PlaceJunction(grid, {12, 4}, 3);
    ExtendLine(grid, ExtendLine(grid, {16, 4}, kLineDown), kLineLeft);
    return grid;
}

/// With U = 1 and A = 2 / s, the output is 2 / (s + 2).
inline std::map<Path, Bytes> LoopFiles() {
    const SchemeTable table = {{{'U', "u.prf"_cp}, {'A', "a.prf"_cp}}, {{'Y', "y.prf"_cp}}};
    return {{"loop.ctc", EncodeSchemeDrawing(LoopGrid())},
            {"loop.ott", EncodeSchemeTable(table).value()},
            {"u.prf", FunctionBytes({1}, {1})},
            {"a.prf", FunctionBytes({2}, {0, 1})}};
}

/// A directory with the loop's files.
class LoopTest : public testing::Test {
protected:
    LoopTest() {
        for (const auto& [name, bytes] : LoopFiles()) dir.Put(name, bytes);
    }

    TempDir dir;
};

class AnalyserTest : public LoopTest {
protected:
    /// Leaves the program in the editor, with the loop loaded.
    void Start(const std::string& graphicsMode = "2") {
        lodvin.emplace("Lodvin", Launch{{"LOOP", graphicsMode}, dir.Root()});
        lodvin->Press(Enter);
    }

    /// From the menu bar.
    void Command(std::string_view title, std::string_view item = {}) {
        lodvin->Click(title);
        if (!item.empty()) lodvin->Click(item);
    }

    /// Leaves the program in the form of the results.
    void Analyse() {
        lodvin->Press(F10);
        Command("Анализ");
    }

    Screenshot Screen() const { return lodvin->Screen(); }

    std::optional<Running> lodvin;
};

}  // namespace v2k::analyser
