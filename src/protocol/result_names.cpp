/*
 * Gives the file names of the results, either one by number or all those of a mechanics and an
 * input. Both functions read one table, in which the row fixes the quantity and scheme and the
 * column the input and units. The numbers come from the position in the table, so moving a row
 * renumbers results.
 */
#include "protocol/result_names.h"

#include <array>

namespace v2k::protocol {
namespace {

struct ResultRow {
    Mechanics mechanics;
    /// Absolute by reference and by load, then normalised by reference and by load.
    std::array<const char*, 4> names;
};

constexpr std::array<ResultRow, 10> kResultNameTable = {{
    {Mechanics::OneMass, {"w_-1mr", "w_m1mr", "w_-1nr", "w_m1nr"}},
    {Mechanics::OneMass, {"md-1mr", "mdm1mr", "md-1nr", "mdm1nr"}},
    {Mechanics::TwoMass, {"w2-2mr", "w2m2mr", "w2-2nr", "w2m2nr"}},
    {Mechanics::TwoMass, {"w1-2mr", "w1m2mr", "w1-2nr", "w1m2nr"}},
    {Mechanics::TwoMass, {"md-2mr", "mdm2mr", "md-2nr", "mdm2nr"}},
    {Mechanics::TwoMass, {"12-2mr", "12m2mr", "12-2nr", "12m2nr"}},
    {Mechanics::Feedback, {"w2-ocr", "w2mocr", "w2-onr", "w2monr"}},
    {Mechanics::Feedback, {"w1-ocr", "w1mocr", "w1-onr", "w1monr"}},
    {Mechanics::Feedback, {"md-ocr", "mdmocr", "md-onr", "mdmonr"}},
    {Mechanics::Feedback, {"12-ocr", "12mocr", "12-onr", "12monr"}},
}};
// Numbers 41 and 42, after the 10 rows of 4.
constexpr std::array kCurrentLoopNames = {"Kontok", "nKontok"};

std::string WithExtension(const char* name) { return std::string(name) + ".prf"; }

}  // namespace

// Number 10 gives row 2, column 1: "w2m2mr.prf". Number 41 gives row 10, past the table, and
// column 0: "Kontok.prf". The caller must keep to 1 to kResultCount.
std::string ResultName(int number) {
    const std::size_t row = (number - 1) / 4;
    const std::size_t column = (number - 1) % 4;
    return WithExtension(row < kResultNameTable.size() ? kResultNameTable[row].names[column]
                                                       : kCurrentLoopNames.at(column));
}

std::vector<std::string> ResultNames(Mechanics mechanics, DriveInput input) {
    const int column = input == DriveInput::Reference ? 0 : 1;
    std::vector<std::string> names;
    for (const ResultRow& row : kResultNameTable) {
        if (row.mechanics != mechanics) continue;
        names.push_back(WithExtension(row.names[column]));
        // Two columns on is the same result in normalised units: TwoMass with Load starts
        // "w2m2mr.prf", "w2m2nr.prf".
        names.push_back(WithExtension(row.names[column + 2]));
    }
    return names;
}

}  // namespace v2k::protocol
