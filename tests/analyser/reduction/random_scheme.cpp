/*
 * Builds random schemes from a seed and, next to each branch, the equation that the branch stands
 * for, so that a reduced function can be compared with a solution found without any reduction.
 * ListMaker adds branches straight to the compiled list; DrawingMaker draws on a grid, passes the
 * drawing through the file format and compiles it. A branch that is added to the list or the grid
 * must also go into the terms, or the equations describe another scheme. SignalsAt solves those
 * terms at one point s.
 */
#include "analyser/reduction/random_scheme.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "analyser/scheme/scheme_drawing_file.h"
#include "support/linear_system.h"

namespace v2k::test {
namespace {

using namespace analyser;

/// So few that blocks are often repeated.
constexpr TextView kLetters = "ABCDEFGH"_cp;

class Dice {
public:
    explicit Dice(unsigned seed) : random_(seed) {}

    // Both ends can come up. A negative least works because the unsigned sum wraps and turns back
    // into the right int: -2000 plus a remainder of 500 gives -1500.
    int Between(int least, int most) { return least + random_() % (most - least + 1); }
    bool OneIn(int cases) { return Between(1, cases) == 1; }
    int Sign() { return OneIn(2) ? 1 : -1; }
    char Letter() { return kLetters[Between(0, kLetters.size() - 1)]; }
    char LetterOrLine() { return OneIn(3) ? kUnitLetter : Letter(); }
    /// From 0.01 to 10; often round, so that sums cancel exactly and roots repeat.
    Real48 Value() { return OneIn(3) ? Between(1, 2) : std::pow(10.0, Between(-2000, 1000) / 1e3); }

private:
    std::mt19937 random_;
};

TransferFunction RandomBlock(Dice& dice) {
    const Real48 k = dice.Value();
    const Real48 T = dice.Value();
    const Real48 U = dice.Value();
    if (dice.OneIn(20)) return TransferFunction::Of({0}, {1, T});
    // Numerator, then denominator, lowest power first. Among them are an integrator {0, 1}, a pole
    // in the right half-plane at 1 / T from {-1, T}, an undamped pair from {1, 0, U}, and {k, T}
    // over {1}, whose numerator has the higher degree.
    const std::vector<std::pair<Polynomial, Polynomial>> shapes = {
        {{k}, {1}},       {{k}, {1, T}},    {{k}, {0, 1}},    {{k, U}, {0, T}}, {{k, U}, {1, T}},
        {{0, k}, {1, T}}, {{k}, {1, T, U}}, {{k}, {1, 0, U}}, {{k}, {-1, T}},   {{k, T}, {1}},
    };
    const auto& [b, a] = shapes[dice.Between(0, shapes.size() - 1)];
    return TransferFunction::Of(b, a);
}

RandomScheme WithRandomBlocks(Dice& dice) {
    RandomScheme scheme;
    for (const char letter : kLetters) scheme.functions[letter] = RandomBlock(dice);
    return scheme;
}

char AddOutput(RandomScheme& scheme, int signal) {
    const auto letter = static_cast<char>('a' + scheme.outputs.size());
    scheme.outputs[letter] = signal;
    return letter;
}

/// Signal i is node i or junction i.
class ListMaker {
public:
    explicit ListMaker(unsigned seed) : dice_(seed), scheme_(WithRandomBlocks(dice_)) {}

    RandomScheme Make() && {
        for (int stages = dice_.Between(1, 5); stages > 0; --stages) AddStage();
        // This waits until all stages stand, so an input may come from a later node, which can
        // close a loop, or from an earlier one, which makes a by-pass.
        for (const int junction : junctions_) {
            for (int inputs = dice_.OneIn(4) ? 2 : 1; inputs > 0; --inputs) {
                Connect({EndKind::Node, AnyNode()}, Entry(junction));
            }
        }
        for (int more = dice_.Between(0, 2); more >= 0; --more) {
            // The last round, with more at 0, takes the newest node, so the end of the scheme has
            // an output whatever else is drawn.
            const int node = more == 0 ? nodes_.back() : AnyNode();
            scheme_.compiled.elements.push_back({AddOutput(scheme_, node), {EndKind::Node, node}});
        }
        return std::move(scheme_);
    }

private:
    int AnyNode() { return nodes_[dice_.Between(0, nodes_.size() - 1)]; }

    BranchEnd Entry(int junction) {
        return {dice_.OneIn(2) ? EndKind::Junction : EndKind::JunctionMinus, junction};
    }

