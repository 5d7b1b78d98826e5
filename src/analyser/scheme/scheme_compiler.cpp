#include "analyser/scheme/scheme_compiler.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <optional>
#include <utility>

namespace v2k::analyser {
namespace {

constexpr std::array kDirections = {kLineUp, kLineDown, kLineLeft, kLineRight};

/// Where a line leads.
struct Stop {
    enum class Kind { Element, Junction, BranchPoint, Nothing };
    Kind kind;
    Point at;
    /// The direction of the last move.
    GridCell heading;
};

/// The directions in which the line goes on from a cell.
GridCell Onward(const SchemeGrid& grid, Point at, GridCell heading) {
    return grid.At(at) & ~Opposite(heading);
}

/// A line cannot run into itself without a branch point, so the walk ends.
Stop FollowLine(const SchemeGrid& grid, Point at, GridCell heading) {
    for (;;) {
        at = NextCell(at, heading);
        const Point beyond = NextCell(at, heading);
        if (grid.Kind(at.x) == ColumnKind::Frame && grid.IsElement(beyond)) {
            return {Stop::Kind::Element, beyond, heading};
        }
        if (grid.IsJunction(at)) return {Stop::Kind::Junction, at, heading};
        const GridCell onward = Onward(grid, at, heading);
        if (!grid.Opens(at, Opposite(heading)) || onward == 0) {
            return {Stop::Kind::Nothing, at, heading};
        }
        if (!std::has_single_bit(onward)) return {Stop::Kind::BranchPoint, at, heading};
        heading = onward;
    }
}

/// An entry on a side where the junction shows no input counts as '-'.
int EntrySign(JunctionType type, GridCell heading) {
    if (heading & kLineHorizontal) return 1;
    return (heading == kLineDown ? type.top : type.bottom) == '+' ? 1 : -1;
}

class Compiler {
public:
    explicit Compiler(const SchemeGrid& grid) : grid_(grid) {}

    CompiledScheme Run() && {
        constexpr Rect kArea = SchemeGrid::kDrawable;
        for (Point at = kArea.TopLeft(); at.x <= kArea.Right(); ++at.x) {
            for (at.y = kArea.y; at.y <= kArea.Bottom() && !Failed(); ++at.y) {
                if (grid_.IsElement(at) && !grid_.IsFedFromLeft(at)) {
                    TraceFromElement(kInputNode, {Stop::Kind::Element, at, kLineRight});
                }
            }
        }
        std::ranges::reverse(scheme_.elements);
        return std::move(scheme_);
    }

private:
    /// Junctions that are linked output to input are one summing point, with one number.
    struct JunctionEntry {
        /// Negative when what enters is subtracted.
        int number = 0;
        /// Where the output leads, if this entry is the first.
        std::optional<Stop> output;
    };

    /// The number of a junction whose output is being followed.
    static constexpr int kInProgress = SchemeGrid::kBounds.width * SchemeGrid::kBounds.height;

    bool Failed() const { return scheme_.error != CompileError::None; }
    void Fail(CompileError error) { scheme_.error = error; }
    int& NumberOf(Point at) { return numbers_[at.x - 1][at.y - 1]; }
    void AddBranch(char letter, BranchEnd from) { scheme_.elements.push_back({letter, from}); }
    void SetBranchEnd(BranchEnd to) { scheme_.elements.back().to = to; }

    /// Only one signal may come to an element or a branch point.
    bool Claim(Point at) {
        if (std::exchange(NumberOf(at), 1) != 0) Fail(CompileError::SignalsMeet);
        return !Failed();
    }

    /// An element that is reached from the right works from right to left.
    void TraceFromElement(BranchEnd from, Stop element) {
        if (!Claim(element.at)) return;
        AddBranch(static_cast<char>(grid_.At(element.at)), from);
        if (element.heading == kLineRight && !grid_.IsJoinedOnRight(element.at)) return;
        EndBranch(FollowLine(grid_, NextCell(element.at, element.heading), element.heading));
    }

    void EndBranch(Stop stop) {
        if (stop.kind == Stop::Kind::Junction) return EndBranchAtJunction(stop);
        const BranchEnd node = {EndKind::Node, ++nodes_};
        SetBranchEnd(node);
        TraceFromNode(node, stop);
    }

    /// One connected network of lines is one node.
    void TraceFromNode(BranchEnd node, Stop stop) {
        if (stop.kind != Stop::Kind::BranchPoint) return StartBranch(node, stop);
        if (!Claim(stop.at)) return;
        for (const GridCell direction : kDirections) {
            if (!Failed() && (Onward(grid_, stop.at, stop.heading) & direction)) {
                TraceFromNode(node, FollowLine(grid_, stop.at, direction));
            }
        }
    }

    void StartBranch(BranchEnd from, Stop stop) {
        if (stop.kind == Stop::Kind::Nothing) return Fail(CompileError::LooseEnd);
        if (stop.kind == Stop::Kind::Element) return TraceFromElement(from, stop);
        AddBranch(kUnitLetter, from);
        EndBranch(stop);
    }

    void EndBranchAtJunction(Stop junction) {
        const auto [number, output] = GetJunctionNumber(junction);
        if (Failed()) return;
        SetBranchEnd({number > 0 ? EndKind::Junction : EndKind::JunctionMinus, std::abs(number)});
        if (output) StartBranch({EndKind::Junction, std::abs(number)}, *output);
    }

    JunctionEntry GetJunctionNumber(Stop junction) {
        int& number = NumberOf(junction.at);
        JunctionEntry entry = {number};
        if (number == kInProgress) Fail(CompileError::JunctionLoop);
        if (number == 0) {
            number = kInProgress;
            const Stop output = FollowLine(grid_, junction.at, kLineRight);
            entry = output.kind == Stop::Kind::Junction ? GetJunctionNumber(output)
                                                        : JunctionEntry{++junctions_, output};
            number = entry.number;
        }
        entry.number *= EntrySign(grid_.JunctionAt(junction.at), junction.heading);
        return entry;
    }

    const SchemeGrid& grid_;
    CompiledScheme scheme_;
    /// Not 0 in the cells that the trace has come to; in a junction, its signed number.
    std::array<std::array<int, SchemeGrid::kBounds.height>, SchemeGrid::kBounds.width> numbers_{};
    int nodes_ = 0;
    int junctions_ = 0;
};

}  // namespace

CompiledScheme CompileScheme(const SchemeGrid& grid) { return Compiler(grid).Run(); }

}  // namespace v2k::analyser
