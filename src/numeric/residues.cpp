#include "numeric/residues.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <utility>

namespace v2k {
namespace {

/// Poles keep their own modes until these are so many times larger than the response,
constexpr Extended kMostCancellation = 1e9L;
/// and one series for them all is so many times smaller.
constexpr Extended kLeastGain = 100;
/// A crowd's radius as a share of its damping: the ratio by which its series converges.
constexpr Extended kWidestCrowd = 0.25L;
/// Enough for the widest crowd, and for the fastest pole of an early series.
constexpr int kSeriesTerms = 60;
/// |pole| * time, between which the early series ends.
constexpr Extended kSurelySlow = 4;
constexpr Extended kSurelyFast = 12;

/// Indices of poles, ascending.
using Group = std::vector<int>;
/// By the index of their first pole.
using Modes = std::map<int, Mode>;

/// The largest value of each term of a damped mode, roughly.
std::vector<Extended> TermSizes(const Mode& mode) {
    std::vector<Extended> sizes;
    Extended peak = 1;
    for (const Complex coefficient : mode.coefficients) {
        sizes.push_back(Magnitude(coefficient) * peak);
        peak *= std::ssize(sizes) / -mode.pole.real();
    }
    return sizes;
}

Extended SizeOf(const Mode& mode) { return std::ranges::max(TermSizes(mode)); }

Mode WithoutTail(Mode mode) {
    const std::vector<Extended> sizes = TermSizes(mode);
    const Extended negligible = kWideEpsilon * SizeOf(mode);
    while (sizes[mode.coefficients.size() - 1] < negligible) mode.coefficients.pop_back();
    return mode;
}

class Expansion {
public:
    explicit Expansion(const Fraction& fraction)
        : numerator_(fraction.numerator), poles_(fraction.poles), mirrored_(poles_.size()) {
        for (std::size_t i = 1; i < poles_.size(); ++i) {
            mirrored_[i] = poles_[i - 1].imag() != 0 && !mirrored_[i - 1];
        }
    }

    /// The group holds the conjugate of each of its poles.
    Modes ModesOf(const Group& group) const {
        if (group.empty()) return {};
        Extended response = 0;
        for (const int i : group) response = std::max(response, ResponseAround(poles_[i]));
        return Split(group, 1, kMostCancellation * response);
    }

    /// One mode for the whole group; good while its radius times t is small.
    Mode Joined(const Group& group) const {
        return Series(group, Centre(group), group.size() + kSeriesTerms);
    }

private:
    /// Parts the group, ever finer, into those that lie within `reach` of a neighbour.
    Modes Split(const Group& group, Extended reach, Extended bearable) const {
        const Complex first = poles_[group.front()];
        if (Radius(group, first) == 0) return {{group.front(), Series(group, first, group.size())}};
        std::vector<Group> parts;
        for (; parts.size() < 2; reach /= 2) parts = Neighbourhoods(group, reach);
        Modes modes;
        for (const Group& part : parts) {
            const bool mirrorImage = !IsOffAxis(group) && IsOffAxis(part) && mirrored_[part[0]];
            if (!mirrorImage) modes.merge(Split(part, reach, bearable));
        }
        return JoinedIfCancelling(group, std::move(modes), bearable);
    }

    /// The sum of the group's residues, as a series in t. With G for the fraction without the
    /// group's poles, the coefficient of t^k is the divided difference of G(s) (s - centre)^k / k!
    /// over these poles, which needs no difference of any two of them.
    Mode Series(const Group& group, Complex centre, std::size_t terms) const {
        std::vector<Complex> differences = DividedDifferences(group);
        const bool pair = IsOffAxis(group);
        Mode mode = {centre, {}};
        Extended factorial = 1;
        for (std::size_t k = 0; k < terms; factorial *= ++k) {
            const Complex c = differences.back() / factorial;
            mode.coefficients.push_back(pair ? c + c : c.real());
            Multiply(differences, group, centre);
        }
        return mode;
    }

    /// Then its conjugates form a group of their own.
    bool IsOffAxis(const Group& group) const {
        const Extended side = poles_[group.front()].imag();
        return std::ranges::all_of(group, [&](int i) { return poles_[i].imag() * side > 0; });
    }

    Complex Centre(const Group& group) const {
        Complex sum = 0;
        for (const int i : group) sum += poles_[i];
        return (IsOffAxis(group) ? sum : sum.real()) / static_cast<Extended>(group.size());
    }

    Extended Radius(const Group& group, Complex centre) const {
        Extended radius = 0;
        for (const int i : group) radius = std::max(radius, Magnitude(poles_[i] - centre));
        return radius;
    }