    void Connect(BranchEnd from, BranchEnd to) {
        const char letter = dice_.LetterOrLine();
        scheme_.compiled.elements.push_back({letter, from, to});
        const int sign = to.kind == EndKind::JunctionMinus ? -1 : 1;
        scheme_.terms.push_back({from.number, to.number, letter, sign});
    }

    /// Up to two junctions and then a node, mostly after the last stage.
    void AddStage() {
        BranchEnd from = {EndKind::Node, dice_.OneIn(5) ? AnyNode() : nodes_.back()};
        // Between(1, 5) / 2 gives 0 for 1, 1 for 2 or 3, and 2 for 4 or 5.
        for (int junctions = dice_.Between(1, 5) / 2; junctions > 0; --junctions) {
            // Nodes and junctions share one counter, so the number of a branch end is also the
            // index of its signal.
            junctions_.push_back(scheme_.signals++);
            Connect(from, Entry(junctions_.back()));
            from = {EndKind::Junction, junctions_.back()};
        }
        nodes_.push_back(scheme_.signals++);
        Connect(from, {EndKind::Node, nodes_.back()});
    }

    // Members are initialised in the order of declaration, and scheme_ draws from dice_, so dice_
    // must come first.
    Dice dice_;
    RandomScheme scheme_;
    std::vector<int> nodes_ = {0};
    std::vector<int> junctions_;
};

/// The forward path runs through stations, with room for an element after each. Signal i is what
/// leaves station i. Side paths leave a station vertically and enter a junction at another one.
class DrawingMaker {
public:
    explicit DrawingMaker(unsigned seed)
        : dice_(seed), scheme_(WithRandomBlocks(dice_)), stations_(dice_.Between(2, 13)) {}

    RandomScheme Make() && {
        scheme_.signals = stations_ + 1;
        for (int i = 0; i <= stations_; ++i) isJunction_.push_back(dice_.OneIn(2));
        DrawForwardPath();
        for (int tries = 3 * stations_; tries > 0; --tries) TrySidePath();
        for (int tries = stations_ / 2; tries > 0; --tries) TryInputOrOutput();
        // Junctions come last, once the signs from above and below are known; the cell set then
        // replaces the lines on the path.
        for (int station = 1; station <= stations_; ++station) DrawJunction(station);
        scheme_.compiled = CompileScheme(DecodeSchemeDrawing(EncodeSchemeDrawing(grid_)).value());
        return std::move(scheme_);
    }

private:
    static constexpr int kPathRow = 4;
    // Five columns to a station: station 1 stands at 7, the letter after it at 10, and station 2
    // at 12.
    static int ColumnOf(int station) { return 5 * station + 2; }
    static int LetterColumnAfter(int station) { return ColumnOf(station) + 3; }

    int AnyStation() { return dice_.Between(1, stations_); }
    int SideRow() { return kPathRow + dice_.Sign() * dice_.Between(1, 3); }
    void Add(Point at, GridCell lines) { grid_.Set(at, grid_.At(at) | lines); }

    void DrawAcross(int row, int left, int right) {
        for (int x = left; x < right; ++x) {
            Add({x, row}, kLineRight);
            Add({x + 1, row}, kLineLeft);
        }
    }

    void DrawToPath(int station, int row) {
        const int x = ColumnOf(station);
        grid_.SetKind(x, ColumnKind::Line);
        for (int y = std::min(row, kPathRow); y < std::max(row, kPathRow); ++y) {
            Add({x, y}, kLineDown);
            Add({x, y + 1}, kLineUp);
        }
    }

    char PutElement(Point at, char letter) {
        if (letter == kUnitLetter) return letter;
        grid_.MakeLetterColumn(at.x);
        // Wipes the line beside the letter, so the path has to be drawn before its elements are
        // put on it.
        for (const int side : {-1, 1}) grid_.Set({at.x + side, at.y}, 0);
        grid_.Set(at, letter);
        return letter;
    }

    bool IsFree(int row, int left, int right) const {
        while (left <= right && grid_.At({left, row}) == 0) ++left;
        return left > right;
    }

    bool ReachesPath(int station, int row) const {
        // Stops at the first cell in use. The cell on the path itself is not looked at, so a
        // station can be reached once from above and once from below.
        const int step = row < kPathRow ? 1 : -1;
        while (row != kPathRow && grid_.At({ColumnOf(station), row}) == 0) row += step;
        return row == kPathRow;
    }

    /// Returns the sign of the input.
    int EnterJunction(int station, int row) {
        DrawToPath(station, row);
        const int sign = dice_.Sign();
        // A sign set earlier on the other side is kept: '-' from below and then '+' from above
        // leaves both.
        JunctionType& type =
            junctions_.try_emplace(station, JunctionType{' ', 0, ' '}).first->second;
        (row < kPathRow ? type.top : type.bottom) = sign > 0 ? '+' : '-';
        return sign;
    }

    void DrawJunction(int station) {
        if (!junctions_.contains(station)) return;
        const JunctionType signs = junctions_.at(station);
        const auto* type = std::ranges::find_if(kJunctionPalette, [&](JunctionType t) {
            return t.top == signs.top && t.bottom == signs.bottom;
        });
        grid_.Set({ColumnOf(station), kPathRow},
                  kFirstJunction + (type - kJunctionPalette.begin()));
    }

    void DrawForwardPath() {
        DrawAcross(kPathRow, LetterColumnAfter(0), LetterColumnAfter(stations_));
        for (int i = 0; i < stations_; ++i) {
            const char letter = i == 0 ? dice_.Letter() : dice_.LetterOrLine();
            scheme_.terms.push_back(
                {i, i + 1, PutElement({LetterColumnAfter(i), kPathRow}, letter)});
        }
        PutElement({LetterColumnAfter(stations_), kPathRow}, AddOutput(scheme_, stations_));
    }

    void TrySidePath() {
        const int from = AnyStation();
        const int to = AnyStation();
        const int row = SideRow();
        const auto [left, right] = std::minmax(from, to);
        // All checks come before the first line is drawn, so a refused try leaves no trace. One
        // end must be a branch point and the other a junction, so from and to differ; from > to
        // makes a feedback loop.
        if (isJunction_[from] || !isJunction_[to] || !ReachesPath(from, row) ||
            !ReachesPath(to, row) || !IsFree(row, ColumnOf(left), ColumnOf(right))) {
            return;
        }
        DrawToPath(from, row);
        DrawAcross(row, ColumnOf(left), ColumnOf(right));
        const char letter = PutElement({LetterColumnAfter(left), row}, dice_.LetterOrLine());
        scheme_.terms.push_back({from, to, letter, EnterJunction(to, row)});
        // A junction with nothing on its side input; one that runs into another is part of it.
        if (from < to && letter == kUnitLetter && dice_.OneIn(2)) {
            grid_.SetKind(ColumnOf(from) + 1, ColumnKind::Line);
            grid_.Set({ColumnOf(from) + 1, row}, kFirstJunction + dice_.Between(0, 7));
        }
    }

    void TryInputOrOutput() {
        const int station = AnyStation();
        const int row = SideRow();
        // An input enters its junction from the left, an output leaves to the right. For station 3
        // at column 17 the letter goes to 15 or 20, and with two spare cells at each end the
        // columns 13 to 19 or 15 to 22 must be free.
        const int letterColumn = LetterColumnAfter(isJunction_[station] ? station - 1 : station);
        const int x = ColumnOf(station);
        const auto [left, right] = std::minmax(x, letterColumn);
        if (!ReachesPath(station, row) || !IsFree(row, left - 2, right + 2)) return;
        DrawAcross(row, left, right);
        if (isJunction_[station]) {
            const char letter = PutElement({letterColumn, row}, dice_.Letter());
            scheme_.terms.push_back({0, station, letter, EnterJunction(station, row)});
        } else {
            DrawToPath(station, row);
            PutElement({letterColumn, row}, AddOutput(scheme_, station));
        }
    }

    Dice dice_;
    RandomScheme scheme_;
    int stations_;
    SchemeGrid grid_;
    /// The other stations are branch points.
    std::vector<bool> isJunction_;
    std::map<int, JunctionType> junctions_;
};

}  // namespace

std::optional<std::vector<Complex>> RandomScheme::SignalsAt(Complex s) const {
    // One row for each signal, with the right-hand side in the last column: the signal minus its
    // terms is 0, or 1 for the input. With an input of 1, each solution is the transfer function
    // to that signal.
    std::vector<Equation> equations(signals, Equation(signals + 1));
    for (int i = 0; i < signals; ++i) equations[i][i] = 1;
    equations[0][signals] = 1;
    for (const auto& [from, to, letter, sign] : terms) {
        const Complex block = letter == kUnitLetter ? 1 : ValueAt(functions.at(letter), s);
        // Subtracting in place adds up parallel branches between the same signals. A term {0, 1,
        // 'A', -1} alone gives x1 + A * x0 = 0, so x1 = -A.
        equations[to][from] -= Extended(sign) * block;
    }
    return Solve(equations, 4);
}

RandomScheme RandomBranchList(unsigned seed) { return ListMaker(seed).Make(); }

RandomScheme RandomDrawing(unsigned seed) { return DrawingMaker(seed).Make(); }

}  // namespace v2k::test