    /// The reach is relative to the poles' magnitude.
    std::vector<Group> Neighbourhoods(Group rest, Extended reach) const {
        std::vector<Group> parts;
        while (!rest.empty()) {
            Group part = {rest.back()};
            rest.pop_back();
            for (std::size_t next = 0; next < part.size(); ++next) {
                const Complex a = poles_[part[next]];
                const auto near = std::partition(rest.begin(), rest.end(), [&](int i) {
                    const Complex b = poles_[i];
                    return std::norm(a - b) > reach * reach * (std::norm(a) + std::norm(b));
                });
                part.insert(part.end(), near, rest.end());
                rest.erase(near, rest.end());
            }
            std::ranges::sort(part);
            parts.push_back(std::move(part));
        }
        return parts;
    }

    Modes JoinedIfCancelling(const Group& group, Modes apart, Extended bearable) const {
        const Complex centre = Centre(group);
        if (Radius(group, centre) > kWidestCrowd * -centre.real()) return apart;
        Extended size = 0;
        for (const auto& [first, mode] : apart) size = std::max(size, SizeOf(mode));
        if (size <= bearable) return apart;
        const Mode joined = Joined(group);
        if (size <= kLeastGain * SizeOf(joined)) return apart;
        return {{group.front(), WithoutTail(joined)}};
    }

    /// How large the response is at least, at the time scale and frequency of a damped pole: the
    /// fraction at the pole's mirror image is a weighted mean of it.
    Extended ResponseAround(Complex pole) const {
        if (pole.real() >= 0) return 0;
        const Complex s = -std::conj(pole);
        Extended size = s.real() * Magnitude(EvaluatePolynomialComplex(numerator_, s));
        for (const Complex other : poles_) size /= std::max(Magnitude(s - other), s.real());
        return size;
    }

    /// Of G, over the group's first pole, its first two, and so on.
    std::vector<Complex> DividedDifferences(const Group& group) const {
        std::vector<Complex> differences(group.size());
        for (auto i = std::ssize(numerator_) - 1; i >= 0; --i) {
            Multiply(differences, group, 0);
            differences.front() += numerator_[i];
        }
        for (int i = 0; i < std::ssize(poles_); ++i) {
            if (!std::ranges::binary_search(group, i)) Divide(differences, group, poles_[i]);
        }
        return differences;
    }

    /// Turns the differences of f(s) into those of f(s) (s - z), by Leibniz's rule.
    void Multiply(std::vector<Complex>& differences, const Group& group, Complex z) const {
        Complex before = 0;
        for (std::size_t i = 0; i < group.size(); ++i) {
            before =
                std::exchange(differences[i], differences[i] * (poles_[group[i]] - z) + before);
        }
    }

    void Divide(std::vector<Complex>& differences, const Group& group, Complex z) const {
        Complex before = 0;
        for (std::size_t i = 0; i < group.size(); ++i) {
            before = differences[i] = (differences[i] - before) / (poles_[group[i]] - z);
        }
    }

    const WidePolynomial& numerator_;
    const std::vector<Complex>& poles_;
    /// The second member of each pair. Of two conjugate groups, the earlier stands for both.
    std::vector<bool> mirrored_;
};

std::vector<Mode> InOrder(const Modes& modes) {
    std::vector<Mode> list;
    list.reserve(modes.size());
    for (const auto& [first, mode] : modes) list.push_back(mode);
    return list;
}

/// The magnitude that parts slow poles from fast ones: in the widest gap, so as to cut no crowd.
Extended SlowLimit(const std::vector<Complex>& poles, Extended until) {
    std::vector<Extended> marks = {kSurelySlow, 2 * kSurelyFast};
    for (const Complex pole : poles)
        marks.push_back(std::max(Magnitude(pole) * until, kSurelySlow));
    std::ranges::sort(marks);
    std::size_t widest = 0;
    for (std::size_t i = 1; marks[i] <= kSurelyFast; ++i) {
        if (marks[i + 1] - marks[i] > marks[widest + 1] - marks[widest]) widest = i;
    }
    return (marks[widest] + marks[widest + 1]) / 2 / until;
}

}  // namespace

std::vector<Mode> ModesOf(const Fraction& fraction) {
    Group all(fraction.poles.size());
    std::iota(all.begin(), all.end(), 0);
    return InOrder(Expansion(fraction).ModesOf(all));
}

std::vector<Mode> EarlyModesOf(const Fraction& fraction, Extended until) {
    const Extended limit = SlowLimit(fraction.poles, until);
    Group slow;
    Group fast;
    for (int i = 0; i < std::ssize(fraction.poles); ++i) {
        (Magnitude(fraction.poles[i]) < limit ? slow : fast).push_back(i);
    }
    const Expansion expansion(fraction);
    Modes modes = expansion.ModesOf(fast);
    if (!slow.empty()) modes[slow.front()] = expansion.Joined(slow);
    return InOrder(modes);
}

}  // namespace v2k
